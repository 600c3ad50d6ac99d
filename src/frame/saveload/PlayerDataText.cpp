/*
 * Converts the record to and from JSON text for both the local and the cloud copy, so the two
 * share one format and one set of checks.
 */
#include "frame/saveload/PlayerDataText.h"

#include "frame/records/PlayerDataRanges.h"
#include "platform/core/Log.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/JsonText.h"

namespace stopgo::frame {

std::string PlayerDataText::Write(const Data::Progress::PlayerData& record) {
    return platform::JsonRecord::Write(record);
}

std::optional<Data::Progress::PlayerData> PlayerDataText::Read(std::string_view text,
                                                               std::string_view source) {
    const auto json = platform::JsonText::Parse(text);
    // An array such as [] is refused, while {} passes and yields defaults; callers must judge for
    // themselves whether such a record counts.
    if (!json || !json->is_object()) {
        platform::Log::Error("[SaveLoad] " + std::string(source) + " is not a saved record (" +
                             std::to_string(text.size()) + " bytes)");
        return std::nullopt;
    }
    Data::Progress::PlayerData record;
    platform::JsonRecord::FromJson(*json, record, source);
    // Clamping comes last because it works on the values just read from the text.
    Data::Progress::PlayerDataRanges::Clamp(record, source);
    return record;
}

} // namespace stopgo::frame
