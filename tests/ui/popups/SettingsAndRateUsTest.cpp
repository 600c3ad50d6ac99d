/*
 * Plays through the settings and rate-us popups in a full game, starting from the lobby and
 * tapping by path. The fixture records which popups open and which ratings are reported, so each
 * test compares what the player did with what the game told its listeners, saved or opened. In the
 * rating tests, five stars lead to the store and end the asking, while fewer stars are just
 * reported. A second fixture starts signed out and follows a sign-in from the settings through the
 * restart it causes.
 */
#include "frame/hub/Hub.h"
#include "frame/platformservices/IPlatformAuthService.h"
#include "frame/services/IUIService.h"
#include "frame/services/IUserConsentManager.h"
#include "frame/state/GameValues.h"
#include "platform/device/Device.h"
#include "platform/di/Scope.h"
#include "platform/sdk/dev/DevSettings.h"
#include "frame/connectivity/LateAuthRestartService.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPath.h"
#include "ui/popups/rateus/RateUsPopup.h"
#include "ui/popups/settings/SettingsPopup.h"
#include "ui/screens/ScreensGame.h"
#include "ui/widgets/SwitchToggleView.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace stopgo;
using frame::Data::GameValues;
using stopgo::test::ScreensGame;
using types::EPopupType;

namespace {

class SettingsAndRateUsTest : public testing::Test {
protected:
    ScreensGame game;
    std::vector<EPopupType> popups;
    std::vector<std::pair<std::string, int>> ratings;
    platform::Subscription popupWatch;
    // Members are destroyed in reverse order, so both watches go before the vectors that their
    // callbacks write to.
    platform::Subscription ratingWatch;

    void SetUp() override {
        // A failed assert in SetUp makes the framework skip the test body, so the tests can take
        // the lobby for granted.
        ASSERT_TRUE(game.RunToLobby());
        popupWatch = game.Ui().OnPopupShowed().Add([this](EPopupType type) { popups.push_back(type); });
        ratingWatch = frame::Data::Hub::TrackRateUs.Subscribe(
            [this](const std::string& reason, int rating) { ratings.emplace_back(reason, rating); });
    }

    template <class T> T* Find(const std::string& path) {
        auto* object = platform::UiPath::Find(path);
        // Null means either no such object on show or an object without a T; callers check for it
        // before use.
        return object ? object->GetComponent<T>() : nullptr;
    }
    bool Shown(const std::string& path) { return platform::UiPath::Find(path) != nullptr; }
    // Taps and then gives the popups half a second to open or close. An assert here ends this
    // helper but not the calling test, which goes on to its own checks.
    void Tap(const std::string& path) {
        ASSERT_TRUE(game.Tap(path)) << path;
        game.StepSeconds(0.5f);
    }
    void OpenSettings() {
        Tap("LobbyScreen/SettingsButton");
        ASSERT_EQ(popups.back(), EPopupType::SettingsPopup);
    }
    void OpenRateUsFromSettings() {
        OpenSettings();
        Tap("SettingsPopup/RateUsButton");
        ASSERT_EQ(popups.back(), EPopupType::RateUsPopup);
    }
    int FilledStars() {
        auto* popup = Find<ui::RateUsPopup>("RateUsPopup");
        // -1 keeps a missing popup apart from one that is open with no star filled.
        return popup ? popup->FilledStars() : -1;
    }
};

} // namespace

TEST_F(SettingsAndRateUsTest, TheGearOpensTheSettingsAndTheSoundSwitchIsSaved) {
    OpenSettings();
    auto* sound = Find<ui::SwitchToggleView>("SettingsPopup/SoundToggle");
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->State());
    // The privacy-options row shows exactly when the consent package has options to offer.
    EXPECT_EQ(Shown("SettingsPopup/ConsentButton"),
              game.Scope().Resolve<frame::IUserConsentManager>().NeedShowCmpButton());
    EXPECT_TRUE(Shown("SettingsPopup/PrivacyButton"));

    Tap("SettingsPopup/SoundToggle");
    EXPECT_FALSE(GameValues::AudioEnabled());
    EXPECT_FALSE(sound->State());

    Tap("SettingsPopup/CloseButton");
    EXPECT_FALSE(Shown("SettingsPopup"));
    OpenSettings();
    // Reads through the pointer found at the first opening, which relies on the popup object being
    // kept when closed and not rebuilt.
    EXPECT_FALSE(sound->State()) << "reopened with the saved state";
}

TEST_F(SettingsAndRateUsTest, ASignedInPlayerSeesTheNameAndCannotSignInAgain) {
    auto& auth = game.Scope().Resolve<frame::IPlatformAuthService>();
    ASSERT_TRUE(auth.IsAuthenticated());
    OpenSettings();
    EXPECT_TRUE(Shown("SettingsPopup/PlatformAuthPanel/SignedIn"));
    EXPECT_FALSE(Shown("SettingsPopup/PlatformAuthPanel/SignedOut"));
    auto* name = Find<platform::Text>("SettingsPopup/PlatformAuthPanel/AccountName/Text");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetText(), auth.GetUserDisplayName());
    // With rich text off, markup characters in a player's name are shown as typed instead of being
    // applied.
    EXPECT_FALSE(name->RichText());
}

