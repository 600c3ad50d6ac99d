/*
 * Tests the rules Network adds on top of a transport, with a fake transport and a clock that the
 * tests move by hand. HttpGet either passes a request to the transport or refuses it, but the
 * callback runs from a later Tick in both cases. Tick also ends requests that have run out of time
 * or lost the network. Settings overrides switch the network on and off, and Error log lines are
 * counted to tell misuse from ordinary failure.
 */
#include "FakeTransport.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/net/Network.h"
#include "platform/sdk/dev/DevSettings.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace stopgo::platform;
namespace fs = std::filesystem;

namespace {
class NetworkTest : public testing::Test {
protected:
    void SetUp() override {
        auto transport = std::make_unique<stopgo::test::FakeTransport>();
        // The plain pointer is taken before ownership moves to Network, because the tests still
        // need to steer the fake.
        fake = transport.get();
        Network::SetTransport(std::move(transport));
        Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) {
                errors.emplace_back(message);
            }
        });
    }

    // Starts a GET whose answer lands in `answer`.
    HttpRequestId Get(std::string_view url, float timeout = 7.f) {
        // Stores a copy, so the answer can be examined after the callback has returned. A second
        // request in the same test overwrites it.
        return Network::HttpGet(url, timeout, [this](const HttpResponse& response) { answer = response; });
    }

    static HttpResponse Ok(std::string body) {
        HttpResponse response;
        response.ok = true;
        response.status = 200;
        response.body = std::move(body);
        return response;
    }

    stopgo::test::FakeTransport* fake = nullptr; // owned by Network
    std::optional<HttpResponse> answer;
    std::vector<std::string> errors;
};

TEST_F(NetworkTest, AnswerComesFromTheNextTickOnTheCallingThreadNeverInsideTheCall) {
    // Makes the fake finish the request inside Begin, the earliest moment possible. Even then
    // HttpGet must return before the callback runs.
    fake->finishAtOnce = Ok("de");
    std::thread::id answeredOn;
    Network::HttpGet("https://geo.example/country", 7.f, [&](const HttpResponse& response) {
        answer = response;
        answeredOn = std::this_thread::get_id();
    });
    EXPECT_FALSE(answer) << "answered inside HttpGet";
    Network::Tick();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->ok);
    EXPECT_EQ(answer->body, "de");
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    EXPECT_EQ(Network::PendingCount(), 0u);
}

TEST_F(NetworkTest, RefusedRequestsFailOnTheNextTickWithoutReachingTheTransport) {
    // Covers other schemes, a missing scheme or host, a leading space and unusable time-outs. NaN
    // needs its own row because each ordering comparison with it is false, so a plain test for
    // timeout <= 0 would let it through.
    const struct {
        const char* url;
        float timeout;
    } cases[] = {
        {"http://geo.example/", 7.f},
        {"ftp://geo.example/", 7.f},
        {"geo.example", 7.f},
        {"", 7.f},
        {"https://", 7.f},
        {"file:///etc/passwd", 7.f},
        {" https://geo.example/", 7.f},
        {"https://geo.example/", 0.f},
        {"https://geo.example/", -1.f},
        {"https://geo.example/", std::numeric_limits<float>::quiet_NaN()},
        {"https://geo.example/", std::numeric_limits<float>::infinity()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.url) + " " + std::to_string(c.timeout));
        answer.reset();
        errors.clear();
        Get(c.url, c.timeout);
        // A refusal is reported the same way as an answer, through the callback on the next tick,
        // so callers need only one path for failure.
        EXPECT_FALSE(answer);
        Network::Tick();
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->ok);
        EXPECT_FALSE(answer->error.empty());
        EXPECT_EQ(errors.size(), 1u);
    }
    EXPECT_TRUE(fake->begun.empty());
}

TEST_F(NetworkTest, SchemeIsMatchedWithoutCase) {
    Get("HTTPS://Geo.Example/");
    ASSERT_EQ(fake->begun.size(), 1u);
    // Only the comparison ignores case; the address reaches the transport exactly as it was given.
    EXPECT_EQ(fake->begun[0].second.url, "HTTPS://Geo.Example/");
}

