#pragma once

#include "platform/scene/Component.h"

#include <string_view>

namespace stopgo::gameplay {

// The one entry through which gameplay and the reward wheel play their named sounds. Each call plays
// the named sound group once at full volume; the groups (clips, variations, volumes) are assets.
// The component publishes itself as Instance when created (the newest wins); the class-level calls
// need no instance.
class AudioManager final : public platform::Component {
public:
    // The published component, or null (none created yet, or it was destroyed).
    static AudioManager* Instance();

    static constexpr std::string_view kGo = "Go";
    static constexpr std::string_view kGodMode = "God_Mode";
    static constexpr std::string_view kSuitcaseOpening = "Suitcase_Opening";
    static constexpr std::string_view kMusic = "Music";
    static constexpr std::string_view kObstacleDestroy = "Obstacle_Destroy";
    static constexpr std::string_view kCoinsCollect = "sfx_coins_collect";
    static constexpr std::string_view kWheelArrowImpact = "Wheel_Arrow_Impact";
    static constexpr std::string_view kWheelSegmentSelect = "Wheel_Segment_Select";
    static constexpr std::string_view kLevelComplete = "Level_Complete";
    static constexpr std::string_view kLevelFailed = "Level_Failed";

    void PlaySoundGo() const;
    void PlaySoundGodModeEnable() const;
    void PlaySoundSuitcaseOpening() const;
    void PlaySoundMusic() const;
    void PlaySoundObstacleDestroy() const;
    void PlaySoundLevelComplete() const;
    void PlaySoundLevelFailed() const;
    static void PlaySoundCoinsCollect();
    static void PlaySoundWheelArrowImpact();
    static void PlaySoundWheelSegmentSelect();

protected:
    void Awake() override;

private:
    static void Play(std::string_view group);
};

} // namespace stopgo::gameplay
