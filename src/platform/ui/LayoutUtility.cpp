/*
 * Combines what the enabled layout elements on one object report into a single min, preferred and
 * flexible size. GetSizes asks each element for the three values of one axis and lets a separate
 * Vote settle each of them, so different components can win different properties. The single-size
 * getters run the whole vote again, so a caller needing several sizes should call GetSizes once.
 */
#include "platform/ui/LayoutUtility.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/ILayoutIgnorer.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace stopgo::platform {

namespace {
// One property's vote: the highest priority with an opinion (>= 0) wins, ties take the largest.
struct Vote {
    float value;
    int priority = 0;
    bool found = false;

    explicit Vote(float fallback) : value(fallback) {}
    void Offer(float v, int p) {
        if (v < 0.f) {
            return;
        }
        // The first valid offer is taken whatever its priority, even a negative one. Offers of
        // (50, priority 0), (80, 1), (30, 1) and (-1, 2) end at 80.
        if (!found || p > priority) {
            value = v;
            priority = p;
            found = true;
        } else if (p == priority) {
            value = std::max(value, v);
        }
    }
};
} // namespace

LayoutUtility::Sizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
    Vote min(0.f);
    Vote preferred(0.f);
    Vote flexible(0.f);
    for (const auto& [element, owner] : rect.Parts().layoutElements) {
        if (!owner->IsActiveAndEnabled()) {
            continue;
        }
        const int p = element->LayoutPriority();
        if (axis == 0) {
            min.Offer(element->MinWidth(), p);
            preferred.Offer(element->PreferredWidth(), p);
            flexible.Offer(element->FlexibleWidth(), p);
        } else {
            min.Offer(element->MinHeight(), p);
            preferred.Offer(element->PreferredHeight(), p);
            flexible.Offer(element->FlexibleHeight(), p);
        }
    }
    // Min and preferred may come from different elements: a min of 100 and a preferred of 60 give
    // a preferred of 100.
    return Sizes{min.value, std::max(min.value, preferred.value), flexible.value};
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return GetSizes(rect, axis).min;
}
float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    return GetSizes(rect, axis).preferred;
}
float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return GetSizes(rect, axis).flexible;
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (const auto& [ignorer, owner] : rect.Parts().layoutIgnorers) {
        if (owner->IsActiveAndEnabled() && ignorer->IgnoreLayout()) {
            return true;
        }
    }
    return false;
}

} // namespace stopgo::platform
