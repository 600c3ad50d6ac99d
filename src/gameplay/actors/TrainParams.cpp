#include "gameplay/actors/TrainParams.h"

#include "platform/json/JsonRecord.h"
#include "platform/json/JsonText.h"

namespace stopgo::gameplay {

std::optional<TrainParams> TrainParams::Parse(std::string_view text, const TrainParams& current,
                                              std::string* problem) {
    const auto parsed = platform::JsonText::Parse(text);
    if (!parsed || !parsed->is_object()) {
        if (problem != nullptr) {
            *problem = "the train text is not a JSON object";
        }
        return std::nullopt;
    }
    TrainParams params = current;
    platform::JsonRecord::FromJson(*parsed, params, "train");
    return params;
}

std::string TrainParams::ToText() const {
    return platform::JsonRecord::Write(*this);
}

std::optional<std::string> TrainParams::Problem() const {
    if (!(MoveSpeed > 0.f)) {
        return std::string("MoveSpeed is not above 0");
    }
    return std::nullopt;
}

} // namespace stopgo::gameplay
