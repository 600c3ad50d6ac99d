/*
 * Turns a colour name into a material shared by everyone who asks for that name. A request looks
 * in one static cache first; on a miss it scans a fixed colour table, creates the material and
 * keeps it, so later requests get the same object. A reset hook can empty the cache, after which
 * materials are made afresh on demand.
 */
#include "gameplay/content/LevelPalette.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

#include <array>
#include <map>
#include <string>
#include <utility>

namespace stopgo::gameplay {

namespace {
struct Colour {
    std::string_view name;
    glm::vec4 rgba;
};

constexpr std::array<Colour, 28> kColours{{
    {"Hazard", {0.91f, 0.22f, 0.2f, 1.f}},    {"HazardDark", {0.55f, 0.1f, 0.12f, 1.f}},
    {"Steel", {0.62f, 0.66f, 0.72f, 1.f}},    {"Orange", {0.98f, 0.55f, 0.13f, 1.f}},
    {"Purple", {0.55f, 0.3f, 0.85f, 1.f}},    {"Blue", {0.2f, 0.5f, 0.95f, 1.f}},
    {"Teal", {0.12f, 0.7f, 0.66f, 1.f}},      {"Yellow", {0.99f, 0.85f, 0.2f, 1.f}},
    {"Magenta", {0.9f, 0.25f, 0.65f, 1.f}},   {"White", {0.96f, 0.96f, 0.96f, 1.f}},
    {"Black", {0.1f, 0.1f, 0.12f, 1.f}},      {"Trunk", {0.45f, 0.3f, 0.18f, 1.f}},
    {"Leaves", {0.3f, 0.72f, 0.3f, 1.f}},     {"PineLeaves", {0.13f, 0.45f, 0.25f, 1.f}},
    {"Rock", {0.55f, 0.55f, 0.58f, 1.f}},     {"Wall", {0.96f, 0.9f, 0.78f, 1.f}},
    {"Roof", {0.8f, 0.28f, 0.22f, 1.f}},      {"Lamp", {1.f, 0.95f, 0.6f, 1.f}},
    {"Petal", {1.f, 0.45f, 0.7f, 1.f}},       {"Gold", {1.f, 0.8f, 0.15f, 1.f}},
    {"GoldBright", {1.f, 0.92f, 0.45f, 1.f}}, {"Skin", {0.96f, 0.78f, 0.62f, 1.f}},
    {"Shirt", {0.25f, 0.55f, 0.9f, 1.f}},     {"TrainRed", {0.8f, 0.15f, 0.15f, 1.f}},
    {"Ground", {0.55f, 0.8f, 0.45f, 1.f}},    {"Player", {0.98f, 0.98f, 1.f, 1.f}},
    {"Leather", {0.5f, 0.32f, 0.2f, 1.f}},    {"Rocket", {0.35f, 0.8f, 1.f, 1.f}},
}};

using Cache = std::map<std::string, std::shared_ptr<platform::Material>, std::less<>>;

// The hook is declared after the cache, so it is destroyed before it. Clearing drops only the
// cache's own references: a material still held elsewhere lives on, and the next request for its
// name makes a second one.
Cache& GetCache() {
    static Cache cache;
    static platform::StaticResetHook reset{[] { cache.clear(); }};
    return cache;
}
} // namespace

std::shared_ptr<platform::Material> LevelPalette::Get(std::string_view name) {
    auto& cache = GetCache();
    if (auto it = cache.find(name); it != cache.end()) {
        return it->second;
    }
    glm::vec4 rgba{1.f, 0.f, 1.f, 1.f};
    bool known = false;
    for (const auto& colour : kColours) {
        if (colour.name == name) {
            rgba = colour.rgba;
            known = true;
            break;
        }
    }
    // The fallback is cached under the unknown name too, so a misspelt colour logs its error once,
    // not on each request, until the cache is cleared.
    if (!known) {
        platform::Log::Error("[LevelPalette] no colour named '" + std::string(name) + "'");
    }
    auto material = platform::Material::Create(std::string(name), rgba);
    cache.emplace(std::string(name), material);
    return material;
}

} // namespace stopgo::gameplay
