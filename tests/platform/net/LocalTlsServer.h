#pragma once

#include <filesystem>
#include <sys/types.h>

namespace stopgo::test {

// `openssl s_server -www` on a free port of 127.0.0.1, with a fresh self-signed certificate for
// the names given (that address by default), so the real transport can be tried without the internet.
// Started() is false when the openssl program is missing or the server did not come up; the server stops with
// this object. With serveFiles, a GET of /NAME answers the file NAME of folder instead of the status page.
class LocalTlsServer {
public:
    explicit LocalTlsServer(const std::filesystem::path& folder, const char* subjectAltName = "IP:127.0.0.1",
                            bool serveFiles = false);
    ~LocalTlsServer();
    LocalTlsServer(const LocalTlsServer&) = delete;
    LocalTlsServer& operator=(const LocalTlsServer&) = delete;

    bool Started() const { return _pid > 0; }
    int Port() const { return _port; }
    // The server's certificate, which is its own authority.
    const std::filesystem::path& Certificate() const { return _certificate; }

private:
    void Stop();

    std::filesystem::path _certificate;
    pid_t _pid = -1;
    int _port = 0;
};

// A local port nothing listens on (it was free a moment ago).
int UnusedLocalPort();

} // namespace stopgo::test
