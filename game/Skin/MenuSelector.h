#pragma once
// The equipment screen's tab bar: kite, string and tail tabs, the chosen
// one bouncing up and coloured, the others shrunk and greyed; a tab shows
// or hides the stat block and switches the skin menu to its kind. Sits on
// the tab bar of the equipment panel, beside nothing; drives a
// SkinSelectorUI. Switch-on callback (the kite tab, at every opening) and
// start callback (the kite tab again, so that a skin menu starting in the
// same frame, which leaves the tail list up, never wins the first opening).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

class SkinSelectorUI;

// One tab of the bar.
struct MenuItemUI {
    engine::Ref<engine::Image> imageToScale;     // scaled
    engine::Ref<engine::Image> imageToColor;     // coloured (may be the same image)
    engine::Ref<engine::Label> text;             // the caption, coloured
    engine::Ref<engine::Object> imageToActivate; // optional: shown while selected
};

class MenuSelector : public engine::Component {
public:
    std::vector<MenuItemUI> menuItems;  // index = tab: 0 kite, 1 string, 2 tail
    engine::Vec4 activeImageColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Vec4 inactiveImageColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Vec4 activeTextColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    engine::Vec4 inactiveTextColor{0.5f, 0.5f, 0.5f, 1.0f};
    float bounceScale = 1.3f;          // peak scale of the chosen tab
    float finalActiveScale = 1.2f;     // resting scale of the chosen tab
    float inactiveScale = 0.8f;        // the other tabs, and the chosen tab's start
    float bounceUpDuration = 0.15f;    // seconds
    float bounceDownDuration = 0.1f;   // seconds
    float colorFadeDuration = 0.15f;   // seconds
    engine::Ref<SkinSelectorUI> skinSelectorUI;
    engine::Ref<engine::Object> Attribut;  // the stat block: tabs 0 and 1 only

    static constexpr float kShrinkSeconds = 0.1f;  // seconds for a tab to shrink back

    void OnItemSelected(int selectedIndex);  // button: the tab's number

    // Names the tab buttons bind to: "MenuSelector.OnItemSelected".
    static void RegisterActions();

private:
    // Lifecycle
    void OnEnable() override;
    void OnStart() override;
};

}  // namespace game
