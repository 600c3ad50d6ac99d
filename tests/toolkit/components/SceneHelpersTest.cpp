/*
 * Checks on real game objects that DisableOnAwake switches its object off as it is added, and that
 * the debug components log the switches of theirs.
 */
#include "toolkit/components/DebugDisabled.h"
#include "toolkit/components/DebugEnabled.h"
#include "toolkit/components/DisableOnAwake.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo;
using platform::GameObject;

TEST(DisableOnAwake, DeactivatesItsObjectWhenCreated) {
    auto& object = GameObject::Create("hidden");
    object.AddComponent<toolkit::DisableOnAwake>();
    EXPECT_FALSE(object.ActiveSelf());
}

TEST(DebugEnabledAndDisabled, LogEachSwitchOfTheirObject) {
    std::vector<std::string> lines;
    platform::Log::SetSink([&](platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto& object = GameObject::Create("Panel");
    object.AddComponent<toolkit::DebugEnabled>();
    object.AddComponent<toolkit::DebugDisabled>();
    object.SetActive(false);
    object.SetActive(true);
    // The sink writes to a local vector, so it must go before the test returns.
    platform::Log::SetSink({});
    // The first line comes from adding DebugEnabled to an object that is already active.
    EXPECT_EQ(lines, (std::vector<std::string>{"Object Panel enabled", "Disabled object Panel",
                                               "Object Panel enabled"}));
}
