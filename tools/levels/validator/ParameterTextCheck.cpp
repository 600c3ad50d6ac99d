/*
 * Tries the parameter text of each obstacle and pick-up record on a newly built copy of the
 * record's template. Check walks the two record lists in turn, and WithTemplate finds, builds and
 * destroys the object around each trial, so no trial affects the next. Problems come back as text
 * lines, obstacles first; nothing is logged or stored here.
 */
#include "ParameterTextCheck.h"

#include "gameplay/levels/LevelDataLists.h"
#include "gameplay/obstacles/ObstacleGeneric.h"
#include "gameplay/pickups/PickupObject.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"

#include <algorithm>
#include <optional>

namespace stopgo::tools::levels {

namespace {
using gameplay::DataListKind;

// Counts the parts between semicolons: "1;2;3" gives 3, a trailing separator counts as one more
// value, and empty text gives 0 instead of 1.
std::size_t ValueCount(const std::string& text) {
    return text.empty() ? 0 : static_cast<std::size_t>(std::count(text.begin(), text.end(), ';')) + 1;
}

std::string Record(const std::string& source, const char* field, std::size_t index, const std::string& id) {
    return source + ": " + field + "[" + std::to_string(index) + "] (" + id + ")";
}

// The record's template, built for the check and destroyed after it; fn gets its component T.
template <class T, class F>
void WithTemplate(DataListKind kind, int id, F&& fn) {
    // fn is not called when the id has no template, the template can't be built or it lacks a T.
    // These cases return without a finding.
    const std::string* templateId = gameplay::LevelDataLists::TemplateAt(kind, id);
    if (!templateId) {
        return;
    }
    platform::GameObject* object = platform::Templates::Instantiate(*templateId);
    if (!object) {
        return;
    }
    if (T* component = object->GetComponent<T>()) {
        // The component lives only until the destroy below, so fn must not keep the reference.
        fn(*component, *templateId);
    }
    platform::SceneManager::DestroyImmediate(object);
}
} // namespace

std::vector<std::string> ParameterTextCheck::Check(const types::LevelData& level, const std::string& source) {
    std::vector<std::string> findings;
    for (std::size_t i = 0; i < level.obstacles.size(); ++i) {
        const auto& record = level.obstacles[i];
        // A record without text is treated like one with empty text, and is still given to
        // SetParams.
        const std::string text = record.obstacleParams.value_or(std::string());
        WithTemplate<gameplay::ObstacleGeneric>(
            DataListKind::Obstacles, record.id, [&](gameplay::ObstacleGeneric& obstacle, const std::string& id) {
                const std::string where = Record(source, "obstacles", i, id);
                // Counted from the template's own text before SetParams runs, because afterwards
                // GetParams could reflect the record's text instead.
                const std::size_t reads = ValueCount(obstacle.GetParams().value_or(std::string()));
                std::string problem;
                if (!obstacle.SetParams(text, &problem)) {
                    findings.push_back(where + ": parameter text \"" + text + "\": " + problem);
                } else if (ValueCount(text) > reads) {
                    // The text was accepted but is too long: "1;2;3" on a kind whose own text
                    // holds two values ends up here.
                    findings.push_back(where + ": parameter text \"" + text + "\" has " +
                                       std::to_string(ValueCount(text)) + " values; its kind reads " +
                                       std::to_string(reads));
                }
            });
    }
    for (std::size_t i = 0; i < level.pickUpObjects.size(); ++i) {
        const auto& record = level.pickUpObjects[i];
        const std::string text = record.objectParams.value_or(std::string());
        WithTemplate<gameplay::PickupObject>(
            DataListKind::PickUp, record.id, [&](gameplay::PickupObject& pickUp, const std::string& id) {
                const std::string where = Record(source, "pickUpObjects", i, id);
                std::string problem;
                // An empty optional from GetParams marks a pick-up that takes no text. This is
                // tested first, so that any text on it gets this message and not one from
                // SetParams.
                if (!pickUp.GetParams() && !text.empty()) {
                    findings.push_back(where + ": takes no parameter text, but has \"" + text + "\"");
                } else if (!pickUp.SetParams(text, &problem)) {
                    findings.push_back(where + ": parameter text " + text + ": " + problem);
                }
            });
    }
    return findings;
}

} // namespace stopgo::tools::levels
