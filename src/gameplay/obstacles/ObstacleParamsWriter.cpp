/*
 * Appends values in call order, which must match the order the kind's SetParams reads them:
 * Add(0.5f).Add(true) gives "0.5;True".
 */
#include "gameplay/obstacles/ObstacleParamsWriter.h"

#include "platform/core/NumberText.h"

namespace stopgo::gameplay {

void ObstacleParamsWriter::Separate() {
    if (!_first) {
        _text += ';';
    }
    _first = false;
}

ObstacleParamsWriter& ObstacleParamsWriter::Add(float value) {
    Separate();
    _text += platform::NumberText::FormatFloat(value);
    return *this;
}

ObstacleParamsWriter& ObstacleParamsWriter::Add(bool value) {
    Separate();
    _text += value ? "True" : "False";
    return *this;
}

} // namespace stopgo::gameplay
