#pragma once
// Turns SDL's events into the engine's Input: the left mouse button and
// the first finger as the primary pointer, every finger as a touch, keys by
// their lower-case SDL names, typed text. Positions become pixels of the
// drawable surface with y up from the bottom left. Losing focus forgets
// everything held, so no key sticks down.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace app {

class SdlInput {
public:
    // Call once a frame before the events; sizes are the window's points and
    // the drawable's pixels.
    void BeginFrame(engine::Vec2 windowSize, engine::Vec2 drawableSize);
    void Handle(const SDL_Event& event);

private:
    engine::Vec2 window{1.0f};
    engine::Vec2 drawable{1.0f};
    std::vector<SDL_FingerID> fingers;  // index + 1 is the engine's finger id

    engine::Vec2 FromWindow(float x, float y) const;
    engine::Vec2 FromTouch(float x, float y) const;  // 0..1 from the top left
    int FingerId(SDL_FingerID id, bool add);
};

}  // namespace app
