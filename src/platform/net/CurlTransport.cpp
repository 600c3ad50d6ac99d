/*
 * Runs HTTPS GET requests through one curl multi handle, with progress made only inside Poll.
 * Begin prepares an easy handle and adds it to the multi handle; Poll drives all running transfers
 * and appends those that ended to the caller's list; Cancel drops one without a report. A request
 * that cannot start is queued and reported by the next Poll, so callers get failures the same way
 * as answers. The state in Impl has no lock, so calls on one transport must not overlap.
 */
#include "platform/net/CurlTransport.h"

#include "platform/core/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <string>

namespace stopgo::platform {

namespace {
struct EasyCleanup {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiCleanup {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

// The longest transfer we let curl run; Network's own time-out normally ends it far sooner.
constexpr double kMaxTimeoutMs = 24.0 * 3600.0 * 1000.0;

// curl keeps raw pointers to this object and its error buffer, so it must stay at one address
// while its handle is in use; hence the map holds it by unique_ptr.
struct Transfer {
    std::uint64_t id = 0;
    std::unique_ptr<CURL, EasyCleanup> easy;
    std::string body;
    std::size_t maxBodyBytes = 0;
    bool overCap = false;
    char error[CURL_ERROR_SIZE] = {};
};

// curl calls this for each piece of the body. The cap is tested before appending: with 900 bytes
// held and a cap of 1000, a piece of 200 is refused whole and the transfer ends.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.maxBodyBytes) {
        transfer.overCap = true;
        return 0; // any other count than `bytes` makes curl stop the transfer
    }
    transfer.body.append(data, bytes);
    return bytes;
}

std::string TooLarge(const Transfer& transfer) {
    return "the answer is larger than " + std::to_string(transfer.maxBodyBytes) + " bytes";
}

// Must run while the easy handle is alive, and moves the body out of the transfer. The status
// stays 0 when no response arrived.
HttpResponse ResponseOf(Transfer& transfer, CURLcode result) {
    HttpResponse response;
    long status = 0;
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (result != CURLE_OK) {
        // The cap can be hit in two ways: WriteBody counted too many bytes, or curl itself gave up
        // because of the file size limit.
        if (transfer.overCap || result == CURLE_FILESIZE_EXCEEDED) {
            response.error = TooLarge(transfer);
        } else {
            // The buffer holds curl's detailed message when there is one; otherwise the general
            // text for the code is used.
            response.error = transfer.error[0] != '\0' ? transfer.error : curl_easy_strerror(result);
        }
        return response;
    }
    response.body = std::move(transfer.body);
    // An HTTP error still carries its body: a 404 gives ok false, the error "HTTP 404" and
    // whatever the server sent.
    response.ok = status >= 200 && status < 300;
    if (!response.ok) {
        response.error = "HTTP " + std::to_string(status);
    }
    return response;
}

HttpResponse Failure(std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    return response;
}
} // namespace

struct CurlTransport::Impl {
    std::filesystem::path authorities;
    std::unique_ptr<CURLM, MultiCleanup> multi;
    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers;
    std::vector<Finished> refused; // could not be started; reported by the next Poll

    // Easy handles have to leave the multi handle before either is cleaned up. This body runs
    // before the members are destroyed, which then go in reverse order: transfers first, multi
    // later.
    ~Impl() {
        for (auto& [id, transfer] : transfers) {
            curl_multi_remove_handle(multi.get(), transfer->easy.get());
        }
    }

    // Detaches the handle first, because erasing frees the Transfer and its easy handle. The
    // iterator is invalid afterwards.
    void Remove(std::map<std::uint64_t, std::unique_ptr<Transfer>>::iterator it) {
        curl_multi_remove_handle(multi.get(), it->second->easy.get());
        transfers.erase(it);
    }

