/*
 * Holds the parts of the record reader that need no template: exact conversion of JSON numbers to
 * 64-bit integers, and the report of a mismatch. The templates narrow the converted number to the
 * field's type and call WrongType when that fails. Each report also raises a per-thread count that
 * callers can compare around a read.
 */
#include "platform/json/JsonRead.h"

#include "platform/core/Log.h"

#include <cmath>

namespace stopgo::platform {

namespace {
// 2^63 and 2^64 as doubles: the first values past the int64 and uint64 ranges.
constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kTwoTo64 = 18446744073709551616.0;

bool IsIntegral(double d) { return std::isfinite(d) && std::trunc(d) == d; }
} // namespace

// Unsigned is tested first because is_number_integer is true for unsigned values too; read as
// int64, 2^63 would come out negative.
std::optional<std::int64_t> JsonRead::ExactInt64(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        return std::in_range<std::int64_t>(u) ? std::optional<std::int64_t>(static_cast<std::int64_t>(u))
                                              : std::nullopt;
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // The upper bound is strict: 2^63 is a double but no int64, and casting it would be
        // undefined.
        if (IsIntegral(d) && d >= -kTwoTo63 && d < kTwoTo63) {
            return static_cast<std::int64_t>(d);
        }
    }
    return std::nullopt;
}

std::optional<std::uint64_t> JsonRead::ExactUInt64(const Json& value) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>();
    }
    if (value.is_number_integer()) {
        const auto i = value.get<std::int64_t>();
        return i >= 0 ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(i)) : std::nullopt;
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (IsIntegral(d) && d >= 0.0 && d < kTwoTo64) {
            return static_cast<std::uint64_t>(d);
        }
    }
    return std::nullopt;
}

namespace {
// Counts up and is not reset here, so only the difference between two readings means something.
thread_local std::uint64_t t_problems = 0;
} // namespace

std::uint64_t JsonRead::ProblemsSoFar() {
    return t_problems;
}

bool JsonRead::WrongType(const JsonPath& at, std::string_view expected, const Json& got) {
    ++t_problems;
    std::string where = at.ToString();
    std::string message = "[Json] ";
    message += where.empty() ? std::string("value") : where;
    message += ": expected ";
    message += expected;
    message += ", got ";
    message += got.is_number() ? "the number " + got.dump() : std::string(got.type_name());
    message += "; the value is left as it was";
    Log::Error(message);
    return false;
}

} // namespace stopgo::platform
