#include "frame/records/DailyMissionInstanceData.h"

#include "frame/staticdata/DailyMissionConfig.h"
#include "platform/core/Log.h"
#include "platform/core/Clock.h"
#include "platform/core/NumberText.h"
#include "platform/core/StaticReset.h"

#include <array>
#include <cstdint>

namespace stopgo::frame::Data::Progress {

namespace {
std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// A version-4 GUID as 32 lower-case hex digits without separators. Its bits come from a generator of
// its own, seeded by the game's clock: issuing a set (at any moment the mission day turns) must not
// move the game's random stream, or every later gameplay draw would depend on the calendar; the
// clock still makes a run started with a given "now" repeat its ids.
struct IdSource {
    std::uint64_t state = 0;
    bool seeded = false;
};

IdSource& Ids() {
    static IdSource ids;
    static platform::StaticResetHook hook{[] { ids = IdSource{}; }};
    return ids;
}

std::string NewGuidText() {
    auto& ids = Ids();
    if (!ids.seeded) {
        ids.state = static_cast<std::uint64_t>(platform::Clock::UtcNowSeconds()) * 0xD1B54A32D192ED03ull;
        ids.seeded = true;
    }
    std::uint64_t high = SplitMix(ids.state);
    std::uint64_t low = SplitMix(ids.state);
    high = (high & ~0xF000ull) | 0x4000ull;               // version 4
    low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48); // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(32, '0');
    for (int i = 0; i < 16; ++i) {
        text[static_cast<std::size_t>(15 - i)] = kHex[(high >> (4 * i)) & 0xF];
        text[static_cast<std::size_t>(31 - i)] = kHex[(low >> (4 * i)) & 0xF];
    }
    return text;
}

// The composite format of the mission texts: "{0}" and "{1}" (an alignment or format after the index
// is ignored), "{{" and "}}" for braces. nullopt when the text is malformed or names a missing argument.
std::optional<std::string> FormatText(std::string_view format, const std::array<std::string, 2>& args) {
    std::string out;
    out.reserve(format.size() + 8);
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const std::size_t close = format.find('}', i);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        std::string_view item = format.substr(i + 1, close - i - 1);
        item = item.substr(0, item.find_first_of(",:"));
        const auto index = platform::NumberText::ParseInt(item);
        if (!index || *index < 0 || static_cast<std::size_t>(*index) >= args.size()) {
            return std::nullopt;
        }
        out += args[static_cast<std::size_t>(*index)];
        i = close;
    }
    return out;
}
} // namespace

DailyMissionInstanceData DailyMissionInstanceData::Create(const DailyMissionConfig& config) {
    DailyMissionInstanceData instance;
    instance.InstanceId = NewGuidText();
    instance.MissionId = config.MissionId;
    instance.MissionType = config.MissionType;
    instance.Rarity = config.Rarity;
    instance.Target = config.Target;
    instance.RewardSoft = config.RewardSoft;
    instance.Description = config.Description;
    return instance;
}

std::string DailyMissionInstanceData::GetDescription(std::optional<std::string_view> rarityText) const {
    const std::array<std::string, 2> args{
        platform::NumberText::FormatInt(Target),
        std::string(rarityText ? *rarityText : types::NameOf(Rarity)),
    };
    if (auto text = FormatText(Description, args)) {
        return *text;
    }
    platform::Log::Error("[DailyMissions] mission " + MissionId + ": malformed description text \"" +
                         Description + "\"");
    return Description;
}

} // namespace stopgo::frame::Data::Progress
