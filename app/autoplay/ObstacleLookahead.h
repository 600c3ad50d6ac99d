#pragma once

#include "platform/physics/Shape.h"
#include "platform/scene/Object.h"

#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace stopgo::platform {
class Collider;
class Spline;
class Transform;
} // namespace stopgo::platform

namespace stopgo::gameplay {
class ObstacleGeneric;
class PlayerController;
} // namespace stopgo::gameplay

namespace stopgo::app {

// Foresees where the level's obstacles will be, so the autoplayer can time a run through them the
// way a player who has watched them does. Every obstacle's motion repeats (a spin, a swing cycle, a
// jaw cycle, a wave); once one whole cycle of it has been watched, where its parts stand a moment
// from now is where they stood one cycle before that moment. A part that spins steadily is foreseen
// from the start by carrying its last turn on. Until then an obstacle counts as standing in the way
// over its whole reach: the stretch of road its parts can sweep.
class ObstacleLookahead {
public:
    // The character's capsule (as the player template builds it) and what is added round it.
    static constexpr float kCharacterRadius = 0.45f;
    static constexpr float kCharacterHeight = 2.f;
    static constexpr float kMargin = 0.3f;
    // How long a watch is kept: longer than the slowest cycle of the shipped obstacles.
    static constexpr float kHistorySeconds = 14.f;

    // Forgets the obstacles and what was seen of them (a new level, or a new try of one).
    void Reset();
    // Once a frame while the character runs: finds the level's obstacles the first time, then notes
    // where their parts stand now.
    void Observe(const gameplay::PlayerController& player);

    // Whether the character, at `distance` along the road, would touch an obstacle `ahead` seconds
    // (of game time) from now, as far as it can be foreseen.
    bool Hits(float distance, float ahead) const;
    // Whether `distance` lies within an obstacle's reach, where the character must not stand.
    bool InReach(float distance) const;

private:
    struct Part {
        platform::Ref<platform::Collider> collider;
    };
    // Where an obstacle's parts stood at one moment; an absent part (hidden) has no shape.
    struct Snapshot {
        double time = 0.0;
        std::vector<platform::physics::Shape> shapes;
        std::vector<char> present;
    };
    struct Watched {
        platform::Ref<gameplay::ObstacleGeneric> obstacle;
        std::vector<Part> parts;
        float reachFrom = 0.f; // along the road
        float reachTo = 0.f;
        float period = 0.f;    // seconds of game time after which the motion repeats; 0 unknown
        double repeatsFrom = 0.0; // the first moment from which the motion repeats (after a start delay)
        // The part that turns steadily (spinners), with its last two rotations, for the time before a
        // whole cycle has been seen.
        platform::Ref<platform::Transform> spinning;
        glm::quat lastRotation{1.f, 0.f, 0.f, 0.f};
        glm::quat turnPerSecond{1.f, 0.f, 0.f, 0.f};
        bool turnKnown = false;
        std::vector<Snapshot> history; // in time order
    };

    void Find(const gameplay::PlayerController& player);
    void Record(Watched& watched, double now, float dt);
    // The parts' shapes `ahead` seconds from now, or false when that cannot be foreseen.
    bool Foresee(const Watched& watched, float ahead, std::vector<platform::physics::Shape>& out) const;

    const platform::Spline* _road = nullptr;
    bool _found = false;
    double _now = 0.0;
    std::vector<Watched> _watched;
    mutable std::vector<platform::physics::Shape> _scratch;
};

} // namespace stopgo::app
