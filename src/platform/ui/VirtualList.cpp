/*
 * Keeps row objects just for the indices that overlap the viewport. UpdateRows is the centre: it
 * sizes the content, converts the viewport into content space, derives the index range, pools the
 * rows outside it and fills the gaps through TakeRow, PlaceRow and the bind callback. Setup must
 * come first to supply the scroll view, sizes and callbacks; later setters and ScrollToRow end in
 * UpdateRows too. Enabled lists sit in a shared registry that TickAll walks, which is how
 * scrolling gets noticed.
 */
#include "platform/ui/VirtualList.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace stopgo::platform {

namespace {
struct ListRegistry {
    std::vector<VirtualList*> enabled;
    std::vector<Ref<VirtualList>> snapshot; // kept so ticking does not allocate
};
ListRegistry& Registry() {
    static ListRegistry registry;
    static StaticResetHook hook{[] { Registry() = ListRegistry{}; }};
    return registry;
}
} // namespace

VirtualList::~VirtualList() {
    // The registry holds raw pointers, so a list must not outlive its entry there.
    std::erase(Registry().enabled, this);
}

void VirtualList::OnEnable() {
    auto& enabled = Registry().enabled;
    // Entered once at most, so a tick does not update the same list twice.
    if (std::find(enabled.begin(), enabled.end(), this) == enabled.end()) {
        enabled.push_back(this);
    }
}

void VirtualList::OnDisable() {
    std::erase(Registry().enabled, this);
}

void VirtualList::Setup(ScrollRect& scroll, Axis axis, float rowSize, float spacing, CreateRow create,
                        BindRow bind, RecycleRow recycle) {
    _scroll = Ref<ScrollRect>(&scroll);
    _axis = axis;
    // At least 1, which keeps Step() positive for the divisions in UpdateRows.
    _rowSize = std::max(1.f, rowSize);
    _spacing = std::max(0.f, spacing);
    _create = std::move(create);
    _bind = std::move(bind);
    _recycle = std::move(recycle);
    // Anchors and pivot must be set before UpdateRows measures the content's rect.
    ConfigureContent();
    UpdateRows();
}

void VirtualList::SetPadding(float start, float end) {
    _padStart = std::max(0.f, start);
    _padEnd = std::max(0.f, end);
    UpdateRows();
}

// Rows that stay in range are not bound again; call RefreshVisible as well if their data changed.
void VirtualList::SetRowCount(int count) {
    _count = std::max(0, count);
    UpdateRows();
}

void VirtualList::ConfigureContent() const {
    ScrollRect* scroll = _scroll.Get();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) {
        Log::Error("[VirtualList] " + Name() + ": the scroll view has no content");
        return;
    }
    // The content grows from the start edge: down from the top, or right from the left.
    if (_axis == Axis::Vertical) {
        content->SetAnchors({0.f, 1.f}, {1.f, 1.f});
        content->SetPivot({0.5f, 1.f});
        content->SetSizeDelta({0.f, content->SizeDelta().y});
    } else {
        content->SetAnchors({0.f, 0.f}, {0.f, 1.f});
        content->SetPivot({0.f, 0.5f});
        content->SetSizeDelta({content->SizeDelta().x, 0.f});
    }
    // Back to the start of the list, as the pivot lies on the start edge.
    content->SetAnchoredPosition({0.f, 0.f});
}

void VirtualList::PlaceRow(GameObject& row, int index) const {
    auto& rt = RectTransform::Of(row);
    // With padding 10, rows of 100 and spacing 20, row 3 starts at 10 + 3 * 120 = 370, which is y
    // = -370 in a vertical list.
    const float offset = _padStart + static_cast<float>(index) * Step();
    if (_axis == Axis::Vertical) {
        rt.SetAnchors({0.f, 1.f}, {1.f, 1.f});
        rt.SetPivot({0.5f, 1.f});
        rt.SetSizeDelta({0.f, _rowSize});
        rt.SetAnchoredPosition({0.f, -offset});
    } else {
        rt.SetAnchors({0.f, 0.f}, {0.f, 1.f});
        rt.SetPivot({0.f, 0.5f});
        rt.SetSizeDelta({_rowSize, 0.f});
        rt.SetAnchoredPosition({offset, 0.f});
    }
}

GameObject* VirtualList::TakeRow() {
    // Pooled rows may have been destroyed meanwhile; dead references are dropped until a live one
    // turns up.
    while (!_pool.empty()) {
        GameObject* row = _pool.back().Get();
        _pool.pop_back();
        if (row) {
            row->SetActive(true);
            return row;
        }
    }
    RectTransform* content = _scroll ? _scroll->Content() : nullptr;
    if (!content || !_create) {
        return nullptr;
    }
    GameObject& row = _create(*content);
    // PlaceRow's offsets count from the content's edge, so the row must be its direct child
    // wherever the factory put it.
    if (row.GetTransform().Parent() != &content->GetTransform()) {
        row.GetTransform().SetParent(&content->GetTransform(), false);
    }
    RectTransform::Of(row);
    ++_created;
    return &row;
}

