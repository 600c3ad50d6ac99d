#include "app/autoplay/ScriptRunner.h"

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
        auto fail = [&](const std::string& reason) {
            error = "line " + std::to_string(lineNumber) + ": " + reason;
            return std::nullopt;
        };
        const auto frame = platform::NumberText::ParseInt64(Word(line));
        if (!frame || *frame < 0) {
            return fail("the frame is not a number of 0 or more");
        }
        const std::string_view verb = Word(line);
        Action action{*frame, Kind::Press, {}};
        if (verb == "press") {
            action.kind = Kind::Press;
        } else if (verb == "release") {
            action.kind = Kind::Release;
        } else if (verb == "screenshot") {
            action.kind = Kind::Screenshot;
            action.file = std::string(Trim(line));
            line = {};
            if (action.file.empty()) {
                return fail("screenshot needs a file");
            }
        } else {
            return fail("unknown action '" + std::string(verb) + "' (press, release or screenshot)");
        }
        if (!Trim(line).empty()) {
            return fail("unexpected text after the action");
        }
        runner._actions.push_back(std::move(action));
    }
    std::stable_sort(runner._actions.begin(), runner._actions.end(),
                     [](const Action& a, const Action& b) { return a.frame < b.frame; });
    return runner;
}

std::optional<ScriptRunner> ScriptRunner::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto runner = Parse(text.str(), error);
    if (!runner) {
        error = file.string() + ": " + error;
    }
    return runner;
}

void ScriptRunner::BeforeStep(std::int64_t frame, float x, float y) {
    for (std::size_t i = _next; i < _actions.size() && _actions[i].frame <= frame; ++i) {
        if (_actions[i].frame < frame) {
            continue;
        }
        if (_actions[i].kind == Kind::Press) {
            platform::Input::QueuePointerDown({x, y});
        } else if (_actions[i].kind == Kind::Release) {
            platform::Input::QueuePointerUp({x, y});
        }
    }
}

int ScriptRunner::AfterStep(std::int64_t frame, const ScreenshotFn& screenshot) {
    int failed = 0;
    while (_next < _actions.size() && _actions[_next].frame <= frame) {
        const Action& action = _actions[_next++];
        if (action.kind == Kind::Screenshot && action.frame == frame &&
            !(screenshot && screenshot(action.file))) {
            ++failed;
        }
    }
    return failed;
}

} // namespace stopgo::app
