#pragma once
// A drop-down list of option texts. The value is the chosen option's index:
// setting it clamps it to [0, count - 1] and, when it changes, refreshes the
// caption and tells onValueChanged; SetValueWithoutNotify does neither the
// telling (the caption still follows). A press opens the list over the
// canvas (scrolling when long); picking an option sets the value and closes
// it, a press outside closes it. RemoveAllListeners on onValueChanged keeps
// the bindings from scene data. The list's look is in the fields below.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Image;
class Label;
class Object;

struct DropdownOption {
    std::string text;
    Sprite image;  // optional picture beside the text
};

class Dropdown : public Selectable {
public:
    std::vector<DropdownOption> options;
    Ref<Label> captionText;
    Ref<Image> captionImage;
    UiEvent<int> onValueChanged;

    // The list's look (canvas units).
    float itemHeight = 64.0f;
    float listMaxHeight = 448.0f;
    float listFontSize = 32.0f;
    float listCornerRadius = 18.0f;
    Vec4 listColour{0.13f, 0.17f, 0.30f, 1.0f};
    Vec4 itemColour{1.0f, 1.0f, 1.0f, 0.0f};
    Vec4 itemChosenColour{1.0f, 0.78f, 0.2f, 0.35f};
    Vec4 itemTextColour{1.0f, 1.0f, 1.0f, 1.0f};

    int value() const { return current; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void RefreshShownValue();
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    void Show();
    void Hide();
    bool isExpanded() const;
    Object* listObject() const { return list.Get(); }

    void OnPointerClick(const PointerEvent& e) override;

private:
    void Set(int index, bool notify);
    int current = 0;
    Ref<Object> list;
    Ref<Object> blocker;
    // Lifecycle
    void OnCreate() override;
    void OnDisable() override;
};

}  // namespace engine
