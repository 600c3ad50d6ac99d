/*
 * Runs CurlTransport over real sockets on the loopback address. A request is started with Begin
 * under an id chosen by the test, and its answer is collected by calling Poll until that id turns
 * up. Tests that need a server use the derived fixture, which starts one with a new certificate;
 * the others aim at a port without a listener.
 */
#include "LocalTlsServer.h"

#include "platform/net/CurlTransport.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

using namespace stopgo::platform;

namespace {
// The real transport against a server on this machine: no internet needed.
class CurlTransportTest : public testing::Test {
protected:
    // Polls until the request ends (a local transfer takes milliseconds; 10 s means it hung).
    static std::optional<HttpResponse> WaitFor(CurlTransport& transport, std::uint64_t id) {
        for (int attempt = 0; attempt < 10000; ++attempt) {
            std::vector<IHttpTransport::Finished> finished;
            transport.Poll(finished);
            // Answers to other ids in the same batch are discarded, so a test with several
            // requests can wait here for only one whose companions it does not need.
            for (auto& f : finished) {
                if (f.id == id) {
                    return std::move(f.response);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return std::nullopt;
    }

    // The 5 s time-out is shorter than the 10 s of WaitFor, so a stalled transfer is reported by
    // the transport before the wait gives up.
    static HttpRequest Request(std::string url, std::size_t maxBody = 1024 * 1024) {
        return HttpRequest{std::move(url), 5.f, maxBody};
    }
};

class CurlTransportServerTest : public CurlTransportTest {
protected:
    void SetUp() override {
        server.emplace(folder.Path());
        if (!server->Started()) {
            // Skipping in SetUp also keeps the test body from running, so the bodies can use
            // server without checking it.
            GTEST_SKIP() << "the openssl program is needed for a local TLS server";
        }
        url = "https://127.0.0.1:" + std::to_string(server->Port()) + "/";
    }

    // Declared before server because members are destroyed in reverse order: the server process
    // ends before the folder with its certificate and key goes.
    stopgo::test::TemporaryFolder folder;
    std::optional<stopgo::test::LocalTlsServer> server;
    std::string url;
};

TEST_F(CurlTransportServerTest, CertificateOfAnUnknownAuthorityIsRefused) {
    CurlTransport transport; // the system's authorities only
    transport.Begin(1, Request(url));
    const auto response = WaitFor(transport, 1);
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->ok);
    // The TLS handshake fails before any HTTP is exchanged, so there is no status to report.
    EXPECT_EQ(response->status, 0);
    EXPECT_NE(response->error.find("certificate"), std::string::npos) << response->error;
}

TEST_F(CurlTransportServerTest, TrustedCertificateForAnotherHostIsRefused) {
    stopgo::test::TemporaryFolder otherFolder;
    stopgo::test::LocalTlsServer other(otherFolder.Path(), "DNS:other.example");
    ASSERT_TRUE(other.Started());
    // The certificate is accepted as an authority here, which leaves the name as the only
    // mismatch: it covers other.example, but the request goes to 127.0.0.1.
    CurlTransport transport(other.Certificate());
    transport.Begin(1, Request("https://127.0.0.1:" + std::to_string(other.Port()) + "/"));
    const auto response = WaitFor(transport, 1);
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->ok);
    EXPECT_NE(response->error.find("certificate"), std::string::npos) << response->error;
}

TEST_F(CurlTransportServerTest, TrustedServerAnswersWithItsStatusAndBody) {
    CurlTransport transport(server->Certificate());
    transport.Begin(7, Request(url));
    const auto response = WaitFor(transport, 7);
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->ok) << response->error;
    EXPECT_EQ(response->status, 200);
    EXPECT_FALSE(response->body.empty());
    EXPECT_TRUE(response->error.empty());
}

TEST_F(CurlTransportServerTest, AnswerOverTheBodyCapFails) {
    CurlTransport transport(server->Certificate());
    // The status page is longer than 16 bytes. The part already received must not be handed out,
    // hence the check for an empty body.
    transport.Begin(1, Request(url, 16));
    const auto response = WaitFor(transport, 1);
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->ok);
    EXPECT_TRUE(response->body.empty());
    EXPECT_NE(response->error.find("larger than 16 bytes"), std::string::npos) << response->error;
}

TEST_F(CurlTransportServerTest, CancelledRequestIsNeverReported) {
    CurlTransport transport(server->Certificate());
    transport.Begin(1, Request(url));
    transport.Begin(2, Request(url));
    transport.Cancel(1);
    // Request 2 runs to its end first, which gives request 1 time to finish as well if the cancel
    // had no effect.
    EXPECT_TRUE(WaitFor(transport, 2));
    std::vector<IHttpTransport::Finished> rest;
    transport.Poll(rest);
    EXPECT_TRUE(rest.empty());
}

TEST_F(CurlTransportTest, ClosedPortFailsWithAnError) {
    CurlTransport transport;
    transport.Begin(1, Request("https://127.0.0.1:" + std::to_string(stopgo::test::UnusedLocalPort()) + "/"));
    const auto response = WaitFor(transport, 1);
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->ok);
    EXPECT_FALSE(response->error.empty());
}

TEST_F(CurlTransportTest, PlainHttpIsNotSpokenEvenWhenAskedDirectly) {
    CurlTransport transport;
    // An unused port would fail in any case, so the error text is checked for the scheme as well.
    transport.Begin(1, Request("http://127.0.0.1:" + std::to_string(stopgo::test::UnusedLocalPort()) + "/"));
    const auto response = WaitFor(transport, 1);
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->ok);
    EXPECT_NE(response->error.find("http"), std::string::npos) << response->error;
}
} // namespace
