#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

#include <gtest/gtest.h>

namespace {
// Each test starts from blank class-level state, as a fresh process would.
class ResetStaticState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { stopgo::platform::StaticReset::ResetAll(); }
    void OnTestEnd(const testing::TestInfo&) override { stopgo::platform::StaticReset::ResetAll(); }
};
} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetStaticState);
    return RUN_ALL_TESTS();
}
