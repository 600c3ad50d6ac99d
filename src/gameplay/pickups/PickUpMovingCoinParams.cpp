/*
 * Converts moving-coin settings between JSON text and a record, and checks whether the record
 * describes a coin that can move. Parse itself does not call Problem, so a caller that needs
 * usable values has to run that check on the result.
 */
#include "gameplay/pickups/PickUpMovingCoinParams.h"

#include "platform/json/JsonRecord.h"
#include "platform/json/JsonText.h"

namespace stopgo::gameplay {

std::optional<PickUpMovingCoinParams> PickUpMovingCoinParams::Parse(std::string_view text,
                                                                    const PickUpMovingCoinParams& current,
                                                                    std::string* problem) {
    const auto parsed = platform::JsonText::Parse(text);
    if (!parsed || !parsed->is_object()) {
        if (problem != nullptr) {
            *problem = "the moving-coin text is not a JSON object";
        }
        return std::nullopt;
    }
    PickUpMovingCoinParams params = current;
    platform::JsonRecord::FromJson(*parsed, params, "moving coin");
    return params;
}

std::string PickUpMovingCoinParams::ToText() const {
    return platform::JsonRecord::Write(*this);
}

std::optional<std::string> PickUpMovingCoinParams::Problem() const {
    if (StartPoint < 1 || StartPoint > 3) {
        return "StartPoint " + std::to_string(StartPoint) + " is not 1, 2 or 3";
    }
    const PointData* points[] = {&Point1, &Point2, &Point3};
    for (int i = 0; i < 3; ++i) {
        // i counts from 0 and StartPoint from 1, so with StartPoint 2 the start is i = 1. Its move
        // time is checked even when it is disabled.
        const bool onPath = points[i]->Enabled || i + 1 == StartPoint;
        // Written as a negated comparison so that NaN is reported too; a test for <= 0 would let
        // it through.
        if (onPath && !(points[i]->MoveToNextTime > 0.f)) {
            return "Point" + std::to_string(i + 1) + ".MoveToNextTime is not above 0";
        }
    }
    return std::nullopt;
}

} // namespace stopgo::gameplay
