#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stopgo::app {

// Replays a file of scripted actions, one a line, `<frame> <action>`:
//     <frame> press | release     the finger down or up at the runner's pointer position
//     <frame> tap <ui path>       a press and release at a UI element's centre (see UiTouch)
//     <frame> play                starts the level as the lobby's Play button does (GameManager::Play)
//     <frame> screenshot <file>   writes that frame, once drawn, to a PNG
// Frames count from 0, the first frame the runner steps; blank lines and lines starting with '#' are
// skipped. Touches go in before that frame's step, screenshots are taken after it. What fails while
// playing (a path that matches nothing, a level that cannot start, a screenshot not written) is kept
// as a problem naming the script line.
class ScriptRunner {
public:
    enum class Kind { Press, Release, Tap, Play, Screenshot };
    struct Action {
        std::int64_t frame = 0;
        Kind kind = Kind::Press;
        std::string argument; // the UI path of a tap, the file of a screenshot
        int line = 0;         // in the script, from 1
    };
    // Writes the last drawn frame to a PNG; false when it could not. An empty function means there is
    // no window: screenshots are skipped, with a note.
    using ScreenshotFn = std::function<bool(const std::filesystem::path&)>;

    // The script in text; nullopt, with "line <n>: <reason>" in error, for a malformed line.
    static std::optional<ScriptRunner> Parse(std::string_view text, std::string& error);
    static std::optional<ScriptRunner> Load(const std::filesystem::path& file, std::string& error);

    // Before Engine::Step of the given frame: queues its touches (presses and releases at pointer)
    // and starts the level for `play`.
    void BeforeStep(std::int64_t frame, glm::vec2 pointer);
    // After the step: takes its screenshots.
    void AfterStep(std::int64_t frame, const ScreenshotFn& screenshot);
    // Every action has been played.
    bool Finished() const { return _next >= _actions.size(); }
    // The run has ended: actions on frames it never reached are problems.
    void EndRun();
    const std::vector<Action>& Actions() const { return _actions; }

    // Problems and notes since the last call, "line <n>: ..." each; Failed() counts the problems.
    std::vector<std::string> TakeMessages() { return std::exchange(_messages, {}); }
    int Failed() const { return _failed; }

private:
    void Fail(const Action& action, const std::string& reason);

    std::vector<Action> _actions; // in frame order, file order within a frame
    std::size_t _next = 0;        // the first action AfterStep has not passed
    std::vector<std::string> _messages;
    int _failed = 0;
};

} // namespace stopgo::app
