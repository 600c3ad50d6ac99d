#include "gameplay/actors/MovingActorParams.h"

#include "platform/json/JsonRecord.h"
#include "platform/json/JsonText.h"

namespace stopgo::gameplay {

std::optional<MovingActorParams>
MovingActorParams::Parse(std::string_view text, const MovingActorParams& current, std::string* problem) {
    const auto parsed = platform::JsonText::Parse(text);
    if (!parsed || !parsed->is_object()) {
        if (problem != nullptr) {
            *problem = "the moving-actor text is not a JSON object";
        }
        return std::nullopt;
    }
    MovingActorParams params = current;
    platform::JsonRecord::FromJson(*parsed, params, "moving actor");
    return params;
}

std::string MovingActorParams::ToText() const {
    return platform::JsonRecord::Write(*this);
}

std::optional<std::string> MovingActorParams::Problem() const {
    if (Path.empty()) {
        return std::string("the path has no point");
    }
    if (!(MoveSpeed > 0.f)) {
        return std::string("MoveSpeed is not above 0");
    }
    return std::nullopt;
}

} // namespace stopgo::gameplay