TEST_F(SettingsAndRateUsTest, FiveStarsOpenTheStoreStopTheAskingAndHideTheButton) {
    OpenRateUsFromSettings();
    Tap("RateUsPopup/Star5");
    EXPECT_EQ(FilledStars(), 5);
    Tap("RateUsPopup/SubmitButton");
    game.StepSeconds(0.5f);
    // One entry in all: submitting reports the rating once, and the closing that follows does not
    // add a zero.
    EXPECT_EQ(ratings, (std::vector<std::pair<std::string, int>>{{"by_user", 5}}));
    EXPECT_TRUE(GameValues::RateUsPerformed());
    EXPECT_EQ(platform::Device::LastOpenedUrl(), "market://details?id=com.stopgo.game");
    EXPECT_FALSE(Shown("SettingsPopup/RateUsButton")) << "the settings refresh when rate-us closes";
}

TEST_F(SettingsAndRateUsTest, TheRatingIsTheLastTappedStarAndClosingReportsNothingGiven) {
    OpenRateUsFromSettings();
    Tap("RateUsPopup/Star5");
    // A lower star after a higher one takes the rating down from 5 to 2, so the stars are not a
    // running maximum.
    Tap("RateUsPopup/Star2");
    EXPECT_EQ(FilledStars(), 2);
    Tap("RateUsPopup/SubmitButton");

    // The button is still there because a rating of 2 does not mark rate-us as performed.
    Tap("SettingsPopup/RateUsButton");
    EXPECT_EQ(FilledStars(), 0) << "each showing starts empty";
    Tap("RateUsPopup/Star4");
    Tap("RateUsPopup/CloseButton");
    // The second entry is 0 although four stars were filled: closing discards the choice but is
    // still reported.
    EXPECT_EQ(ratings, (std::vector<std::pair<std::string, int>>{{"by_user", 2}, {"by_user", 0}}));
    EXPECT_FALSE(GameValues::RateUsPerformed());
    EXPECT_TRUE(Shown("SettingsPopup/RateUsButton"));
}

TEST_F(SettingsAndRateUsTest, FourStarsReportFourWithoutTheStore) {
    // The last opened address is read through a static call and may already hold a value, so the
    // test compares before and after instead of expecting it empty.
    const std::string before = platform::Device::LastOpenedUrl();
    OpenRateUsFromSettings();
    Tap("RateUsPopup/Star4");
    Tap("RateUsPopup/SubmitButton");
    EXPECT_EQ(ratings, (std::vector<std::pair<std::string, int>>{{"by_user", 4}}));
    EXPECT_EQ(platform::Device::LastOpenedUrl(), before);
    EXPECT_FALSE(GameValues::RateUsPerformed());
}

namespace {

// Signed out from the start: the games platform refuses the silent sign-in.
struct SignedOut {
    SignedOut() { platform::DevSettings::SetOverride("games", "signedIn", false); }
    ~SignedOut() { platform::DevSettings::ClearOverrides(); }
};

class SignedOutSettingsTest : public testing::Test {
protected:
    // Must be declared before game: the override has to be in place when the game starts, and it
    // is cleared after the game is destroyed.
    SignedOut signedOut;
    ScreensGame game;
};

} // namespace

TEST_F(SignedOutSettingsTest, SignInFromTheSettingsRestartsTheGameSignedIn) {
    ASSERT_TRUE(game.RunToLobby());
    auto& auth = game.Scope().Resolve<frame::IPlatformAuthService>();
    ASSERT_FALSE(auth.IsAuthenticated());
    ASSERT_TRUE(game.Tap("LobbyScreen/SettingsButton"));
    game.StepSeconds(0.5f);
    ASSERT_NE(platform::UiPath::Find("SettingsPopup/PlatformAuthPanel/SignedOut"), nullptr);
    EXPECT_EQ(platform::UiPath::Find("SettingsPopup/PlatformAuthPanel/SignedIn"), nullptr);

    platform::DevSettings::ClearOverrides(); // the player signs in when asked
    ASSERT_TRUE(game.Tap("SettingsPopup/PlatformAuthPanel/SignInButton"));
    // This reference is read until the restart has ended, so the service has to live through the
    // restart.
    auto& restart = game.Scope().Resolve<frame::LateAuthRestartService>();
    EXPECT_TRUE(restart.IsRestarting());
    ASSERT_TRUE(game.Game().RunUntil([&] { return !restart.IsRestarting(); }, 1800));
    ASSERT_TRUE(game.RunToLobby(1800));
    // Resolved afresh, because auth was fetched before the restart and may not stand for the
    // service in use now.
    EXPECT_TRUE(game.Scope().Resolve<frame::IPlatformAuthService>().IsAuthenticated());
}
