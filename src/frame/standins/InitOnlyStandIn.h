#pragma once

namespace stopgo::frame {

// Stands in for a service whose only start-up call is Init (I is its interface): Init does nothing
// but count. Replaced by the real service when its layer is built.
template <class I> class InitOnlyStandIn final : public I {
public:
    void Init() override { ++_initCount; }
    int InitCount() const { return _initCount; }

private:
    int _initCount = 0;
};

} // namespace stopgo::frame
