#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/UiBehaviour.h"

#include <functional>
#include <vector>

namespace stopgo::platform {

class GameObject;
class RectTransform;
class ScrollRect;

// A long list on a scroll view where only the rows in view exist: rows of one size along one axis,
// made by a factory when first needed, bound to their index when they come into view, recycled
// (deactivated and pooled, with a callback) when they leave it. Sets the content's anchors and
// length and each row's rect; everything inside a row is the factory's.
class VirtualList final : public UiBehaviour {
public:
    enum class Axis { Vertical, Horizontal };
    using CreateRow = std::function<GameObject&(RectTransform& content)>;
    using BindRow = std::function<void(GameObject& row, int index)>;
    using RecycleRow = std::function<void(GameObject& row, int index)>;

    struct Row {
        int index = 0;
        Ref<GameObject> object;
    };

    // Rows are rowSize long with spacing between them, padded at both ends of the content.
    void Setup(ScrollRect& scroll, Axis axis, float rowSize, float spacing, CreateRow create, BindRow bind,
               RecycleRow recycle = {});
    void SetPadding(float start, float end);
    void SetRowCount(int count);
    int RowCount() const { return _count; }
    // Binds every row in view again (the data behind them changed).
    void RefreshVisible();
    // Moves the content so the row starts at the viewport's start edge (clamped by the scroll view).
    void ScrollToRow(int index);

    // The rows in view, by index.
    const std::vector<Row>& VisibleRows() const { return _visible; }
    int CreatedRowCount() const { return _created; }

    // Matches the rows to what the viewport shows now (the UI phase calls it every frame).
    void UpdateRows();
    static void TickAll();

    ~VirtualList() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float Step() const { return _rowSize + _spacing; }
    void PlaceRow(GameObject& row, int index) const;
    void ConfigureContent() const;
    GameObject* TakeRow();

    Ref<ScrollRect> _scroll;
    Axis _axis = Axis::Vertical;
    float _rowSize = 100.f;
    float _spacing = 0.f;
    float _padStart = 0.f;
    float _padEnd = 0.f;
    int _count = 0;
    int _created = 0;
    CreateRow _create;
    BindRow _bind;
    RecycleRow _recycle;
    std::vector<Row> _visible; // sorted by index
    std::vector<Row> _kept;    // scratch of UpdateRows
    std::vector<Ref<GameObject>> _pool;
};

} // namespace stopgo::platform
