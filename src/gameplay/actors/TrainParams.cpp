/*
 * Reads and writes the train's parameter text through the JSON record layer; Problem is a separate
 * check on the values.
 */
#include "gameplay/actors/TrainParams.h"

#include "platform/json/JsonRecord.h"

namespace stopgo::gameplay {

std::optional<TrainParams> TrainParams::Parse(std::string_view text, const TrainParams& current, std::string* problem) {
    return platform::JsonRecord::ReadOver(text, current, "train", problem);
}

std::string TrainParams::ToText() const {
    return platform::JsonRecord::Write(*this);
}

std::optional<std::string> TrainParams::Problem() const {
    // The negated comparison rejects NaN as well as 0 and below.
    if (!(MoveSpeed > 0.f)) {
        return std::string("MoveSpeed is not above 0");
    }
    return std::nullopt;
}

} // namespace stopgo::gameplay
