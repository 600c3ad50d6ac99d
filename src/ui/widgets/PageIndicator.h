#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <string>
#include <vector>

namespace stopgo::platform {
class Transform;
}

namespace stopgo::ui {

class PageDot;

// One dot per page under a parent, the current page's dot opaque and the others faint.
class PageIndicator final : public platform::Component {
public:
    static constexpr float kIdleAlpha = 0.35f;

    PageIndicator(std::string dotTemplate, platform::Transform& dotsParent);

    // Gives every dot back and takes count new ones (none for a count of 0 or less).
    void SetPageCount(int count);
    // Lights the dot of that page, clamped to the first and the last dot; nothing without dots.
    void UpdatePageDots(int dotIndex);

    int DotCount() const { return static_cast<int>(_dots.size()); }
    PageDot* Dot(int index) const;

private:
    std::string _dotTemplate;
    platform::Ref<platform::Transform> _transform;
    std::vector<platform::Ref<PageDot>> _dots;
};

} // namespace stopgo::ui
