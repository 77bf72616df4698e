#pragma once
// Lines its children up in a row (HorizontalLayoutGroup) or a column
// (VerticalLayoutGroup), in child order, `spacing` apart. With
// controlChildWidth / controlChildHeight it sizes them to what they want
// (LayoutElement, their own layout group or label); forceExpand hands out
// the space left over (to flexible children, or to every child when none
// is flexible). Without control the children keep their sizes.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;            // canvas units between children
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    bool forceExpandWidth = false;
    bool forceExpandHeight = false;
    bool reverseArrangement = false; // last child first

    float PreferredSize(int axis) const override;
    void Arrange() override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : axis(mainAxis) {}
    int axis;  // 0 a row, 1 a column
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace engine
