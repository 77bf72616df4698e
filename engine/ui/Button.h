#pragma once
// A button: onClick when a press on it is released over it, and the raw
// onPointerDown / onPointerUp of hold buttons (the release reaches the
// button that was pressed wherever the pointer went, also when it has
// become not interactable meanwhile). Nothing fires while not interactable,
// and its target graphic shows the dimmed look. Listeners are added at run
// time or bound by name in scene data (UiEvent).
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable {
public:
    UiEvent<> onClick;
    UiEvent<> onPointerDown;
    UiEvent<> onPointerUp;

    // Clicks from code (a keyboard shortcut); nothing when not interactable.
    void Press();

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
};

}  // namespace engine
