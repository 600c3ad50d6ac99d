#pragma once

#include "frame/records/PlayerData.h"

#include <optional>
#include <string>
#include <string_view>

namespace stopgo::frame {

// The saved record as the text both copies hold: compact JSON, keys in field order.
class PlayerDataText {
public:
    static std::string Write(const Data::Progress::PlayerData& record);
    // The record, or nullopt (with an error line naming source) when the text is not a JSON object.
    // Inside an object the read is lenient: a missing or mistyped field keeps its default, and a
    // counter out of its range is brought into it (PlayerDataRanges).
    static std::optional<Data::Progress::PlayerData> Read(std::string_view text, std::string_view source);
};

} // namespace stopgo::frame
