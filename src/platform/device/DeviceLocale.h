#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace stopgo::platform {

// The user's language and country, as the game asks for them ("de" and "DE").
struct DeviceLocale {
    std::string Language = "en"; // lower case, ISO 639
    std::string Country = "US";  // upper case, ISO 3166 (or a UN M.49 region such as "419"); may be empty

    // "de_DE", or just the language when there is no country.
    std::string Name() const;

    // Reads "de_DE.UTF-8", "pt-BR", "fr", "de_DE@euro"; nullopt for "C", "POSIX", "" or anything else.
    static std::optional<DeviceLocale> Parse(std::string_view text);
    // The first set of LC_ALL, LC_MESSAGES, LANG (the order POSIX gives them for messages), parsed;
    // en_US when it is unset or not a language ("C.UTF-8").
    static DeviceLocale FromEnvironment();

    bool operator==(const DeviceLocale&) const = default;
};

} // namespace stopgo::platform
