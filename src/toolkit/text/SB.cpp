/*
 * Builds text in one shared string so that repeated formatting can reuse its memory. The AppendNew
 * overloads start a fresh text, Append extends it, and ToStringClear takes it out. All callers
 * share the buffer without a lock, so one text must be finished before another begins.
 */
#include "toolkit/text/SB.h"

#include "platform/core/NumberText.h"
#include "platform/core/StaticReset.h"

#include <charconv>

namespace stopgo::toolkit {

namespace {
std::string& Buffer() {
    static std::string buffer;
    static platform::StaticResetHook reset{[] { buffer.clear(); }};
    return buffer;
}

template <class Int> void AppendInteger(Int value) {
    // The longest 64-bit values take 20 characters, sign included, so the conversion always fits.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    Buffer().append(digits, result.ptr);
}
} // namespace

void SB::AppendNew(std::string_view text) {
    Clear();
    Append(text);
}

void SB::AppendNew(float value) {
    Clear();
    Append(value);
}

void SB::AppendNew(std::int64_t value) {
    Clear();
    AppendInteger(value);
}

void SB::Append(std::string_view text) {
    Buffer().append(text);
}

void SB::Append(float value) {
    Buffer().append(platform::NumberText::FormatFloat(value));
}

void SB::Append(std::uint64_t value) {
    AppendInteger(value);
}

std::string SB::ToStringClear() {
    std::string text = Buffer(); // a copy, so the buffer keeps its capacity for the next text
    Clear();
    return text;
}

void SB::Clear() {
    Buffer().clear();
}

const std::string& SB::GetString() {
    // This is the live buffer, so the next append or clear changes what the caller sees.
    return Buffer();
}

} // namespace stopgo::toolkit
