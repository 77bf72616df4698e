/*
 * Puts grid, column and row layout groups on one shared area and checks where the children end up.
 * Tests set the group's fields, add children, then trigger layout either at once through
 * LayoutRebuilder or by running a frame. Positions are compared as offsets from the area's
 * top-left corner, and preferred sizes are asked of the group directly.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/ui/UiTestRig.h"

namespace engine::test {
namespace {

// A 600x800 list area centred on the canvas (top-left corner at pixel (660, 940)).
class LayoutFixture : public ::testing::Test {
protected:
    UiTestRig rig;
    RectTransform& area = UiFactory::CreateRect(rig.root(), "Area", Vec2(600.0f, 800.0f));

    // Children are laid out in the order they are added here. The small default size makes it
    // visible when a group has resized a cell.
    RectTransform& AddCell(const std::string& name, Vec2 size = Vec2(10.0f)) {
        return UiFactory::CreateRect(area.transform(), name, size);
    }
    // A child's rectangle from the area's top-left corner, y downwards.
    static Vec2 OffsetFromTopLeft(const RectTransform& r) {
        // Screen y grows upwards, so the offset is taken from the top edge: a cell whose top is at
        // pixel 910 gives y 30. The constants hold only while the area keeps its original corner.
        const UiRect s = r.ScreenRect();
        return Vec2(s.min.x - 660.0f, 940.0f - s.max().y);
    }
};

using GridLayoutGroupTest = LayoutFixture;
using LinearLayoutGroupTest = LayoutFixture;

TEST_F(GridLayoutGroupTest, FixedColumnsGiveRowsFromTheChildCount) {
    GridLayoutGroup& grid = area.object().AddComponent<GridLayoutGroup>();
    grid.cellSize = Vec2(200.0f, 120.0f);
    grid.spacing = Vec2(20.0f, 16.0f);
    // The order is left, right, top, bottom: the first cell lands at y 30, and top and bottom
    // together make the 70 of the empty grid.
    grid.padding = UiPadding{10.0f, 10.0f, 30.0f, 40.0f};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    struct Case {
        int children, rows;
        float preferredHeight;  // rows * (cell + spacing) - spacing + paddings
    };
    // Five children in two columns need three rows: 3 * (120 + 16) - 16 + 70 = 462. With no rows
    // there is no spacing to take off and just the paddings remain.
    const Case cases[] = {{0, 0, 70.0f}, {1, 1, 190.0f}, {2, 1, 190.0f}, {5, 3, 462.0f}, {6, 3, 462.0f}};
    int made = 0;
    // Cells are added and never removed, so the child counts must not decrease from case to case.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.children << " children");
        while (made < c.children) AddCell("Cell " + std::to_string(made++));
        EXPECT_EQ(grid.RowCount(c.children), c.rows);
        EXPECT_NEAR(grid.PreferredSize(1), c.preferredHeight, 1e-3f);
        // The width follows the fixed column count, so it is 440 even with no children or one.
        EXPECT_NEAR(grid.PreferredSize(0), 10.0f + 2 * 200.0f + 20.0f + 10.0f, 1e-3f);
    }
    // Cells fill rows from the upper-left corner, padded and spaced.
    LayoutRebuilder::ForceRebuildLayoutImmediate(area);
    const auto& kids = area.transform().Children();
    // Columns start at 10 and 10 + 200 + 20 = 230; rows start at 30 and step by 120 + 16 = 136.
    const Vec2 expected[] = {{10, 30}, {230, 30}, {10, 166}, {230, 166}, {10, 302}, {230, 302}};
    for (size_t i = 0; i < kids.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "cell " << i);
        const RectTransform& cell = *kids[i]->object().GetComponent<RectTransform>();
        const Vec2 at = OffsetFromTopLeft(cell);
        EXPECT_NEAR(at.x, expected[i].x, 1e-3f);
        EXPECT_NEAR(at.y, expected[i].y, 1e-3f);
        EXPECT_NEAR(cell.rect().size.x, 200.0f, 1e-3f);
    }
}

TEST_F(GridLayoutGroupTest, InactiveIgnoredAndDestroyedChildrenTakeNoCell) {
    GridLayoutGroup& grid = area.object().AddComponent<GridLayoutGroup>();
    grid.cellSize = Vec2(100.0f);
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    RectTransform& a = AddCell("A");
    AddCell("Hidden").object().SetActive(false);
    AddCell("Ignored").object().AddComponent<LayoutElement>().ignoreLayout = true;
    RectTransform& leaving = AddCell("Leaving");
    RectTransform& b = AddCell("B");
    Destroy(&leaving.object());  // still there until the frame ends
    LayoutRebuilder::ForceRebuildLayoutImmediate(area);
    EXPECT_NEAR(OffsetFromTopLeft(a).x, 0.0f, 1e-3f);
    // B comes right after A, at the second column. Were one of the three children between them
    // counted, B would move to x 200.
    EXPECT_NEAR(OffsetFromTopLeft(b).x, 100.0f, 1e-3f);
    // Needed besides the x check: with all three counted, B would be fifth and again at x 100, but
    // in a second row.
    EXPECT_EQ(grid.RowCount(static_cast<int>(grid.LayoutChildren().size())), 1);
}

TEST_F(GridLayoutGroupTest, FlexibleColumnsFitTheWidthAndAlignmentCentresTheBlock) {
    GridLayoutGroup& grid = area.object().AddComponent<GridLayoutGroup>();
    grid.cellSize = Vec2(130.0f, 50.0f);
    grid.spacing = Vec2(10.0f);
    grid.childAlignment = Alignment::UpperCenter;
    for (int i = 0; i < 7; ++i) AddCell("Cell");
    // A fifth column would need 5 * 130 + 4 * 10 = 690 and does not fit.
    EXPECT_EQ(grid.ColumnCount(7), 4);  // 4 * 130 + 3 * 10 = 550 <= 600
    EXPECT_EQ(grid.RowCount(7), 2);
    rig.Frame();  // the canvas lays out every frame
    const RectTransform& first = *area.transform().Children()[0]->object().GetComponent<RectTransform>();
    EXPECT_NEAR(OffsetFromTopLeft(first).x, 25.0f, 1e-3f);  // (600 - 550) / 2
}

TEST_F(LinearLayoutGroupTest, ColumnSizesChildrenAndContentFitsTheColumn) {
    // A scroll list's content: a column of rows whose height follows the rows.
    VerticalLayoutGroup& column = area.object().AddComponent<VerticalLayoutGroup>();
    column.padding = UiPadding{8.0f, 8.0f, 12.0f, 12.0f};
    column.spacing = 6.0f;
    column.controlChildWidth = true;
    column.forceExpandWidth = true;
    // Anchors and pivot sit on the top edge, so when the fitter changes the height the top stays
    // put and the column grows downwards.
    area.SetAnchors(Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f));
    area.SetPivot(Vec2(0.5f, 1.0f));
    area.object().AddComponent<ContentSizeFitter>().verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    RectTransform& fixedRow = AddCell("Fixed", Vec2(50.0f, 70.0f));
    RectTransform& wanting = AddCell("Wanting", Vec2(50.0f, 10.0f));
    wanting.object().AddComponent<LayoutElement>().preferredHeight = 90.0f;
    rig.Frame();
    // The group does not control heights yet, so the second row counts with its own 10 and its
    // preferred 90 is ignored; the total is 110.
    EXPECT_NEAR(area.rect().size.y, 12.0f + 70.0f + 6.0f + 10.0f + 12.0f, 1e-3f);
    EXPECT_NEAR(fixedRow.rect().size.x, 600.0f - 16.0f, 1e-3f);
    column.controlChildHeight = true;  // now the element's preferred height counts
    rig.Frame();
    // The first row has no layout element and still counts with its own 70, so the total becomes
    // 190.
    EXPECT_NEAR(area.rect().size.y, 12.0f + 70.0f + 6.0f + 90.0f + 12.0f, 1e-3f);
    EXPECT_NEAR(wanting.rect().size.y, 90.0f, 1e-3f);
}

TEST_F(LinearLayoutGroupTest, RowPlacesChildrenInOrderWithSpacingAndAlignment) {
    HorizontalLayoutGroup& row = area.object().AddComponent<HorizontalLayoutGroup>();
    row.spacing = 10.0f;
    row.childAlignment = Alignment::MiddleRight;
    RectTransform& a = AddCell("A", Vec2(100.0f, 40.0f));
    RectTransform& b = AddCell("B", Vec2(50.0f, 80.0f));
    // Created just 1 wide, so a width that matches the text can only come from the layout.
    Label& text = UiFactory::CreateLabel(area.transform(), "Text", "Play", 40.0f, Vec2(1.0f, 50.0f));
    row.controlChildWidth = true;  // the label asks for its text's width
    rig.Frame();
    const float textWidth = text.preferredWidth();
    ASSERT_GT(textWidth, 40.0f);
    const float total = 100.0f + 10.0f + 50.0f + 10.0f + textWidth;
    // A and B ask for no width and keep 100 and 50. The three children are packed against the
    // right edge, so the free space is all on the left.
    EXPECT_NEAR(OffsetFromTopLeft(a).x, 600.0f - total, 1e-2f);
    EXPECT_NEAR(OffsetFromTopLeft(b).x, 600.0f - total + 110.0f, 1e-2f);
    EXPECT_NEAR(OffsetFromTopLeft(b).y, (800.0f - 80.0f) / 2.0f, 1e-2f);
    EXPECT_NEAR(text.rectTransform()->rect().size.x, textWidth, 1e-3f);
}

}  // namespace
}  // namespace engine::test
