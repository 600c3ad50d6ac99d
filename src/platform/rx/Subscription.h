#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace stopgo::platform {

// An RAII subscription: disposing it (or destroying it) ends the subscription. Safe to dispose
// after the source is gone, and safe to dispose from inside the source's own firing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> dispose) : _dispose(std::move(dispose)) {}
    Subscription(Subscription&& other) noexcept : _dispose(std::exchange(other._dispose, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            _dispose = std::exchange(other._dispose, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    void Dispose() {
        if (auto fn = std::exchange(_dispose, nullptr)) {
            fn();
        }
    }
    bool IsActive() const { return static_cast<bool>(_dispose); }

private:
    std::function<void()> _dispose;
};

// Owns a subscriber's subscriptions and disposes them together (with the subscriber).
class SubscriptionBag {
public:
    void Add(Subscription s) { _items.push_back(std::move(s)); }
    SubscriptionBag& operator+=(Subscription s) {
        Add(std::move(s));
        return *this;
    }
    void DisposeAll() {
        auto items = std::move(_items);
        _items.clear();
        for (auto& s : items) {
            s.Dispose();
        }
    }
    std::size_t Size() const { return _items.size(); }
    ~SubscriptionBag() { DisposeAll(); }

private:
    std::vector<Subscription> _items;
};

} // namespace stopgo::platform
