#pragma once

#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace stopgo::gameplay {

// A train's parameter text: the JSON form of this record (keys are the field names).
struct TrainParams {
    float Distance = 1000.f; // along the train's local forward
    float MoveSpeed = 80.f;  // units per second; must be > 0
    glm::vec3 TriggerPosition{0.f};
    glm::vec3 TriggerAngles{0.f};
    bool HideUntilTrigger = true;

    bool operator==(const TrainParams&) const = default;
    template <class V> void Fields(V& v) {
        v("Distance", Distance);
        v("MoveSpeed", MoveSpeed);
        v("TriggerPosition", TriggerPosition);
        v("TriggerAngles", TriggerAngles);
        v("HideUntilTrigger", HideUntilTrigger);
    }

    // The text read over `current`; none, with the reason in *problem, when it is not a JSON object.
    static std::optional<TrainParams> Parse(std::string_view text, const TrainParams& current,
                                            std::string* problem = nullptr);
    std::string ToText() const;
    // Why a train with these values cannot run (no speed); none when it can.
    std::optional<std::string> Problem() const;
};

} // namespace stopgo::gameplay
