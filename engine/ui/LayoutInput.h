#pragma once

namespace velmo {

// What a component tells layout about its object's size: minimum, preferred and flexible width and
// height (-1 = no opinion). Among several on one object the highest priority wins per value. Layout
// asks the horizontal values of a whole tree first (children before parents), sets widths, then asks the
// vertical values, so a text's preferred height can depend on the width it was given.
class LayoutInput {
public:
    virtual ~LayoutInput() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

} // namespace velmo