TEST_F(NetworkTest, ReachabilityFollowsTheNetworkSettings) {
    // An empty reachable or a null via leaves that setting alone, which shows the defaults. Being
    // switched off wins over via, and an unknown via counts as the local network but logs an
    // error.
    const struct {
        std::optional<bool> reachable;
        const char* via;
        NetworkReachability expected;
        std::size_t errorLines;
    } cases[] = {
        {std::nullopt, nullptr, NetworkReachability::ReachableViaLocalAreaNetwork, 0},
        {true, "carrier", NetworkReachability::ReachableViaCarrierDataNetwork, 0},
        {false, "carrier", NetworkReachability::NotReachable, 0},
        {true, "satellite", NetworkReachability::ReachableViaLocalAreaNetwork, 1},
    };
    for (const auto& c : cases) {
        // Overrides outlast a row, so without this the second row's carrier would carry over into
        // later ones.
        DevSettings::ClearOverrides();
        errors.clear();
        if (c.reachable) {
            DevSettings::SetOverride("network", "reachable", *c.reachable);
        }
        if (c.via) {
            DevSettings::SetOverride("network", "via", c.via);
        }
        EXPECT_EQ(Network::Reachability(), c.expected) << (c.via ? c.via : "defaults");
        EXPECT_EQ(Network::IsReachable(), c.expected != NetworkReachability::NotReachable);
        EXPECT_EQ(errors.size(), c.errorLines);
    }
}

TEST_F(NetworkTest, OfflineRequestFailsOnTheNextTickWithoutReachingTheTransport) {
    DevSettings::SetOverride("network", "reachable", false);
    Get("https://geo.example/");
    EXPECT_FALSE(answer);
    Network::Tick();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
    EXPECT_NE(answer->error.find("unreachable"), std::string::npos) << answer->error;
    // The request is stopped before the transport, which therefore has nothing to cancel either.
    EXPECT_TRUE(fake->begun.empty());
    EXPECT_TRUE(errors.empty()) << "being offline is no error of the game's";
}

