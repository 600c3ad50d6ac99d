#include "gameplay/levels/LevelDataReader.h"

#include "platform/core/Log.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/JsonText.h"

namespace stopgo::gameplay {

std::optional<types::LevelData> LevelDataReader::Read(std::string_view text, std::string_view source) {
    const auto parsed = platform::JsonText::Parse(text);
    if (!parsed || !parsed->is_object()) {
        platform::Log::Error("[LevelFile] " + std::string(source) +
                             (parsed ? ": not a JSON object" : ": not valid JSON") +
                             "; the level is not built");
        return std::nullopt;
    }
    types::LevelData level;
    platform::JsonRecord::FromJson(*parsed, level, source);
    return level;
}

std::string LevelDataReader::Write(const types::LevelData& level) {
    return platform::JsonRecord::Write(level);
}

} // namespace stopgo::gameplay
