/*
 * Runs the region lookup as a routine on simulated frames and checks the code it delivers, what it
 * stores and whether it went to the network. Most tests put a fake transport and a fixed clock
 * behind it through the rig, so an answer is ready at once and the day is known. The last test
 * uses a real HTTPS transfer from a local server instead, and also downloads the country list of
 * the consent settings that way.
 */
#include "consent/RegionCode.h"

#include "consent/UserConsentSettings.h"
#include "platform/core/Clock.h"
#include "platform/core/Prefs.h"
#include "platform/net/CurlTransport.h"
#include "platform/net/FakeTransport.h"
#include "platform/net/LocalTlsServer.h"
#include "platform/net/Network.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/sdk/dev/DevSettings.h"
#include "support/HeadlessGame.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace stopgo::test {
namespace {

using consent::RegionCode;

// Runs the lookup to its end; wallPause lets a real transfer move between the simulated frames.
std::string Lookup(HeadlessGame& game, const std::string& url, int wallPauseMs = 0) {
    // The start value matches no expected result, so a lookup that ends without writing is
    // noticed. The routine writes through this pointer, so the string is declared before the
    // runner and outlives it.
    std::string region = "unset";
    platform::RoutineRunner runner;
    const auto handle = runner.Start(RegionCode::Get(url, &region));
    // A fatal assertion can't be used in a function that returns a value, so a timeout is recorded
    // and the caller still compares whatever region holds.
    EXPECT_TRUE(game.RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(wallPauseMs));
            return !runner.IsRunning(handle);
        },
        900));
    return region;
}

struct GeoIpRig {
    GeoIpRig() {
        platform::Clock::SetOverride(1'780'000'000);
        auto owned = std::make_unique<FakeTransport>();
        // The raw pointer is taken before ownership moves to the network layer; tests use it to
        // set answers and count requests.
        transport = owned.get();
        platform::Network::SetTransport(std::move(owned));
    }
    HeadlessGame game;
    FakeTransport* transport = nullptr;
};

TEST(RegionCodeTest, TheCountryCodeIsTrimmedLowerCasedAndKeptForTheDay) {
    GeoIpRig rig;
    rig.transport->finishAtOnce =
        platform::HttpResponse{true, 200, R"({"ip": "203.0.113.9", "country_code": " FR "})", {}};
    EXPECT_EQ(Lookup(rig.game, "https://geo.test/json"), "fr");
    EXPECT_EQ(platform::Prefs::GetString(RegionCode::PrefKey), "fr");
    EXPECT_EQ(platform::Prefs::GetString(RegionCode::PrefsKeyDate),
              consent::UserConsentSettings::TodayText());
    // The fake would give the same answer again, so the equal result proves nothing by itself; the
    // request count below does.
    EXPECT_EQ(Lookup(rig.game, "https://geo.test/json"), "fr");
    EXPECT_EQ(rig.transport->begun.size(), 1u); // the second came from the day's cache
}

TEST(RegionCodeTest, EveryFailureFallsBackToTheStoredCodeAndNeverLogsTheBody) {
    struct Case {
        const char* name;
        platform::HttpResponse response;
    };
    // Only the last four bodies contain the address, so those are the rows where the log check can
    // catch a leak.
    const Case cases[] = {
        {"request_failed", {false, 0, "", "could not connect"}},
        {"empty_body", {true, 200, "  \n", {}}},
        {"missing", {true, 200, R"({"ip": "203.0.113.9", "city": "Lyon"})", {}}},
        {"blank", {true, 200, R"({"ip": "203.0.113.9", "country_code": "  "})", {}}},
        {"garbled", {true, 200, R"({"ip": "203.0.113.9", "country_)", {}}},
        {"not an object", {true, 200, R"(["203.0.113.9"])", {}}},
    };
    for (const Case& c : cases) {
        GeoIpRig rig;
        LogCapture log;
        platform::Prefs::SetString(RegionCode::PrefKey, "de"); // stored on an earlier day, without a date
        rig.transport->finishAtOnce = c.response;
        // Without a stored date the old code doesn't count as today's, yet it is still what a
        // failed lookup returns.
        EXPECT_EQ(Lookup(rig.game, "https://geo.test/json"), "de") << c.name;
        for (const std::string& line : log.lines) {
            EXPECT_EQ(line.find("203.0.113.9"), std::string::npos) << c.name << ": " << line;
        }
    }
}

TEST(RegionCodeTest, NoNetworkAndNoCacheGiveAnEmptyRegion) {
    GeoIpRig rig;
    platform::DevSettings::SetOverride("network", "reachable", false);
    // The result is empty rather than "unset": the routine writes its output even when it has
    // nothing to offer. The empty code isn't stored either, as the next check shows.
    EXPECT_EQ(Lookup(rig.game, "https://geo.test/json"), "");
    EXPECT_FALSE(platform::Prefs::HasKey(RegionCode::PrefKey));
}

TEST(RegionCodeTest, TheDeveloperSettingsStandInForTheService) {
    GeoIpRig rig;
    // The override goes through the same clean-up as a downloaded code, so " US" becomes "us".
    platform::DevSettings::SetOverride("consent", "region", " US");
    EXPECT_EQ(Lookup(rig.game, "https://geo.test/json"), "us");
    EXPECT_TRUE(rig.transport->begun.empty());
}

TEST(RegionCodeTest, BothListsComeOverRealHttpsFromALocalServer) {
    TemporaryFolder folder;
    // Both streams are temporaries that close at the end of their statement, so the files are
    // complete before the server starts.
    std::ofstream(folder.Path() / "geo.json") << R"({"country_code":"IT"})";
    std::ofstream(folder.Path() / "countries.txt") << "it,es";
    // The certificate has to name the address used in the URLs below, or the host check of the
    // transfer would fail.
    LocalTlsServer server(folder.Path(), "IP:127.0.0.1", /*serveFiles=*/true);
    if (!server.Started()) {
        GTEST_SKIP() << "openssl could not start a local server";
    }
    HeadlessGame game;
    platform::Network::SetTransport(std::make_unique<platform::CurlTransport>(server.Certificate()));
    const std::string base = "https://127.0.0.1:" + std::to_string(server.Port()) + "/";
    EXPECT_EQ(Lookup(game, base + "geo.json", 5), "it");

    // The JSON text is joined around the base address, which isn't known until the server has its
    // port. An empty step list is enough here, because loading doesn't check the step order.
    auto settings = consent::UserConsentSettings::FromJsonText(
        R"({"steps": [], "countryListUrl": ")" + base + R"(countries.txt"})", "test");
    platform::RoutineRunner runner;
    const auto handle = runner.Start(settings->UpdateCountries());
    ASSERT_TRUE(game.RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return !runner.IsRunning(handle);
        },
        900));
    EXPECT_EQ(settings->CmpCountryCodes(), (std::vector<std::string>{"it", "es"}));
}

} // namespace
} // namespace stopgo::test
