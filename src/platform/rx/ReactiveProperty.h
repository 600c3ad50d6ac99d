#pragma once

#include "platform/rx/CallbackList.h"
#include "platform/rx/Subscription.h"

#include <cstddef>
#include <functional>
#include <utility>

namespace stopgo::platform {

// A value that tells its subscribers when it changes. A subscriber is called at once with the
// current value, then on every change; setting an equal value (operator==) is not a change.
template <class T> class ReactiveProperty {
public:
    using Callback = std::function<void(const T&)>;

    ReactiveProperty() = default;
    explicit ReactiveProperty(T initial) : _value(std::move(initial)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return _value; }

    void SetValue(T value) {
        if (_value == value) {
            return;
        }
        SetValueAndForceNotify(std::move(value));
    }

    // Notifies even when the value is equal (a "refresh" for views bound to it).
    void SetValueAndForceNotify(T value) {
        _value = std::move(value);
        // Delivers the stored value, not a copy: when a subscriber sets the property again, the ones
        // after it see the newest value last instead of a stale one.
        _changed.Invoke(_value);
    }

    // Calls fn with the current value before returning, then with each change.
    [[nodiscard]] Subscription Subscribe(Callback fn) {
        fn(_value);
        return _changed.Add(std::move(fn));
    }

    std::size_t SubscriberCount() const { return _changed.Count(); }

private:
    T _value{};
    CallbackList<const T&> _changed;
};

} // namespace stopgo::platform
