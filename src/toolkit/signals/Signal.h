#pragma once

#include "platform/rx/CallbackList.h"
#include "platform/rx/Subscription.h"
#include "toolkit/signals/NonAllocTriple.h"
#include "toolkit/signals/NonAllocTuple.h"
#include "toolkit/signals/Unit.h"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace stopgo::toolkit::SignalsFramework {

namespace detail {
template <class... T> struct PayloadOf;
template <> struct PayloadOf<> { using Type = Unit; };
template <class T> struct PayloadOf<T> { using Type = T; };
template <class T1, class T2> struct PayloadOf<T1, T2> { using Type = NonAllocTuple<T1, T2>; };
template <class T1, class T2, class T3> struct PayloadOf<T1, T2, T3> {
    using Type = NonAllocTriple<T1, T2, T3>;
};
} // namespace detail

// A typed event channel with zero to three payload values. Fire delivers synchronously, in
// subscription order, before it returns, and catches nothing. Subscribing, disposing and firing
// again from inside a callback are safe: a subscriber added during a Fire is first called by the
// next one, one disposed during a Fire is not called afterwards in it.
template <class... T> class Signal {
    static_assert(sizeof...(T) <= 3, "a signal carries zero to three payload values");

public:
    // Unit, T, NonAllocTuple<T1, T2> or NonAllocTriple<T1, T2, T3>.
    using Payload = typename detail::PayloadOf<T...>::Type;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Builds the payload from the values in argument order (moved in, so pass temporaries to avoid
    // copies) and hands the same payload to every subscriber.
    void Fire(T... values) {
        const Payload payload{std::move(values)...};
        _signalStream.Invoke(payload);
    }

    // fn takes the payload (`const NonAllocTuple<A, B>&`) or the values one by one (`A, B`; nothing
    // for a signal without values). The subscription ends when the returned handle is disposed.
    template <class F> [[nodiscard]] platform::Subscription Subscribe(F&& fn) {
        if constexpr (std::is_invocable_v<F&, const Payload&>) {
            return _signalStream.Add(std::forward<F>(fn));
        } else {
            static_assert(std::is_invocable_v<F&, const T&...>,
                          "a subscriber takes the payload or the signal's values");
            return _signalStream.Add([callback = std::forward<F>(fn)](const Payload& payload) mutable {
                Unpack(callback, payload);
            });
        }
    }

    std::size_t SubscriberCount() const { return _signalStream.Count(); }

    // Ends every subscription (class-level resets); outstanding handles become no-ops.
    void Clear() { _signalStream.Clear(); }

private:
    template <class F> static void Unpack(F& callback, const Payload& payload) {
        if constexpr (sizeof...(T) == 0) {
            callback();
        } else if constexpr (sizeof...(T) == 1) {
            callback(payload);
        } else if constexpr (sizeof...(T) == 2) {
            callback(payload.X1, payload.X2);
        } else {
            callback(payload.X1, payload.X2, payload.X3);
        }
    }

    platform::CallbackList<const Payload&> _signalStream;
};

} // namespace stopgo::toolkit::SignalsFramework