    // Every option, or false when curl refused one (an old libcurl, a URL it cannot take).
    bool Configure(Transfer& transfer, const HttpRequest& request) const {
        CURL* easy = transfer.easy.get();
        // curl takes 0 as no time limit, so the result is kept at 1 ms or more: 2.5 s gives 2500,
        // while 0 s and 0.0004 s both give 1.
        const double timeoutMs =
            std::clamp(std::ceil(static_cast<double>(request.timeoutSeconds) * 1000.0), 1.0, kMaxTimeoutMs);
        // The chain stops at the first refused option, and Begin then drops the transfer.
        bool ok = curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str()) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https") == CURLE_OK;
        // Redirects have their own protocol list; without it a redirect would not be held to https
        // by the line above.
        ok = ok && curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https") == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs)) == CURLE_OK;
        // Keeps curl from using signals for time-outs, which would affect the whole process and
        // its other threads.
        ok = ok && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
        // The value 2 makes curl require that the certificate names the host asked for.
        ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
        // With a file given, the directory lookup is switched off so that only this file's
        // authorities count; an empty path leaves curl's defaults.
        if (!authorities.empty()) {
            ok = ok && curl_easy_setopt(easy, CURLOPT_CAINFO, authorities.c_str()) == CURLE_OK;
            ok = ok && curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr) == CURLE_OK;
        }
        // Lets curl refuse early when the server announces a size over the cap; WriteBody covers
        // answers that announce none.
        ok = ok && curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                                    static_cast<curl_off_t>(request.maxBodyBytes)) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "") == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_USERAGENT, "StopGo") == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error) == CURLE_OK;
        // Lets Poll get from a finished easy handle back to its Transfer.
        ok = ok && curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer) == CURLE_OK;
        return ok;
    }
};

CurlTransport::CurlTransport(std::filesystem::path trustedAuthorities) : _impl(std::make_unique<Impl>()) {
    static std::once_flag globalInit;
    // Global set-up belongs to the process, so several transports share a single call.
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    _impl->authorities = std::move(trustedAuthorities);
    _impl->multi.reset(curl_multi_init());
    if (!_impl->multi) {
        Log::Error("[Network] libcurl could not start; every request will fail");
    }
}

// Defined here because destroying the unique_ptr needs the complete Impl.
CurlTransport::~CurlTransport() = default;

void CurlTransport::Begin(std::uint64_t id, const HttpRequest& request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->maxBodyBytes = request.maxBodyBytes;
    if (_impl->multi) {
        transfer->easy.reset(curl_easy_init());
    }
    // Without a multi handle no easy handle was made, so that case is refused here too.
    if (!transfer->easy || !_impl->Configure(*transfer, request)) {
        _impl->refused.push_back({id, Failure("libcurl refused the request")});
        return;
    }
    if (curl_multi_add_handle(_impl->multi.get(), transfer->easy.get()) != CURLM_OK) {
        _impl->refused.push_back({id, Failure("libcurl could not start the request")});
        return;
    }
    // The id must not belong to a transfer still running, since emplace does not replace an
    // existing entry.
    _impl->transfers.emplace(id, std::move(transfer));
}

// Looks in both places a request can wait; an unknown id changes nothing.
void CurlTransport::Cancel(std::uint64_t id) {
    if (const auto it = _impl->transfers.find(id); it != _impl->transfers.end()) {
        _impl->Remove(it);
    }
    std::erase_if(_impl->refused, [id](const Finished& finished) { return finished.id == id; });
}

// Appends to out without clearing it. Refused requests go first, so they are delivered even when
// nothing is running or curl fails.
void CurlTransport::Poll(std::vector<Finished>& out) {
    for (auto& finished : _impl->refused) {
        out.push_back(std::move(finished));
    }
    _impl->refused.clear();
    if (_impl->transfers.empty()) {
        return;
    }
    int running = 0;
    if (const CURLMcode code = curl_multi_perform(_impl->multi.get(), &running); code != CURLM_OK) {
        Log::Error(std::string("[Network] libcurl failed: ") + curl_multi_strerror(code));
        // The error concerns the multi handle, not one request, so every transfer is reported as
        // failed and dropped; none is left waiting for an answer.
        for (auto& [id, transfer] : _impl->transfers) {
            curl_multi_remove_handle(_impl->multi.get(), transfer->easy.get());
            out.push_back({id, Failure(std::string("libcurl failed: ") + curl_multi_strerror(code))});
        }
        _impl->transfers.clear();
        return;
    }
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(_impl->multi.get(), &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        // Read before the handle is removed: the message dies with it.
        const CURLcode result = message->data.result;
        char* user = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &user);
        const auto it = _impl->transfers.find(reinterpret_cast<Transfer*>(user)->id);
        if (it == _impl->transfers.end()) {
            continue;
        }
        // The response is built before Remove, which frees the handle and the body it is taken
        // from.
        out.push_back({it->first, ResponseOf(*it->second, result)});
        _impl->Remove(it);
    }
}

} // namespace stopgo::platform
