/*
 * Keeps one process-wide service pointer, not owned, behind Current(); the first use also creates
 * the hook that sets it back to null on a static reset.
 */
#include "frame/runtime/DebugOptionsRuntimeData.h"

#include "platform/core/StaticReset.h"

namespace stopgo::frame {

namespace {
IDebugOptionsGameService*& Current() {
    static IDebugOptionsGameService* service = nullptr;
    static platform::StaticResetHook reset{[] { Current() = nullptr; }};
    return service;
}
} // namespace

IDebugOptionsGameService* DebugOptionsRuntimeData::GameService() {
    return Current();
}
void DebugOptionsRuntimeData::SetGameService(IDebugOptionsGameService* service) {
    Current() = service;
}

} // namespace stopgo::frame
