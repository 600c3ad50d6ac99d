#pragma once

namespace stopgo::platform {

// An element that asks its parent's layout group to leave it alone.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

} // namespace stopgo::platform