void VirtualList::UpdateRows() {
    ScrollRect* scroll = _scroll.Get();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    RectTransform* view = scroll ? scroll->Viewport() : nullptr;
    if (!content || !view) {
        return;
    }
    const bool vertical = _axis == Axis::Vertical;
    const int a = vertical ? 1 : 0;
    // Spacing lies between rows only: 5 rows of 100 with spacing 20 and padding 10 at both ends
    // give 20 + 500 + 80 = 600. The max keeps an empty list from subtracting a spacing.
    const float length = _padStart + _padEnd + static_cast<float>(_count) * _rowSize +
                         static_cast<float>(std::max(0, _count - 1)) * _spacing;
    if (content->Rect().Size()[a] != length) {
        content->SetSizeWithCurrentAnchors(
            vertical ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal, length);
    }

    // The viewport's extent along the axis, in the content's space.
    float lo = std::numeric_limits<float>::max();
    // The bounds start inverted; if no corner converts, lo stays above hi, the range stays empty
    // and all rows are recycled.
    float hi = std::numeric_limits<float>::lowest();
    for (const auto& corner : view->WorldCorners()) {
        glm::vec2 local;
        if (content->ScreenPointToLocalPoint(glm::vec2(corner), local)) {
            lo = std::min(lo, local[a]);
            hi = std::max(hi, local[a]);
        }
    }
    int first = 0;
    int last = -1;
    if (_count > 0 && lo <= hi) {
        const UiRect rect = content->Rect();
        const float step = Step();
        if (vertical) {
            const float top = rect.y + rect.height - _padStart;
            // Row i spans from top - i * step down by the row size, and rows that merely touch the
            // viewport's edge stay out. With top 0, rows of 100, step 120 and a viewport from -250
            // to -650, first is floor(1.25) + 1 = 2 and last is ceil(5.42) - 1 = 5.
            first = static_cast<int>(std::floor((top - _rowSize - hi) / step)) + 1;
            last = static_cast<int>(std::ceil((top - lo) / step)) - 1;
        } else {
            const float left = rect.x + _padStart;
            first = static_cast<int>(std::floor((lo - left - _rowSize) / step)) + 1;
            last = static_cast<int>(std::ceil((hi - left) / step)) - 1;
        }
        // Scrolling past either end yields indices outside the list.
        first = std::max(first, 0);
        last = std::min(last, _count - 1);
    }

    _kept.clear();
    // Leaving rows are pooled before new ones are taken, so one pass can reuse them. The order of
    // the kept rows is preserved, which the fill loop below relies on.
    for (auto& row : _visible) {
        GameObject* object = row.object.Get();
        if (!object) {
            continue;
        }
        if (row.index >= first && row.index <= last) {
            _kept.push_back(row);
            continue;
        }
        if (_recycle) {
            // Called while the row is still active and with the index it was bound to.
            _recycle(*object, row.index);
        }
        object->SetActive(false);
        _pool.push_back(row.object);
    }
    _visible.swap(_kept);

    std::size_t at = 0;
    // Walks the wanted indices and the sorted kept rows side by side. Going from rows 2-4 to 3-5
    // keeps 3 and 4, steps over them and inserts 5 at the end.
    for (int index = first; index <= last; ++index) {
        if (at < _visible.size() && _visible[at].index == index) {
            ++at;
            continue;
        }
        GameObject* row = TakeRow();
        if (!row) {
            break;
        }
        PlaceRow(*row, index);
        // Recorded before binding, so a bind that throws does not lose the row; it then counts as
        // present and is not bound again by the next update.
        _visible.insert(_visible.begin() + static_cast<std::ptrdiff_t>(at), Row{index, Ref<GameObject>(row)});
        ++at;
        if (_bind) {
            _bind(*row, index);
        }
    }
}

void VirtualList::RefreshVisible() {
    if (!_bind) {
        return;
    }
    for (const auto& row : _visible) {
        if (auto* object = row.object.Get()) {
            _bind(*object, row.index);
        }
    }
}

void VirtualList::ScrollToRow(int index) {
    ScrollRect* scroll = _scroll.Get();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    RectTransform* view = scroll ? scroll->Viewport() : nullptr;
    if (!content || !view) {
        return;
    }
    const int a = _axis == Axis::Vertical ? 1 : 0;
    const float length = content->Rect().Size()[a];
    const float room = std::max(0.f, length - view->Rect().Size()[a]);
    // With a content length of 600 and a viewport of 400, an offset of 370 is cut to 200, so the
    // last rows end at the viewport's edge.
    const float offset = std::clamp(
        _padStart + static_cast<float>(std::clamp(index, 0, std::max(0, _count - 1))) * Step(), 0.f, room);
    glm::vec2 position = content->AnchoredPosition();
    // Later rows come into view by moving the content up (positive y) or left (negative x).
    position[a] = _axis == Axis::Vertical ? offset : -offset;
    content->SetAnchoredPosition(position);
    scroll->StopMovement();
    // Brings the rows in line at once instead of at the next tick.
    UpdateRows();
}

void VirtualList::TickAll() {
    auto& r = Registry();
    // Callbacks may enable, disable or destroy lists while this runs, so it iterates over
    // references in a copy; a list enabled meanwhile waits for the next call.
    r.snapshot.clear();
    for (auto* list : r.enabled) {
        r.snapshot.emplace_back(list);
    }
    for (auto& ref : r.snapshot) {
        auto* list = ref.Get();
        if (!list || !list->IsActiveAndEnabled()) {
            continue;
        }
        // Bind and recycle callbacks are game code: one that throws is logged and the rest go on.
        try {
            list->UpdateRows();
        } catch (const std::exception& e) {
            Log::Error("[VirtualList] " + list->Name() + ": unhandled exception: " + e.what());
        } catch (...) {
            Log::Error("[VirtualList] " + list->Name() + ": unhandled exception");
        }
    }
}

} // namespace stopgo::platform
