#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace stopgo::consent {

// Country codes as the consent package compares them: trimmed and lower-cased.
class CountryList {
public:
    // A comma-separated text as codes; empty entries are left out.
    static std::vector<std::string> Split(std::string_view text);
    static std::string Normalized(std::string_view code);
    static std::string_view Trim(std::string_view text);
};

} // namespace stopgo::consent