TEST_F(NetworkTest, NetworkSwitchIsReadFromTheSettingsFileWhileTheGameRuns) {
    stopgo::test::TemporaryFolder folder;
    // Writes to a second name and renames it over the real one, so a reader finds either the old
    // text or the new, not a half-written file.
    const auto write = [&](std::string_view text) {
        const fs::path staged = folder.Path() / "staged";
        std::ofstream(staged) << text;
        fs::rename(staged, folder.Path() / DevSettings::kFileName);
    };
    write(R"({"network": {"reachable": true}})");
    DevSettings::Load(folder.Path());
    EXPECT_TRUE(Network::IsReachable());

    write(R"({"network": {"reachable": false}})");
    // Half a second is too soon for another look at the file. The second half brings the total to
    // 1 s, and the new value is seen.
    Time::BeginFrame(0.5f);
    Network::Tick();
    EXPECT_TRUE(Network::IsReachable()) << "the file is looked at once a second at most";
    Time::BeginFrame(0.5f);
    Network::Tick();
    EXPECT_FALSE(Network::IsReachable());

    write(R"({"network": {"reachable": true, "via": "carrier"}})");
    Time::BeginFrame(1.f);
    // No Tick comes between the new frame and this call, so asking for the reachability is enough
    // to have the file read again.
    EXPECT_EQ(Network::Reachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
}

TEST_F(NetworkTest, LosingTheNetworkFailsTransfersInFlight) {
    const HttpRequestId id = Get("https://geo.example/");
    Network::Tick();
    EXPECT_FALSE(answer);
    // The switch alone does nothing to the open request; the following Tick notices it, cancels
    // the transfer and answers with an error.
    DevSettings::SetOverride("network", "reachable", false);
    Network::Tick();
    ASSERT_TRUE(answer);
    EXPECT_NE(answer->error.find("unreachable"), std::string::npos) << answer->error;
    EXPECT_EQ(fake->cancelled, std::vector<std::uint64_t>{id});
}

TEST_F(NetworkTest, TimeOutAndBodyCapReachTheTransportAndAStalledTransferEndsAtItsTimeOut) {
    const HttpRequestId id = Get("https://geo.example/", 7.f);
    ASSERT_EQ(fake->begun.size(), 1u);
    EXPECT_EQ(fake->begun[0].first, id);
    EXPECT_EQ(fake->begun[0].second.timeoutSeconds, 7.f);
    EXPECT_EQ(fake->begun[0].second.maxBodyBytes, Network::kMaxBodyBytes);

    // The time-out is counted in frame time: 6.5 s is within the limit of 7, and another 0.5 s
    // reaches it exactly, which already ends the request.
    Time::BeginFrame(6.5f);
    Network::Tick();
    EXPECT_FALSE(answer) << "still within its 7 s";
    EXPECT_TRUE(fake->cancelled.empty());
    Time::BeginFrame(0.5f);
    Network::Tick();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
    EXPECT_NE(answer->error.find("timed out"), std::string::npos) << answer->error;
    EXPECT_EQ(fake->cancelled, std::vector<std::uint64_t>{id});
}

TEST_F(NetworkTest, AnswerLargerThanTheCapFailsWhateverTheTransportDid) {
    Get("https://geo.example/");
    // One byte over the cap. The fake ignores maxBodyBytes, so this passes only if Network checks
    // the size itself.
    fake->Finish(fake->begun[0].first, Ok(std::string(Network::kMaxBodyBytes + 1, 'x')));
    Network::Tick();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
    EXPECT_TRUE(answer->body.empty());
    EXPECT_NE(answer->error.find("larger than"), std::string::npos) << answer->error;
}

TEST_F(NetworkTest, AbortedRequestNeverCallsBack) {
    const HttpRequestId inFlight = Get("https://geo.example/");
    // Refused at once, but its failure waits for the next tick, so until then it can be aborted
    // like a running request.
    const HttpRequestId refused = Get("http://geo.example/");
    EXPECT_TRUE(Network::Abort(inFlight));
    EXPECT_TRUE(Network::Abort(refused));
    EXPECT_FALSE(Network::Abort(inFlight)) << "already gone";
    EXPECT_FALSE(Network::Abort(0));
    // The fake still delivers an answer given after the cancel, so Network has to ignore an id it
    // no longer knows.
    fake->Finish(inFlight, Ok("late"));
    Network::Tick();
    EXPECT_FALSE(answer);
    // The refused request is absent because the transport was not given it.
    EXPECT_EQ(fake->cancelled, std::vector<std::uint64_t>{inFlight});
    EXPECT_EQ(Network::PendingCount(), 0u);
}

TEST_F(NetworkTest, AnswersRunInRequestOrderAndRequestsStartedFromOneWaitForALaterTick) {
    std::vector<std::string> order;
    const HttpRequestId first = Network::HttpGet("https://a.example/", 7.f, [&](const HttpResponse& r) {
        order.push_back(r.body);
        // This address is refused without waiting for a transport, so its failure is ready at
        // once. It must still not run within the tick that is calling back.
        Network::HttpGet("http://refused.example/", 7.f,
                         [&](const HttpResponse&) { order.push_back("inner"); });
    });
    const HttpRequestId second =
        Network::HttpGet("https://b.example/", 7.f, [&](const HttpResponse& r) { order.push_back(r.body); });
    // Finished in reverse on purpose: the callbacks must follow the order of the HttpGet calls,
    // not that of the transport.
    fake->Finish(second, Ok("b"));
    fake->Finish(first, Ok("a"));
    Network::Tick();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    Network::Tick();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "inner"}));
}

TEST_F(NetworkTest, CallbackMayAbortARequestAnsweredInTheSameTick) {
    // Declared before the first request so that its callback, which captures by reference, sees
    // the id assigned later.
    HttpRequestId second = 0;
    bool secondAnswered = false;
    const HttpRequestId first =
        Network::HttpGet("https://a.example/", 7.f, [&](const HttpResponse&) { Network::Abort(second); });
    second = Network::HttpGet("https://b.example/", 7.f, [&](const HttpResponse&) { secondAnswered = true; });
    fake->Finish(first, Ok("a"));
    fake->Finish(second, Ok("b"));
    // Both answers arrive in the same poll, so the abort comes when the second is already
    // collected and must still stop its callback.
    Network::Tick();
    EXPECT_FALSE(secondAnswered);
}

TEST_F(NetworkTest, IdleTickDoesNotPollTheTransport) {
    Get("https://geo.example/");
    fake->Finish(fake->begun[0].first, Ok(""));
    Network::Tick();
    // Taken after the only request has been answered; with nothing pending, further ticks must
    // leave the count as it is.
    const int polls = fake->polls;
    Network::Tick();
    Network::Tick();
    EXPECT_EQ(fake->polls, polls);
}
} // namespace
