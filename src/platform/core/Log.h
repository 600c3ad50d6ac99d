#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace stopgo::platform {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// The engine's log. Messages may carry colour mark-up (<color=red>..</color>, <b>..</b>) and a
// bracketed prefix ("[Update] ..."); the console sink strips the mark-up. The game switches the
// log off at scene start; `--verbose` (SetForceEnabled) keeps it on for developers.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    static void SetForceEnabled(bool force);

    // Replaces the console sink (tests capture lines); an empty sink restores the console.
    static void SetSink(Sink sink);

    // The message without colour, bold, italic and size mark-up.
    static std::string StripMarkup(std::string_view message);
};

} // namespace stopgo::platform
