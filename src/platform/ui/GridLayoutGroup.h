#pragma once

#include "platform/ui/LayoutGroup.h"

#include <glm/glm.hpp>

namespace stopgo::platform {

// Children in cells of one size, filled row by row (or column by column) from a start corner. The
// column or row count is fixed by a constraint or, flexible, follows the rect's size.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 CellSize() const { return _cellSize; }
    void SetCellSize(glm::vec2 size) { _cellSize = size; }
    glm::vec2 Spacing() const { return _spacing; }
    void SetSpacing(glm::vec2 spacing) { _spacing = spacing; }
    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) { _startCorner = corner; }
    StartAxis GetStartAxis() const { return _startAxis; }
    void SetStartAxis(StartAxis axis) { _startAxis = axis; }
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint, int count = 2);
    int ConstraintCount() const { return _constraintCount; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    // Cells that fit along axis in the rect's current size (at least one).
    int FittingCells(int axis) const;

    glm::vec2 _cellSize{100.f};
    glm::vec2 _spacing{0.f};
    Corner _startCorner = Corner::UpperLeft;
    StartAxis _startAxis = StartAxis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

} // namespace stopgo::platform
