#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace stopgo::platform {

class RoutineRunner;
struct RoutineRoot;

// What a suspended routine waits for before the scheduler resumes it.
enum class RoutineWait : std::uint8_t { NextFrame, ScaledSeconds, RealSeconds, Until, Child };

namespace detail {
void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* frame, std::size_t size);
} // namespace detail

// A timed sequence written as a C++20 coroutine: `co_await NextFrame{}`, `co_await Seconds{t}`,
// `co_await RealSeconds{t}`, `co_await Until{pred}`, or `co_await OtherRoutine(...)` to run a child
// to its end. Started through a RoutineRunner; takes its arguments by value (never a capturing lambda
// as the coroutine itself). Frames come from a pool, so starting routines in steady state does not allocate.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineRoot* root = nullptr;
        std::coroutine_handle<promise_type> continuation;
        RoutineWait wait = RoutineWait::NextFrame;
        float remaining = 0.f;
        std::function<bool()> until;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        static void* operator new(std::size_t size) { return detail::AllocateRoutineFrame(size); }
        static void operator delete(void* frame, std::size_t size) { detail::FreeRoutineFrame(frame, size); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    Handle Release() { return std::exchange(_handle, nullptr); }

    // Awaiting a routine runs it as a child at once; the parent resumes when it ends.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
    };
    ChildAwaiter operator co_await() & noexcept { return ChildAwaiter{_handle}; }
    ChildAwaiter operator co_await() && noexcept { return ChildAwaiter{_handle}; }

private:
    void Reset() {
        if (_handle) {
            _handle.destroy();
            _handle = nullptr;
        }
    }
    Handle _handle;
};

namespace detail {
// Parks the awaiting routine with a wait kind; the scheduler resumes it when the wait is over.
struct WaitAwaiter {
    RoutineWait kind;
    float seconds = 0.f;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
} // namespace detail

// Resumes on the next frame.
struct NextFrame {
    detail::WaitAwaiter operator co_await() const noexcept { return {RoutineWait::NextFrame, 0.f, {}}; }
};
// Resumes once this much scaled time has passed (counted from the next frame on).
struct Seconds {
    float value;
    detail::WaitAwaiter operator co_await() const noexcept { return {RoutineWait::ScaledSeconds, value, {}}; }
};
// Resumes once this much unscaled (real) time has passed; keeps counting while the time scale is 0.
struct RealSeconds {
    float value;
    detail::WaitAwaiter operator co_await() const noexcept { return {RoutineWait::RealSeconds, value, {}}; }
};
// Resumes on the first later frame on which the predicate holds.
struct Until {
    std::function<bool()> predicate;
    detail::WaitAwaiter operator co_await() && noexcept {
        return {RoutineWait::Until, 0.f, std::move(predicate)};
    }
};

} // namespace stopgo::platform
