#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/ui/LayoutGroup.h"

namespace velmo {

// Children in cells of `cellSize`, `spacing` apart, filled from `startCorner` along `startAxis`;
// `constraint` fixes the number of columns or rows (else as many columns as fit the width).
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    template <class V> void Fields(V& v) {
        LayoutGroup::Fields(v);
        v("cellSize", cellSize);
        v("spacing", spacing);
        v("startCorner", startCorner);
        v("startAxis", startAxis);
        v("constraint", constraint);
        v("constraintCount", constraintCount);
    }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
};

template <> struct EnumInfo<GridLayoutGroup::Corner> {
    static constexpr std::pair<GridLayoutGroup::Corner, const char*> values[] = {
        {GridLayoutGroup::Corner::UpperLeft, "UpperLeft"},
        {GridLayoutGroup::Corner::UpperRight, "UpperRight"},
        {GridLayoutGroup::Corner::LowerLeft, "LowerLeft"},
        {GridLayoutGroup::Corner::LowerRight, "LowerRight"}};
};
template <> struct EnumInfo<GridLayoutGroup::Axis> {
    static constexpr std::pair<GridLayoutGroup::Axis, const char*> values[] = {
        {GridLayoutGroup::Axis::Horizontal, "Horizontal"}, {GridLayoutGroup::Axis::Vertical, "Vertical"}};
};
template <> struct EnumInfo<GridLayoutGroup::Constraint> {
    static constexpr std::pair<GridLayoutGroup::Constraint, const char*> values[] = {
        {GridLayoutGroup::Constraint::Flexible, "Flexible"},
        {GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"},
        {GridLayoutGroup::Constraint::FixedRowCount, "FixedRowCount"}};
};

} // namespace velmo
