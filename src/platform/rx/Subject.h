#pragma once

#include "platform/rx/CallbackList.h"
#include "platform/rx/Subscription.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

namespace stopgo::platform {

// A hot stream that pushes values to its subscribers, synchronously and in subscription order, with
// the re-entrancy rules of CallbackList. After OnCompleted every subscriber has been told once and
// the subject is silent: later OnNext calls are ignored, later subscribers are told at once.
template <class... T> class Subject {
public:
    using OnNextFn = std::function<void(const T&...)>;
    using OnCompletedFn = std::function<void()>;

    Subject() : _list(std::make_unique<List>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    // Subscribes to values and, optionally, to completion. On a completed subject onCompleted runs at
    // once and the returned subscription is empty.
    [[nodiscard]] Subscription Subscribe(OnNextFn onNext, OnCompletedFn onCompleted = nullptr) {
        if (!_list) {
            if (onCompleted) {
                onCompleted();
            }
            return {};
        }
        return _list->Add([next = std::move(onNext), done = std::move(onCompleted)](const Notice& notice) {
            if (notice.values != nullptr) {
                if (next) {
                    std::apply(next, *notice.values);
                }
            } else if (done) {
                done();
            }
        });
    }

    void OnNext(const T&... values) {
        if (!_list) {
            return;
        }
        const std::tuple<const T&...> args(values...);
        _list->Invoke(Notice{&args});
    }

    // Tells every subscriber once and releases them. Safe from inside an OnNext callback: subscribers
    // not yet reached by that OnNext get the completion instead of the value.
    void OnCompleted() {
        if (!_list) {
            return;
        }
        // Taken out first so a completion callback may destroy the subject or call it again.
        auto list = std::move(_list);
        list->Invoke(Notice{nullptr});
        list->Clear();
    }

    bool IsCompleted() const { return !_list; }
    std::size_t SubscriberCount() const { return _list ? _list->Count() : 0; }

private:
    struct Notice {
        const std::tuple<const T&...>* values; // null for completion
    };
    using List = CallbackList<const Notice&>;

    std::unique_ptr<List> _list; // null once completed
};

} // namespace stopgo::platform
