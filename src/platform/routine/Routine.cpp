/*
 * Recycles coroutine frames through free lists and passes control between nested routines.
 * Awaiting a child links it to its parent and jumps into it; when the child ends, its final
 * awaiter jumps back. Meanwhile the shared root's leaf follows the innermost routine, whose wait
 * the scheduler polls.
 */
#include "platform/routine/Routine.h"

#include "platform/routine/RoutineRoot.h"

#include <array>
#include <new>

namespace stopgo::platform {

namespace detail {
namespace {
// Size-classed free lists: a freed frame stores the next free frame in its first bytes.
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32; // frames up to 2 KiB are pooled

struct FreeBlock {
    FreeBlock* next;
};

std::array<FreeBlock*, kClasses>& FreeLists() {
    static std::array<FreeBlock*, kClasses> lists{};
    return lists;
}

// Rounds up: 65 bytes gives class 2, a 128-byte block; 1984 bytes gives 31, the last pooled class.
std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }
} // namespace

void* AllocateRoutineFrame(std::size_t size) {
    const std::size_t cls = ClassOf(size);
    if (cls >= kClasses) {
        return ::operator new(size);
    }
    auto& head = FreeLists()[cls];
    if (head) {
        FreeBlock* block = head;
        head = block->next;
        return block;
    }
    // Takes the full class size, so any later frame of this class fits the reused block.
    return ::operator new(cls * kGranule);
}

void FreeRoutineFrame(void* frame, std::size_t size) {
    const std::size_t cls = ClassOf(size);
    if (cls >= kClasses) {
        ::operator delete(frame);
        return;
    }
    auto* block = static_cast<FreeBlock*>(frame);
    block->next = FreeLists()[cls];
    FreeLists()[cls] = block;
}

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    auto& promise = h.promise();
    promise.wait = kind;
    promise.remaining = seconds;
    promise.until = std::move(until);
    if (promise.root) {
        promise.root->leaf = h;
    }
}
} // namespace detail

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& promise = h.promise();
    if (promise.continuation) {
        if (promise.root) {
            promise.root->leaf = promise.continuation;
        }
        return promise.continuation;
    }
    // Only marks the end: the frame stays suspended so the scheduler can read its error before
    // destroying it.
    if (promise.root) {
        promise.root->done = true;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    auto& parentPromise = parent.promise();
    auto& childPromise = child.promise();
    // Set before the child runs, since its own waits update the leaf through this root.
    childPromise.root = parentPromise.root;
    childPromise.continuation = parent;
    parentPromise.wait = RoutineWait::Child;
    if (parentPromise.root) {
        parentPromise.root->leaf = child;
    }
    return child;
}

void Routine::ChildAwaiter::await_resume() {
    // Rethrows inside the parent, which may catch it; otherwise it becomes the parent's own stored
    // error.
    if (child && child.promise().error) {
        std::rethrow_exception(child.promise().error);
    }
}

} // namespace stopgo::platform
