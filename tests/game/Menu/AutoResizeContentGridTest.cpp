/*
 * Checks that a scroll view's content is given the height its grid needs, worked out from the
 * number of child cells, the columns, the cell height, the spacing and the paddings. The fixture
 * puts the grid on a child of the content and points the resizer back at that content. Tests add
 * cells, run a frame and read the new height.
 */
#include "game/Menu/AutoResizeContentGrid.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

using game::AutoResizeContentGrid;

// A scroll view's content (400 wide) whose grid sits on a child object.
class AutoResizeContentGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.Build([&] {
            Canvas& canvas = UiFactory::CreateCanvas(h.scene(), "Canvas");
            content = &UiFactory::CreateRect(canvas.transform(), "Content", {400, 50});
            RectTransform& gridRect =
                UiFactory::CreateRect(content->transform(), "Grid", {400, 50});
            grid = &gridRect.object().AddComponent<GridLayoutGroup>();
            grid->cellSize = {180, 80};
            grid->spacing = {10, 12};
            grid->padding.top = 20;
            grid->padding.bottom = 30;
            resize = &gridRect.object().AddComponent<AutoResizeContentGrid>();
            resize->contentRect = content;
        });
    }
    // The running number keeps names distinct across calls. Cells are only ever added; a count of
    // zero or less does nothing.
    void AddCells(int n) {
        for (int i = 0; i < n; ++i) {
            UiFactory::CreateRect(grid->transform(), "Cell" + std::to_string(cells++), {180, 80});
        }
    }

    SceneHarness h;
    RectTransform* content = nullptr;
    GridLayoutGroup* grid = nullptr;
    AutoResizeContentGrid* resize = nullptr;
    int cells = 0;
};

TEST_F(AutoResizeContentGridTest, TheContentIsAsTallAsTheRowsOfItsGrid) {
    // Height is 50 of padding plus 92 for each row (80 and a spacing of 12) less one spacing, with
    // rows rounded up. Five cells in 2 columns make 3 rows: 50 + 276 - 12 = 314. Without rows only
    // 50 - 12 = 38 remains.
    const struct {
        int children;
        int columns;
        float height;
    } cases[] = {
        {0, 2, 38.0f},                    // the paddings less one spacing
        {1, 2, 130.0f},                   // one row
        {2, 2, 130.0f},  {5, 2, 314.0f},  // 3 rows
        {6, 3, 222.0f},                   // 2 rows
        {6, 1, 590.0f},                   // 6 rows
        {6, 0, 590.0f},                   // no columns is read as one, never a division by zero
        {6, -4, 590.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.children << " children, " << c.columns << " columns");
        // Tops the grid up to the wanted number, so the cases must not go down in children.
        AddCells(c.children - grid->transform().childCount());
        resize->columnCount = c.columns;
        h.RunFrame();
        EXPECT_FLOAT_EQ(content->sizeDelta().y, c.height);
        EXPECT_FLOAT_EQ(content->sizeDelta().x, 400.0f);
    }
}

TEST_F(AutoResizeContentGridTest, CellsAddedDuringAFrameCountAfterThatFrame) {
    h.RunFrame();
    ASSERT_FLOAT_EQ(content->sizeDelta().y, 38.0f);
    AddCells(3);
    grid->transform().Children()[0]->object().SetActive(
        false);  // a hidden cell still takes its place
    h.RunFrame();
    // Three cells in the default two columns make 2 rows, 50 + 184 - 12 = 222. If the hidden cell
    // were left out, one row would give 130.
    EXPECT_FLOAT_EQ(content->sizeDelta().y, 222.0f);
}

}  // namespace
}  // namespace engine::test
