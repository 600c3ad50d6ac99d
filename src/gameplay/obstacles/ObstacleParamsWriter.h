#pragma once

#include <string>

namespace stopgo::gameplay {

// Writes an obstacle's parameter text: values joined by ';' without spaces, floats in their shortest
// invariant form ("0.5", "10"), bools as "True"/"False".
class ObstacleParamsWriter {
public:
    ObstacleParamsWriter& Add(float value);
    ObstacleParamsWriter& Add(bool value);
    const std::string& Text() const { return _text; }

private:
    void Separate();

    std::string _text;
    bool _first = true;
};

} // namespace stopgo::gameplay
