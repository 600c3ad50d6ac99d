#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace stopgo::gameplay {

// Reads an obstacle's parameter text: values separated by ';', numbers in the invariant form ("0.5"),
// bools "True"/"False" in any case. Values are taken by position; values past those read are ignored.
// The first missing or bad value stops the reading: it and every later read fail, and Error() says
// which one it was, while the values read before it stand. A number that is not finite or exceeds
// kMaxMagnitude in size is a bad value.
class ObstacleParamsReader {
public:
    // No distance, time or speed of an obstacle comes near this; a larger number is damage.
    static constexpr float kMaxMagnitude = 100000.f;

    explicit ObstacleParamsReader(std::string_view text) : _text(text) {}

    // A null or empty text: the kind keeps its template's values.
    bool IsEmpty() const { return _text.empty(); }

    bool ReadFloat(float& out);
    bool ReadBool(bool& out);

    bool Failed() const { return _failed; }
    // "value 3 ("x") is not a number"; empty while nothing failed.
    const std::string& Error() const { return _error; }

private:
    bool Next(std::string_view& field, const char* expected);
    void Fail(std::string what);

    std::string_view _text;
    std::size_t _position = 0;
    int _index = 0; // values taken so far
    bool _failed = false;
    std::string _error;
};

} // namespace stopgo::gameplay
