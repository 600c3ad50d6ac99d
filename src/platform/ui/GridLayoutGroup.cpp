/*
 * Lays children out on a grid in four steps: a width request from the column count, a height
 * request from the row count, then cell widths and finally cell places. The flexible row count and
 * the final placement both read the rect's current size, so the width has to be settled before the
 * vertical steps run. Column and row counts are not stored between steps but worked out again from
 * the constraint and the number of children.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace stopgo::platform {

namespace {
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}
} // namespace

void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
    _constraint = constraint;
    // At least 1, because SetLayoutVertical may divide the child index by this count.
    _constraintCount = std::max(1, count);
}

int GridLayoutGroup::FittingCells(int axis) const {
    const float step = _cellSize[axis] + _spacing[axis];
    if (step <= 0.f) {
        return std::numeric_limits<int>::max();
    }
    const float size = OwnRect().Size()[axis];
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    // n cells take n * step minus one spacing, so one spacing is added before dividing: 320 wide
    // with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from
    // being rounded down to one cell fewer.
    return std::max(1, static_cast<int>(std::floor((size - padding + _spacing[axis] + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, _constraintCount);
    } else {
        // Flexible grids can shrink to one column but prefer a roughly square shape: 10 children
        // ask for ceil(3.16) = 4 columns.
        preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    }
    const float padding = Padding().Horizontal();
    const float step = _cellSize.x + _spacing.x;
    // The last column has no spacing after it, so one is taken off: 3 columns of 100 with spacing
    // 10 need 320 plus padding.
    SetLayoutInputForAxis(padding + step * static_cast<float>(minColumns) - _spacing.x,
                          padding + step * static_cast<float>(preferredColumns) - _spacing.x, -1.f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    int minRows = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, _constraintCount);
    } else if (_constraint == Constraint::FixedRowCount) {
        minRows = _constraintCount;
    } else {
        // Rows follow from the columns that fit the present width, so a width set later would make
        // this height stale.
        minRows = CeilDiv(count, FittingCells(0));
    }
    const float space =
        Padding().Vertical() + (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
    SetLayoutInputForAxis(space, space, -1.f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Cells get their width here and their place with the height, once both sizes are known.
    for (auto* child : RectChildren()) {
        child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 0.f, _cellSize.x);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const int count = static_cast<int>(RectChildren().size());
    // With no children the clamps below would get an upper bound of 0 under their lower bound of
    // 1, which std::clamp does not allow.
    if (count == 0) {
        return;
    }
    int cellsX = 1;
    int cellsY = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        cellsX = _constraintCount;
        cellsY = count > cellsX ? CeilDiv(count, cellsX) : 1;
    } else if (_constraint == Constraint::FixedRowCount) {
        cellsY = _constraintCount;
        cellsX = count > cellsY ? CeilDiv(count, cellsY) : 1;
    } else {
        cellsX = FittingCells(0);
        cellsY = FittingCells(1);
    }
    // Relies on the order of Corner: odd values are the right-hand corners, values from 2 up the
    // lower ones.
    const int cornerX = static_cast<int>(_startCorner) % 2;
    const int cornerY = static_cast<int>(_startCorner) / 2;
    int perMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    if (_startAxis == StartAxis::Horizontal) {
        perMainAxis = cellsX;
        // Only cells in use count towards the aligned block: 2 children where 5 columns fit give
        // actualX = 2, so the pair is aligned rather than a mostly empty row.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    }
    const glm::vec2 required(
        static_cast<float>(actualX) * _cellSize.x + static_cast<float>(actualX - 1) * _spacing.x,
        static_cast<float>(actualY) * _cellSize.y + static_cast<float>(actualY - 1) * _spacing.y);
    const glm::vec2 own = OwnRect().Size();
    const glm::vec2 start(StartOffset(0, required.x, own.x), StartOffset(1, required.y, own.y));
    for (int i = 0; i < count; ++i) {
        // With 3 per row, child 5 lands in column 2 of row 1; filling by columns swaps the two. A
        // right-hand start corner then mirrors column 2 to 3 - 1 - 2 = 0.
        int x = _startAxis == StartAxis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = _startAxis == StartAxis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1) {
            x = actualX - 1 - x;
        }
        if (cornerY == 1) {
            y = actualY - 1 - y;
        }
        auto& child = *RectChildren()[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(x),
                          _cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(y),
                          _cellSize.y);
    }
}

} // namespace stopgo::platform
