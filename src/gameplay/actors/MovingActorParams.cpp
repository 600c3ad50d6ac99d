/*
 * Reads and writes the moving actor's parameter text through the JSON record layer, and checks
 * separately whether the values can drive a walk.
 */
#include "gameplay/actors/MovingActorParams.h"

#include "platform/json/JsonRecord.h"

namespace stopgo::gameplay {

std::optional<MovingActorParams> MovingActorParams::Parse(std::string_view text, const MovingActorParams& current, std::string* problem) {
    return platform::JsonRecord::ReadOver(text, current, "moving-actor", problem);
}

std::string MovingActorParams::ToText() const {
    return platform::JsonRecord::Write(*this);
}

std::optional<std::string> MovingActorParams::Problem() const {
    if (Path.empty()) {
        return std::string("the path has no point");
    }
    // Negated so that NaN fails too; an empty path is reported first.
    if (!(MoveSpeed > 0.f)) {
        return std::string("MoveSpeed is not above 0");
    }
    return std::nullopt;
}

} // namespace stopgo::gameplay
