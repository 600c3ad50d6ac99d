#pragma once

#include <memory>

namespace stopgo::integration::Tarvelo::Common {

// Asks a running wait to stop. A default token is never cancelled. Copies share their source's state.
class CancellationToken {
public:
    struct State {
        bool cancelled = false;
        std::shared_ptr<const State> linked; // a source made from another token follows it too
        bool IsCancelled() const { return cancelled || (linked && linked->IsCancelled()); }
    };

    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<const State> state) : _state(std::move(state)) {}

    bool IsCancellationRequested() const { return _state && _state->IsCancelled(); }

private:
    friend class CancellationSource;
    std::shared_ptr<const State> _state;
};

// Owns a cancellation: Cancel reaches every token handed out, and the tokens of sources linked to it.
class CancellationSource {
public:
    CancellationSource() : _state(std::make_shared<CancellationToken::State>()) {}
    // Cancelled when linked is, or when Cancel is called.
    explicit CancellationSource(const CancellationToken& linked) : CancellationSource() {
        _state->linked = linked._state;
    }

    void Cancel() { _state->cancelled = true; }
    CancellationToken Token() const { return CancellationToken(_state); }

private:
    std::shared_ptr<CancellationToken::State> _state;
};

} // namespace stopgo::integration::Tarvelo::Common
