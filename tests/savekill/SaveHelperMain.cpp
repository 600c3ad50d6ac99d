// One short run of the game's save services on a data folder, as a start of the game would do it:
// sign in, synchronise, then either change the record through GameValues and quit at once (the quit
// writes it), or print the record it found.
//
//     stopgo_save_helper <dataDir> play <coins> <levels>
//     stopgo_save_helper <dataDir> show       -> "coins=<n> level=<n> version=<n> owner=<id>"

#include "frame/saveload/CloudSaveLoadService.h"
#include "frame/saveload/LocalSaveLoadService.h"
#include "frame/saveload/PendingSaveConflictOverlayService.h"
#include "frame/saveload/SaveLoadCoordinator.h"
#include "frame/saveload/SaveLoadRunner.h"
#include "frame/state/GameValues.h"
#include "integration/platformservices/GamesPlatformAuthService.h"
#include "integration/platformservices/GamesPlatformCloudSaveService.h"
#include "platform/core/Prefs.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/dev/DevSettings.h"
#include "platform/sdk/games/GamesPlatformSdk.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string_view>

using namespace stopgo;
using frame::Data::GameValues;

namespace {

constexpr int kMaxStartFrames = 600;

bool ParseInt(std::string_view text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}

int Usage() {
    std::fprintf(stderr, "usage: stopgo_save_helper <dataDir> play <coins> <levels> | show\n");
    return 2;
}

int Run(std::string_view command, int coins, int levels) {
    platform::Engine engine;
    auto& sdk = platform::GamesPlatformSdk::Instance();
    integration::GamesPlatformAuthService auth{sdk};
    integration::GamesPlatformCloudSaveService platformCloud{sdk};
    frame::LocalSaveLoadService local;
    frame::CloudSaveLoadService cloud{platformCloud};
    frame::PendingSaveConflictOverlayService overlay;
    frame::SaveLoadCoordinator coordinator{local, cloud, auth, overlay};

    auto& object = platform::GameObject::Create("SaveLoad");
    object.AddComponent<frame::SaveLoadRunner>().Construct(coordinator);
    object.AddComponent<GameValues>().Construct(coordinator);

    bool signedIn = false;
    bool synchronized = false;
    auth.Authenticate([&] {
        signedIn = true;
        coordinator.Synchronize([&] { synchronized = true; });
    });
    for (int frame = 0; frame < kMaxStartFrames && !synchronized; ++frame) {
        engine.Step(1.f / 60.f);
    }
    int code = 0;
    if (!synchronized) {
        std::fprintf(stderr, "start-up did not finish (signed in: %d, conflict: %d)\n", signedIn,
                     overlay.IsShowing());
        code = 1;
    } else if (command == "play") {
        GameValues::AddCoins(coins); // asks for a save by itself
        for (int i = 0; i < levels; ++i) {
            GameValues::IncrementNormalLevel();
        }
        coordinator.RequestSave();
        engine.Quit(); // before any frame could perform the request: the quit writes it
        std::printf("saved version=%d\n", GameValues::Data().Metadata.SaveVersion);
    } else {
        const auto& record = GameValues::Data();
        std::printf("coins=%d level=%d version=%d owner=%s\n", record.Coins, record.CurrentLevel,
                    record.Metadata.SaveVersion, record.Metadata.OwnerId.c_str());
        engine.Quit();
    }
    platform::SceneManager::Clear(); // the components hold the services, which go next
    return code;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return Usage();
    }
    const std::filesystem::path dataDir = argv[1];
    const std::string_view command = argv[2];
    int coins = 0;
    int levels = 0;
    if (command == "play") {
        if (argc != 5 || !ParseInt(argv[3], coins) || !ParseInt(argv[4], levels)) {
            return Usage();
        }
    } else if (command != "show" || argc != 3) {
        return Usage();
    }
    platform::Prefs::Open(dataDir);
    platform::DevSettings::Load(dataDir);
    platform::GamesPlatformSdk::Open(dataDir);
    const int code = Run(command, coins, levels);
    platform::Prefs::Close();
    return code;
}
