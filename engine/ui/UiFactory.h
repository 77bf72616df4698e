#pragma once
// Scene-building helpers that put the usual widgets together with the
// theme's look: a canvas (with the scene's event system), panels, labels,
// buttons, a dropdown, a slider, a toggle, a text field and a scroll view.
// Each makes its objects under `parent`, anchored at the parent's centre
// with the given size (canvas units); place them afterwards through their
// RectTransform. The parts stay ordinary objects and components that
// screens may change.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTheme.h"

namespace engine {

class Button;
class Canvas;
class Dropdown;
class Image;
class InputField;
class Label;
class RectTransform;
class Scene;
class ScrollRect;
class Slider;
class Toggle;
class Transform;

class UiFactory {
public:
    // A root canvas; adds an object with an EventSystem when the scene has none.
    static Canvas& CreateCanvas(Scene& scene, const std::string& name = "Canvas",
                                bool withEventSystem = true);
    // A bare UI object.
    static RectTransform& CreateRect(Transform& parent, const std::string& name, Vec2 size);
    static Image& CreatePanel(Transform& parent, const std::string& name, Vec2 size,
                              const UiTheme& theme = UiTheme::Default());
    static Image& CreateImage(Transform& parent, const std::string& name, const Sprite& sprite,
                              Vec2 size);
    // A label of that size; a zero size fills the parent.
    static Label& CreateLabel(Transform& parent, const std::string& name, const std::string& text,
                              float fontSize, Vec2 size = Vec2(0.0f),
                              Alignment alignment = Alignment::MiddleCenter,
                              const UiTheme& theme = UiTheme::Default());
    static Button& CreateButton(Transform& parent, const std::string& name,
                                const std::string& caption, Vec2 size,
                                const UiTheme& theme = UiTheme::Default());
    static Dropdown& CreateDropdown(Transform& parent, const std::string& name,
                                    const std::vector<std::string>& options, Vec2 size,
                                    const UiTheme& theme = UiTheme::Default());
    static Slider& CreateSlider(Transform& parent, const std::string& name, Vec2 size,
                                float minValue, float maxValue, float value,
                                const UiTheme& theme = UiTheme::Default());
    static Toggle& CreateToggle(Transform& parent, const std::string& name,
                                const std::string& caption, bool on, Vec2 size,
                                const UiTheme& theme = UiTheme::Default());
    static InputField& CreateInputField(Transform& parent, const std::string& name,
                                        const std::string& placeholder, Vec2 size,
                                        const UiTheme& theme = UiTheme::Default());
    // Content is anchored to the top-left corner of the viewport.
    static ScrollRect& CreateScrollView(Transform& parent, const std::string& name, Vec2 size,
                                        bool horizontal, bool vertical,
                                        const UiTheme& theme = UiTheme::Default());
};

}  // namespace engine
