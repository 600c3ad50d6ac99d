#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stopgo::app {

// Replays a file of touches, one action a line: `<frame> press`, `<frame> release` or
// `<frame> screenshot <file>`; frames count from 0, the first frame the runner steps; blank lines and
// lines starting with '#' are skipped. Presses and releases go in as synthetic pointer events at the
// screen centre before that frame's step; a screenshot is taken after it.
class ScriptRunner {
public:
    enum class Kind { Press, Release, Screenshot };
    struct Action {
        std::int64_t frame = 0;
        Kind kind = Kind::Press;
        std::string file; // screenshot only
    };
    // Writes the last drawn frame to a PNG; false when it could not.
    using ScreenshotFn = std::function<bool(const std::filesystem::path&)>;

    // The script in text; nullopt, with "line <n>: <reason>" in error, for a malformed line.
    static std::optional<ScriptRunner> Parse(std::string_view text, std::string& error);
    static std::optional<ScriptRunner> Load(const std::filesystem::path& file, std::string& error);

    // Before Engine::Step of the given frame: queues its presses and releases at position.
    void BeforeStep(std::int64_t frame, float x, float y);
    // After the step: takes its screenshots; returns how many failed.
    int AfterStep(std::int64_t frame, const ScreenshotFn& screenshot);
    // Every action has been played.
    bool Finished() const { return _next >= _actions.size(); }
    const std::vector<Action>& Actions() const { return _actions; }

private:
    std::vector<Action> _actions; // in frame order, file order within a frame
    std::size_t _next = 0;
};

} // namespace stopgo::app
