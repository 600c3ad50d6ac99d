/*
 * Turns script text into a list of actions sorted by frame and plays them around the engine's
 * steps. For each frame the caller runs BeforeStep, which queues touches and starts levels, then
 * the step, then AfterStep, which takes screenshots. Both read the list from _next, but only
 * AfterStep and EndRun move it. Problems gather as messages that name the script line, and EndRun
 * turns what is left into problems.
 */
#include "app/autoplay/ScriptRunner.h"

#include "app/autoplay/UiTouch.h"
#include "gameplay/flow/GameManager.h"
#include "platform/core/DurableFile.h"
#include "platform/core/NumberText.h"
#include "platform/input/Input.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace stopgo::app {

namespace {
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// The next space-separated word of s, removed from it.
std::string_view Word(std::string_view& s) {
    // Trimming first puts a word, if there is one, at index 0, so the result is empty only for
    // blank text. "30 tap A/B" gives "30" and leaves " tap A/B".
    s = Trim(s);
    const auto end = s.find_first_of(" \t");
    const std::string_view word = s.substr(0, end);
    s = end == std::string_view::npos ? std::string_view{} : s.substr(end);
    return word;
}
} // namespace

std::optional<ScriptRunner> ScriptRunner::Parse(std::string_view text, std::string& error) {
    ScriptRunner runner;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // One bad line refuses the whole script: the caller gets nullopt, and the actions read so
        // far are dropped with runner.
        auto fail = [&](const std::string& reason) {
            error = "line " + std::to_string(lineNumber) + ": " + reason;
            return std::nullopt;
        };
        const std::string_view frameText = Word(line);
        const auto frame = platform::NumberText::ParseInt64(frameText);
        if (!frame || *frame < 0) {
            return fail("the frame '" + std::string(frameText) + "' is not a whole number of 0 or more");
        }
        const std::string_view verb = Word(line);
        // Press only fills the slot here; an accepted verb sets the kind below, and any other verb
        // returns before the action is stored.
        Action action{*frame, Kind::Press, {}, lineNumber};
        if (verb == "press") {
            action.kind = Kind::Press;
        } else if (verb == "release") {
            action.kind = Kind::Release;
        } else if (verb == "play") {
            action.kind = Kind::Play;
        } else if (verb == "tap" || verb == "screenshot") {
            action.kind = verb == "tap" ? Kind::Tap : Kind::Screenshot;
            // A file name may hold spaces; a UI path is one word (object names here have none).
            action.argument = std::string(verb == "tap" ? Word(line) : Trim(line));
            // The screenshot name was copied, not cut, from line, so line is emptied here or the
            // leftover check below would refuse it. A tap keeps its rest: "30 tap A/B now" fails
            // on "now".
            line = verb == "tap" ? line : std::string_view{};
            if (action.argument.empty()) {
                return fail(std::string(verb) + (verb == "tap" ? " needs a UI path" : " needs a file"));
            }
        } else if (verb.empty()) {
            return fail("an action is missing after the frame (press, release, tap, play or screenshot)");
        } else {
            return fail("unknown action '" + std::string(verb) +
                        "' (press, release, tap, play or screenshot)");
        }
        if (!Trim(line).empty()) {
            return fail("unexpected text '" + std::string(Trim(line)) + "' after the action");
        }
        runner._actions.push_back(std::move(action));
    }
    // The sort must be stable: a press and a release on the same frame have to stay in file order.
    std::stable_sort(runner._actions.begin(), runner._actions.end(),
                     [](const Action& a, const Action& b) { return a.frame < b.frame; });
    return runner;
}

std::optional<ScriptRunner> ScriptRunner::Load(const std::filesystem::path& file, std::string& error) {
    // A script is a short text file: a FIFO, a device or a folder is refused, not waited on.
    constexpr std::size_t kMaxScriptBytes = 4u << 20;
    std::string problem;
    const auto text = platform::DurableFile::Read(file, kMaxScriptBytes, &problem);
    if (!text) {
        error = "cannot read " + file.string() + ": " + problem;
        return std::nullopt;
    }
    auto runner = Parse(*text, error);
    if (!runner) {
        error = file.string() + ": " + error;
    }
    return runner;
}

void ScriptRunner::Fail(const Action& action, const std::string& reason) {
    // The count outlives TakeMessages, which empties only the messages.
    ++_failed;
    _messages.push_back("line " + std::to_string(action.line) + ": " + reason);
}

void ScriptRunner::BeforeStep(std::int64_t frame, glm::vec2 pointer) {
    // Walks with its own index and leaves _next alone, so AfterStep can still find this frame's
    // screenshots. A second call for the same frame would therefore play its touches again.
    for (std::size_t i = _next; i < _actions.size() && _actions[i].frame <= frame; ++i) {
        const Action& action = _actions[i];
        if (action.frame < frame) {
            continue; // a frame the runner never stepped
        }
        switch (action.kind) {
        case Kind::Press:
            platform::Input::QueuePointerDown(pointer);
            break;
        case Kind::Release:
            platform::Input::QueuePointerUp(pointer);
            break;
        case Kind::Tap:
            if (!UiTouch::Tap(action.argument)) {
                Fail(action, "nothing to tap at \"" + action.argument + "\"");
            }
            break;
        case Kind::Play: {
            gameplay::GameManager* manager = gameplay::GameManager::Instance();
            if (!manager || !manager->Play()) {
                Fail(action, "play: no level stands at its start");
            }
            break;
        }
        case Kind::Screenshot:
            break;
        }
    }
}

void ScriptRunner::AfterStep(std::int64_t frame, const ScreenshotFn& screenshot) {
    while (_next < _actions.size() && _actions[_next].frame <= frame) {
        // Steps past the action whatever its kind, which is also how touches already played by
        // BeforeStep leave the queue.
        const Action& action = _actions[_next++];
        if (action.kind != Kind::Screenshot || action.frame != frame) {
            continue;
        }
        if (!screenshot) {
            // Added straight to the messages, not through Fail, so a run without a window does not
            // count it as a problem.
            _messages.push_back("line " + std::to_string(action.line) + ": no window, screenshot " +
                                action.argument + " skipped");
        } else if (!screenshot(action.argument)) {
            Fail(action, "screenshot " + action.argument + " could not be written");
        }
    }
}

void ScriptRunner::EndRun() {
    // Leaves _next at the end, so Finished() holds afterwards and a second call adds nothing.
    for (; _next < _actions.size(); ++_next) {
        Fail(_actions[_next], "frame " + std::to_string(_actions[_next].frame) + " was never reached");
    }
}

} // namespace stopgo::app
