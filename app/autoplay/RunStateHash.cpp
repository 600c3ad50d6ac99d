/*
 * Folds what decides a run into one 64-bit number, so that two runs can be compared by a single
 * value. Compute feeds a Hasher the level, the coin counts, the game state, the player if there is
 * one, and then the obstacles and the pick-ups, with the size of each list ahead of its entries.
 * The order of these calls is part of the result: moving one gives another hash for the same game.
 */
#include "app/autoplay/RunStateHash.h"

#include "gameplay/flow/GameStateMachine.h"
#include "gameplay/flow/LevelScore.h"
#include "gameplay/levels/LevelObstacles.h"
#include "gameplay/levels/LevelPickUps.h"
#include "gameplay/obstacles/ObstacleGeneric.h"
#include "gameplay/pickups/PickupObject.h"
#include "gameplay/player/PlayerController.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

#include <cstdio>
#include <cstring>

namespace stopgo::app {

namespace {
// FNV-1a over the bytes of each value, in a fixed order.
class Hasher {
public:
    // Mixes in the value's bytes as they lie in memory, so the type counts too: an int and a
    // 64-bit integer of equal value hash differently.
    template <class T> void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) {
            _hash = (_hash ^ b) * 0x100000001B3ull;
        }
    }
    void Add(float value) {
        // -0 and 0 are the same place.
        Add<float>(value == 0.f ? 0.f : value);
    }
    // Goes field by field so that -0 is folded by the float overload; hashing the vector's raw
    // bytes would miss that.
    void Add(glm::vec3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(glm::quat q) {
        Add(q.x);
        Add(q.y);
        Add(q.z);
        Add(q.w);
    }
    // An object's place and flag.
    void AddObject(const platform::Transform& t) {
        Add(static_cast<std::uint8_t>(t.GetGameObject().ActiveSelf()));
        Add(t.Position());
        Add(t.Rotation());
    }
    // The parts under an object that touch (those with a collider), where they stand in the world;
    // the drawn-only pieces (break-apart cubes, spinning models) are looks and stay out.
    void AddTouchingParts(const platform::Transform& t) {
        // Starts below t, so the caller adds t itself. The descent also passes through children
        // without a collider, since a touching part may hang under one.
        for (const platform::Transform* child : t.Children()) {
            if (child->GetGameObject().GetComponent<platform::Collider>()) {
                AddObject(*child);
            }
            AddTouchingParts(*child);
        }
    }
    std::uint64_t Value() const { return _hash; }

private:
    std::uint64_t _hash = 0xCBF29CE484222325ull;
};
} // namespace

std::uint64_t RunStateHash::Compute(int level, int coins) {
    Hasher h;
    h.Add(level);
    h.Add(coins);
    h.Add(gameplay::LevelScore::Coins());
    h.Add(static_cast<int>(gameplay::GameStateMachine::CurrentState()));
    if (const auto* player = platform::SceneManager::FindObjectOfType<gameplay::PlayerController>()) {
        h.Add(player->AbsolutePosition());
        h.Add(player->Speed());
        h.Add(static_cast<std::uint8_t>(player->IsHit()));
    }
    const auto& obstacles = gameplay::LevelObstacles::All();
    h.Add(static_cast<std::uint64_t>(obstacles.size()));
    for (const auto& obstacle : obstacles) {
        if (const gameplay::ObstacleGeneric* o = obstacle.Get()) {
            h.AddObject(o->GetTransform());
            h.AddTouchingParts(o->GetTransform());
        } else {
            // An empty slot still adds a byte, one that differs from the 0 or 1 flag a live object
            // begins with.
            h.Add(std::uint8_t{0xFF});
        }
    }
    const auto& pickUps = gameplay::LevelPickUps::All();
    h.Add(static_cast<std::uint64_t>(pickUps.size()));
    for (const auto& pickUp : pickUps) {
        if (const gameplay::PickupObject* p = pickUp.Get()) {
            h.AddObject(p->GetTransform());
        } else {
            h.Add(std::uint8_t{0xFF});
        }
    }
    return h.Value();
}

std::string RunStateHash::Text(std::uint64_t hash) {
    char text[17];
    // Zero padding keeps the width fixed: 0xAB becomes fourteen zeros and "ab". The 17th char is
    // the terminator.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

} // namespace stopgo::app
