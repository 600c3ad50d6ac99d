/*
 * Holds sound groups by name and turns a play request into one 2D voice with a chosen clip, volume
 * and pitch. Text from the packaged file or the caller goes through LoadGroups to Register, which
 * checks and repairs each group before storing it, so Play can rely on at least one clip and
 * ordered ranges. The filled flag decides whether Find still has to read the packaged file.
 */
#include "platform/audio/SoundGroupPlayer.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/StaticReset.h"
#include "platform/json/JsonRead.h"
#include "platform/json/JsonText.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace stopgo::platform {

namespace {
struct GroupsState {
    // The transparent std::less<> lets a string_view be looked up without building a std::string.
    std::map<std::string, SoundGroup, std::less<>> groups;
    std::set<std::string, std::less<>> reportedUnknown;
    bool filled = false; // loaded or registered: no lazy read of the packaged file
};

GroupsState& State() {
    static GroupsState state;
    static StaticResetHook hook{[] { State() = GroupsState{}; }};
    return state;
}

void EnsureFilled() {
    if (!State().filled) {
        SoundGroupPlayer::LoadGroupsAsset();
        State().filled = true;
    }
}

// Clamps a range into [lo, hi] and orders it; returns false when it had to raise max to min.
bool FixRange(float& min, float& max, float lo, float hi) {
    // A NaN min becomes lo and a NaN max takes min. Clamping alone is not reported: pitch 5..6
    // becomes 4..4 and returns true, while volume 0.8..0.5 becomes 0.8..0.8 and returns false.
    min = std::isnan(min) ? lo : std::clamp(min, lo, hi);
    max = std::isnan(max) ? min : std::clamp(max, lo, hi);
    if (max < min) {
        max = min;
        return false;
    }
    return true;
}
} // namespace

bool SoundGroupPlayer::Register(SoundGroup group) {
    if (group.name.empty() || group.clips.empty()) {
        Log::Error("[Audio] sound group \"" + group.name + "\" has " +
                   (group.name.empty() ? "no name" : "no clips") + "; it is skipped");
        return false;
    }
    const bool volumeOk = FixRange(group.volumeMin, group.volumeMax, 0.f, 1.f);
    const bool pitchOk = FixRange(group.pitchMin, group.pitchMax, 0.1f, 4.f);
    if (!volumeOk || !pitchOk) {
        Log::Error("[Audio] sound group \"" + group.name +
                   "\": a range's max is below its min; using the min");
    }
    auto& state = State();
    state.filled = true;
    // Copied out first because the group, name included, is moved in the same call.
    std::string name = group.name;
    state.groups.insert_or_assign(std::move(name), std::move(group));
    return true;
}

int SoundGroupPlayer::LoadGroups(std::string_view jsonText, std::string_view context) {
    // Set even if the text turns out bad, so the packaged groups do not appear later in its place.
    State().filled = true;
    const auto json = JsonText::Parse(jsonText);
    const Json* list = nullptr;
    if (json && json->is_object()) {
        if (const auto it = json->find("groups"); it != json->end()) {
            list = &*it;
        }
    }
    if (list == nullptr || !list->is_array()) {
        Log::Error("[Audio] " + std::string(context) +
                   ": expected {\"groups\": [...]}; no sound groups loaded");
        return 0;
    }
    const JsonPath root(context); // a path refers to its parent, so the root must outlive it
    const JsonPath at = root.Key("groups");
    int registered = 0;
    for (std::size_t i = 0; i < list->size(); ++i) {
        SoundGroup group;
        // A repeated name replaces the earlier group but still counts, so two entries with one
        // name return 2 and leave one group.
        if (JsonRead::Value((*list)[i], group, at.Index(i)) && Register(std::move(group))) {
            ++registered;
        }
    }
    return registered;
}

int SoundGroupPlayer::LoadGroupsAsset() {
    // Set before the read, so a missing file is tried once and not again on every Find.
    State().filled = true;
    const auto text = Resources::LoadText(kGroupsAsset);
    return text ? LoadGroups(*text, kGroupsAsset) : 0;
}

const SoundGroup* SoundGroupPlayer::Find(std::string_view name) {
    EnsureFilled();
    const auto& groups = State().groups;
    const auto it = groups.find(name);
    return it == groups.end() ? nullptr : &it->second;
}

bool SoundGroupPlayer::Play(std::string_view groupName, float volumeFactor) {
    const SoundGroup* group = Find(groupName);
    if (group == nullptr) {
        auto& reported = State().reportedUnknown;
        if (!reported.contains(groupName)) {
            reported.emplace(groupName);
            Log::Error("[Audio] unknown sound group \"" + std::string(groupName) + "\"; it plays nothing");
        }
        return false;
    }
    const auto count = static_cast<int>(group->clips.size());
    const auto& clip = group->clips[static_cast<std::size_t>(count > 1 ? Random::Cosmetic().Range(0, count) : 0)];
    // Drawn in the order clip, volume, pitch; swapping them would give different sounds from the
    // same random sequence.
    const auto draw = [](float min, float max) { return max > min ? Random::Cosmetic().Range(min, max) : min; };
    const float volume = draw(group->volumeMin, group->volumeMax);
    const float pitch = draw(group->pitchMin, group->pitchMax);
    // A factor of 0 or NaN does not stop the voice from starting, it only makes it silent. A drawn
    // volume of 0.8 with factor 0.5 plays at 0.4.
    const float factor = std::isnan(volumeFactor) ? 0.f : std::clamp(volumeFactor, 0.f, 1.f);
    return AudioSystem::PlayOneShot2D(clip, volume * factor, pitch);
}

// The record of reported names goes too, so an unknown group is logged again.
void SoundGroupPlayer::Clear() {
    State() = GroupsState{};
}

} // namespace stopgo::platform
