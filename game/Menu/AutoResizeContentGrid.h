#pragma once
// Keeps a scroll view's content exactly as tall as the rows of its grid:
// after every frame, rows = children / columnCount rounded up, and the
// content's height = rows of cells and spacing plus the grid's padding.
// Sits on the grid's object (needs its GridLayoutGroup); late callback.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace game {

class AutoResizeContentGrid : public engine::Component {
public:
    engine::Ref<engine::RectTransform> contentRect;  // the content whose height is set
    int columnCount = 2;                             // columns of the grid; at least 1

private:
    // Lifecycle
    void OnLateFrame(const engine::FrameTime& t) override;
};

}  // namespace game
