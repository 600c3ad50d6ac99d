/*
 * Loads clips by name on first request and shares them from one map. Get looks there first and
 * otherwise calls Load, whose result is stored even when null, so a failed name is not tried again
 * until Add replaces it or the map is cleared. Add puts in a clip that is already built, and
 * PreloadAll runs Get over the folder's files.
 */
#include "platform/audio/AudioClips.h"

#include "platform/audio/WavReader.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/StaticReset.h"

#include <filesystem>
#include <map>
#include <string>

namespace stopgo::platform {

namespace {
// A null entry is a name that failed, kept so it is reported once.
using ClipMap = std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>;

ClipMap& Clips() {
    static ClipMap clips;
    static StaticResetHook hook{[] { Clips().clear(); }};
    return clips;
}

std::string AssetPath(std::string_view name) {
    return std::string(AudioClips::kFolder) + "/" + std::string(name) + ".wav";
}

std::shared_ptr<const AudioClip> Load(std::string_view name) {
    const std::string path = AssetPath(name);
    if (name.empty() || !Resources::Exists(path)) {
        Log::Error("[Audio] unknown clip \"" + std::string(name) + "\" (no " + path + "); it plays nothing");
        return nullptr;
    }
    const auto bytes = Resources::LoadText(path);
    if (!bytes) {
        return nullptr; // Resources named the file
    }
    auto clip = WavReader::Decode(*bytes, name, path);
    return clip ? std::make_shared<const AudioClip>(std::move(*clip)) : nullptr;
}
} // namespace

std::shared_ptr<const AudioClip> AudioClips::Get(std::string_view name) {
    auto& clips = Clips();
    if (const auto it = clips.find(name); it != clips.end()) {
        return it->second;
    }
    return clips.emplace(std::string(name), Load(name)).first->second;
}

void AudioClips::Add(AudioClip clip) {
    // Copied out first because clip is moved from below. A clip that gets replaced lives on while
    // someone still holds its pointer.
    std::string name = clip.Name();
    Clips().insert_or_assign(std::move(name), std::make_shared<const AudioClip>(std::move(clip)));
}

int AudioClips::PreloadAll() {
    int loaded = 0;
    for (const auto& path : Resources::ListFolder(kFolder, ".wav")) {
        // The stem is the name Get expects, "jump" for jump.wav. Clips already in the map count
        // too; failed ones add 0.
        loaded += Get(std::filesystem::path(path).stem().string()) != nullptr ? 1 : 0;
    }
    return loaded;
}

void AudioClips::Clear() {
    Clips().clear();
}

} // namespace stopgo::platform
