/*
 * Walks the text with one cursor: Next cuts out a field, the typed reads convert it, and Fail
 * latches the error. Because a failure sticks, callers can chain reads and check Failed() once at
 * the end.
 */
#include "gameplay/obstacles/ObstacleParamsReader.h"

#include "platform/core/NumberText.h"

#include <cmath>

namespace stopgo::gameplay {

namespace {
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}
} // namespace

bool ObstacleParamsReader::Next(std::string_view& field, const char* expected) {
    if (_failed) {
        return false;
    }
    ++_index;
    // The cursor may equal the size: in "5;" it stands at 2 after the first value, so the second
    // is present but empty. In "5" it also stands at 2, past the size of 1, so the second is
    // missing.
    if (_position > _text.size()) {
        Fail("value " + std::to_string(_index) + " (" + expected + ") is missing");
        return false;
    }
    const std::size_t end = _text.find(';', _position);
    const std::size_t stop = end == std::string_view::npos ? _text.size() : end;
    // A view into the caller's text, which must outlive the reader.
    field = _text.substr(_position, stop - _position);
    _position = stop + 1; // past the end once the last value is taken
    return true;
}

bool ObstacleParamsReader::ReadFloat(float& out) {
    std::string_view field;
    if (!Next(field, "a number")) {
        return false;
    }
    const auto value = platform::NumberText::ParseFloat(field);
    if (!value) {
        Fail("value " + std::to_string(_index) + " (\"" + std::string(field) + "\") is not a number");
        return false;
    }
    // Negative values pass, and so does exactly kMaxMagnitude.
    if (!std::isfinite(*value) || std::fabs(*value) > kMaxMagnitude) {
        Fail("value " + std::to_string(_index) + " (\"" + std::string(field) + "\") is out of range");
        return false;
    }
    // Written only after every check, so a failed read leaves the caller's value untouched.
    out = *value;
    return true;
}

bool ObstacleParamsReader::ReadBool(bool& out) {
    std::string_view field;
    if (!Next(field, "True or False")) {
        return false;
    }
    if (EqualsIgnoreCase(field, "true")) {
        out = true;
    } else if (EqualsIgnoreCase(field, "false")) {
        out = false;
    } else {
        Fail("value " + std::to_string(_index) + " (\"" + std::string(field) + "\") is not True or False");
        return false;
    }
    return true;
}

void ObstacleParamsReader::Fail(std::string what) {
    _failed = true;
    _error = std::move(what);
}

} // namespace stopgo::gameplay
