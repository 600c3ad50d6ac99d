/*
 * Rebuilds a row of pooled dots when the page count changes and moves the highlight among them.
 * SetPageCount has to come first, since UpdatePageDots works on the dots it took; new dots keep
 * whatever alpha they have until UpdatePageDots runs.
 */
#include "ui/widgets/PageIndicator.h"

#include "platform/scene/Transform.h"
#include "toolkit/pooling/PoolingExt.h"
#include "ui/widgets/PageDot.h"

#include <algorithm>
#include <utility>

namespace stopgo::ui {

using namespace platform;

PageIndicator::PageIndicator(std::string dotTemplate, Transform& dotsParent)
    : _dotTemplate(std::move(dotTemplate)), _transform(dotsParent) {}

PageDot* PageIndicator::Dot(int index) const {
    return index >= 0 && index < DotCount() ? _dots[static_cast<std::size_t>(index)].Get() : nullptr;
}

void PageIndicator::SetPageCount(int count) {
    for (const Ref<PageDot>& dot : _dots) {
        if (auto* d = dot.Get()) {
            d->Decommission();
        }
    }
    _dots.clear();
    auto* parent = _transform.Get();
    for (int i = 0; i < count && parent; ++i) {
        auto* dot = toolkit::PoolingExt::Pool<PageDot>(_dotTemplate);
        if (!dot) {
            // The row stays shorter than count, which is why the other methods go by DotCount and
            // not by the requested number.
            break; // the pooler has logged why
        }
        dot->AttachTo(*parent);
        _dots.emplace_back(dot);
    }
}

void PageIndicator::UpdatePageDots(int dotIndex) {
    if (_dots.empty()) {
        return;
    }
    for (const Ref<PageDot>& dot : _dots) {
        if (auto* d = dot.Get()) {
            d->SetDotAlpha(kIdleAlpha);
        }
    }
    // Whole numbers: a float ratio would round some pages onto the neighbouring dot.
    const int last = DotCount() - 1;
    // With 3 dots, index 5 lights dot 2 and index -1 lights dot 0. The empty check above keeps
    // last from being -1, which clamp does not allow.
    if (auto* lit = Dot(std::clamp(dotIndex, 0, last))) {
        lit->SetDotAlpha(1.f);
    }
}

} // namespace stopgo::ui
