#include "game/Menu/AutoResizeContentGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/GridLayoutGroup.h"

namespace game {

void AutoResizeContentGrid::OnLateFrame(const engine::FrameTime&) {
    auto* grid = GetComponent<engine::GridLayoutGroup>();
    engine::RectTransform* content = contentRect.Get();
    if (!grid || !content) return;
    // A column count below 1 would divide by zero: one column is the least a grid has.
    const int columns = std::max(1, columnCount);
    const int children = static_cast<int>(transform().Children().size());
    const int rows =
        static_cast<int>(std::ceil(static_cast<float>(children) / static_cast<float>(columns)));
    const float height = static_cast<float>(rows) * (grid->cellSize.y + grid->spacing.y) -
                         grid->spacing.y + grid->padding.top + grid->padding.bottom;
    content->SetSizeAlong(1, height);
}

}  // namespace game
