#pragma once

#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace stopgo::gameplay {

// A moving coin's parameter text: the JSON form of this record (keys are the field names).
struct PickUpMovingCoinParams {
    // One of the coin's three points; Position is in the coin's local space, WorldPosition is derived
    // again whenever the path is built (a stored one is never used).
    struct PointData {
        bool Enabled = true;        // takes part in the path (the start point always does)
        float WaitTime = 1.f;       // seconds of pause here
        float MoveToNextTime = 1.f; // seconds to the next path entry; must be > 0
        glm::vec3 Position{0.f};
        glm::vec3 WorldPosition{0.f};

        bool operator==(const PointData&) const = default;
        template <class V> void Fields(V& v) {
            v("Enabled", Enabled);
            v("WaitTime", WaitTime);
            v("MoveToNextTime", MoveToNextTime);
            v("Position", Position);
            v("WorldPosition", WorldPosition);
        }
    };

    PointData Point1;
    PointData Point2;
    PointData Point3;
    int StartPoint = 1; // 1, 2 or 3

    bool operator==(const PickUpMovingCoinParams&) const = default;
    template <class V> void Fields(V& v) {
        v("Point1", Point1);
        v("Point2", Point2);
        v("Point3", Point3);
        v("StartPoint", StartPoint);
    }

    // The text, read over `current` (a missing key keeps its value); none, with the reason in
    // *problem, when the text is not a JSON object.
    static std::optional<PickUpMovingCoinParams>
    Parse(std::string_view text, const PickUpMovingCoinParams& current, std::string* problem = nullptr);
    std::string ToText() const;
    // Why a coin with these values cannot move (a start point outside 1..3, a point on the path with
    // no move time); none when it can.
    std::optional<std::string> Problem() const;
};

} // namespace stopgo::gameplay
