/*
 * Restyles every tab on each selection, not just the two that change, then tells the skin menu
 * which kind to list and shows or hides the stat block. Both lifecycle callbacks and the
 * registered button action run the same method, so it may run twice in a row with the same index.
 * Handles are resolved anew on each call, and an unset one skips just its own step.
 */
#include "game/Skin/MenuSelector.h"

#include "engine/core/Object.h"
#include "engine/ui/UiActions.h"
#include "engine/ui/tween/Tweens.h"
#include "game/Skin/SkinSelectorUI.h"

namespace game {

using engine::Object;
using engine::Tweens;

void MenuSelector::RegisterActions() {
    engine::UiActions::Register<MenuSelector>("MenuSelector.OnItemSelected", &MenuSelector::OnItemSelected);
}

void MenuSelector::OnEnable() { OnItemSelected(0); }

// The skin menu fills all three kinds when it starts and leaves the tail list
// up. When the screen is opened while the scene's components are starting,
// this tab bar starts after every component that was already waiting, the
// skin menu among them, and puts the kite tab back.
void MenuSelector::OnStart() { OnItemSelected(0); }

void MenuSelector::OnItemSelected(int selectedIndex) {
    for (size_t i = 0; i < menuItems.size(); ++i) {
        const MenuItemUI& item = menuItems[i];
        engine::Image* scaled = item.imageToScale.Get();
        engine::Image* coloured = item.imageToColor.Get();
        engine::Label* caption = item.text.Get();
        // Stops the tweens of an earlier selection before new ones start, so a quick second tap
        // does not leave two of them driving one tab. The scale is looked up by object, which is
        // why the bounce sequence names the tab as its target.
        if (scaled) Tweens::Kill(&scaled->object());
        if (coloured) Tweens::Kill(coloured);
        if (caption) Tweens::Kill(caption);

        // An index that matches no tab turns all of them inactive, and the switch below then
        // leaves the skin list and stat block as they were.
        const bool selected = static_cast<int>(i) == selectedIndex;
        if (selected) {
            if (scaled) {
                Object& tab = scaled->object();
                // Starts small even if the tab was already chosen: with the defaults it goes from
                // 0.8 to 1.3, then settles at 1.2.
                tab.transform().SetLocalScale(engine::Vec3(inactiveScale));
                Tweens::Sequence()
                    .Append(Tweens::Scale(tab, bounceScale, bounceUpDuration).SetEase(engine::Ease::OutCubic))
                    .Append(Tweens::Scale(tab, finalActiveScale, bounceDownDuration).SetEase(engine::Ease::InCubic))
                    .SetTarget(&tab);
            }
            if (coloured) Tweens::Colour(*coloured, activeImageColor, colorFadeDuration);
            if (caption) Tweens::Colour(*caption, activeTextColor, colorFadeDuration);
        } else {
            if (scaled) {
                Tweens::Scale(scaled->object(), inactiveScale, kShrinkSeconds).SetEase(engine::Ease::InOutCubic);
            }
            if (coloured) Tweens::Colour(*coloured, inactiveImageColor, colorFadeDuration);
            if (caption) Tweens::Colour(*caption, inactiveTextColor, colorFadeDuration);
        }
        if (Object* marker = item.imageToActivate.Get()) marker->SetActive(selected);
    }

    SkinSelectorUI* skins = skinSelectorUI.Get();
    Object* stats = Attribut.Get();
    switch (selectedIndex) {
        case 0:
            if (stats) stats->SetActive(true);
            if (skins) skins->setLayangan();
            break;
        case 1:
            if (stats) stats->SetActive(true);
            if (skins) skins->setBenang();
            break;
        case 2:
            if (stats) stats->SetActive(false);
            if (skins) skins->setEkor();
            break;
        default: break;
    }
}

}  // namespace game
