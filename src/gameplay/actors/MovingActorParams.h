#pragma once

#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stopgo::gameplay {

// A moving actor's parameter text: the JSON form of this record (keys are the field names).
struct MovingActorParams {
    // One stop of the path; Position is local to the actor object, in the figure's parent space.
    struct PointData {
        glm::vec3 Position{0.f};
        float WaitTime = 0.f;  // seconds; 0 passes the point without stopping
        std::string Animation; // an animator state played while waiting; may be empty

        bool operator==(const PointData&) const = default;
        template <class V> void Fields(V& v) {
            v("Position", Position);
            v("WaitTime", WaitTime);
            v("Animation", Animation);
        }
    };

    std::vector<PointData> Path;
    float MoveSpeed = 0.f;       // units per second; must be > 0
    float RotationSpeed = 180.f; // degrees per second
    bool TriggerEnabled = true;  // wait for the trigger and walk once; false: start at once and loop
    glm::vec3 TriggerPosition{0.f};
    glm::vec3 TriggerAngles{0.f};
    bool HideUntilTrigger = false;

    bool operator==(const MovingActorParams&) const = default;
    template <class V> void Fields(V& v) {
        v("Path", Path);
        v("MoveSpeed", MoveSpeed);
        v("RotationSpeed", RotationSpeed);
        v("TriggerEnabled", TriggerEnabled);
        v("TriggerPosition", TriggerPosition);
        v("TriggerAngles", TriggerAngles);
        v("HideUntilTrigger", HideUntilTrigger);
    }

    // The text read over `current`; none, with the reason in *problem, when it is not a JSON object.
    static std::optional<MovingActorParams> Parse(std::string_view text, const MovingActorParams& current,
                                                  std::string* problem = nullptr);
    std::string ToText() const;
    // Why an actor with these values cannot walk (no path point, no speed); none when it can.
    std::optional<std::string> Problem() const;
};

} // namespace stopgo::gameplay
