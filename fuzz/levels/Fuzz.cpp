// Any text handed to the level-file reader gives a level or none, never a crash, and every
// parameter text inside a level reads without one either. What was read writes and reads back to
// the same text.
#include "gameplay/actors/MovingActorParams.h"
#include "gameplay/actors/TrainParams.h"
#include "gameplay/levels/LevelDataReader.h"
#include "gameplay/obstacles/ObstacleParamsReader.h"
#include "gameplay/pickups/PickUpMovingCoinParams.h"
#include "platform/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {
using namespace stopgo;

// Reads an obstacle text as the longest kind does: five numbers, then a bool.
void ReadObstacleText(std::string_view text) {
    gameplay::ObstacleParamsReader reader(text);
    float value = 0.f;
    bool flag = false;
    for (int i = 0; i < 5 && reader.ReadFloat(value); ++i) {
    }
    (void)reader.ReadBool(flag);
    (void)reader.Error();
}

template <class Params> void ReadJsonText(const std::optional<std::string>& text) {
    if (!text) {
        return;
    }
    if (auto params = Params::Parse(*text, Params{})) {
        (void)params->Problem();
        const std::string once = params->ToText();
        if (Params::Parse(once, Params{})->ToText() != once) {
            __builtin_trap();
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Log::SetEnabled(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto level = gameplay::LevelDataReader::Read(text, "fuzz");
    if (!level) {
        return 0;
    }
    for (const auto& obstacle : level->obstacles) {
        ReadObstacleText(obstacle.obstacleParams.value_or(std::string()));
    }
    for (const auto& pickUp : level->pickUpObjects) {
        ReadJsonText<gameplay::PickUpMovingCoinParams>(pickUp.objectParams);
    }
    for (const auto& actor : level->interactableObjects) {
        ReadJsonText<gameplay::MovingActorParams>(actor.objectParams);
        ReadJsonText<gameplay::TrainParams>(actor.objectParams);
    }
    const std::string once = gameplay::LevelDataReader::Write(*level);
    const auto again = gameplay::LevelDataReader::Read(once, "fuzz");
    if (!again || gameplay::LevelDataReader::Write(*again) != once) {
        __builtin_trap();
    }
    return 0;
}
