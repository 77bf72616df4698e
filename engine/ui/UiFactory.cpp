/*
 * Assembles ready-made widgets as small trees of scene objects, styled from a UiTheme. A typical
 * builder calls Make for an object with a RectTransform, adds the images, labels and behaviour
 * component, links the parts through that component's references and returns it. Composite widgets
 * reuse CreateRect and CreateLabel for their children. The slider's and toggle's values go in
 * after the linking, since those setters act on the linked parts.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {
// Centres the new object in its parent; builders re-anchor it afterwards where needed. Callers
// dereference its RectTransform without a check because it is added here.
Object& Make(Transform& parent, const std::string& name, Vec2 size) {
    Object& o = parent.object().scene().CreateObject(name, &parent);
    o.AddComponent<RectTransform>().Place(Vec2(0.5f), Vec2(0.0f), size);
    return o;
}
}  // namespace

Canvas& UiFactory::CreateCanvas(Scene& scene, const std::string& name, bool withEventSystem) {
    Object& root = scene.CreateObject(name);
    Canvas& canvas = root.AddComponent<Canvas>();
    root.AddComponent<RectTransform>();
    canvas.ApplyScreen();
    // One event system serves all canvases of the scene. The sweep asks each object directly, so
    // one that FindFirst does not return still prevents a second.
    if (withEventSystem && !scene.FindFirst<EventSystem>()) {
        bool any = false;
        for (Object* o : scene.AllObjects()) any = any || o->GetComponent<EventSystem>() != nullptr;
        if (!any) scene.CreateObject("EventSystem").AddComponent<EventSystem>();
    }
    return canvas;
}

RectTransform& UiFactory::CreateRect(Transform& parent, const std::string& name, Vec2 size) {
    return *Make(parent, name, size).GetComponent<RectTransform>();
}

Image& UiFactory::CreatePanel(Transform& parent, const std::string& name, Vec2 size,
                              const UiTheme& theme) {
    Image& img = Make(parent, name, size).AddComponent<Image>();
    img.colour = theme.panel;
    img.cornerRadius = theme.panelRadius;
    img.outlineColour = theme.panelOutline;
    img.outlineWidth = theme.outline;
    img.shadowColour = theme.shadow;
    // y grows upwards, so a negative offset drops the shadow below the panel.
    img.shadowOffset = Vec2(0.0f, -10.0f);
    return img;
}

Image& UiFactory::CreateImage(Transform& parent, const std::string& name, const Sprite& sprite,
                              Vec2 size) {
    Image& img = Make(parent, name, size).AddComponent<Image>();
    img.sprite = sprite;
    img.preserveAspect = true;
    return img;
}

Label& UiFactory::CreateLabel(Transform& parent, const std::string& name, const std::string& text,
                              float fontSize, Vec2 size, Alignment alignment, const UiTheme& theme) {
    Object& o = Make(parent, name, size);
    // Size zero means fill the parent, in place of the centred placement from Make. The composite
    // builders below rely on it for their captions.
    if (size == Vec2(0.0f)) o.GetComponent<RectTransform>()->Stretch();
    Label& l = o.AddComponent<Label>();
    l.text = text;
    l.fontSize = fontSize;
    l.alignment = alignment;
    l.colour = theme.text;
    return l;
}

Button& UiFactory::CreateButton(Transform& parent, const std::string& name,
                                const std::string& caption, Vec2 size, const UiTheme& theme) {
    Object& o = Make(parent, name, size);
    Image& img = o.AddComponent<Image>();
    img.colour = theme.button;
    img.cornerRadius = theme.buttonRadius;
    img.outlineColour = theme.buttonOutline;
    img.outlineWidth = theme.outline;
    img.shadowColour = theme.shadow;
    img.shadowOffset = Vec2(0.0f, -7.0f);
    Button& b = o.AddComponent<Button>();
    b.targetGraphic = &img;
    Label& l = CreateLabel(o.transform(), "Text", caption, theme.fontSize, Vec2(0.0f),
                           Alignment::MiddleCenter, theme);
    // Replaces the general text colour that CreateLabel has just set.
    l.colour = theme.buttonText;
    l.fontStyle = FontStyle::Bold;
    l.wordWrap = false;
    return b;
}

Dropdown& UiFactory::CreateDropdown(Transform& parent, const std::string& name,
                                    const std::vector<std::string>& options, Vec2 size,
                                    const UiTheme& theme) {
    Object& o = Make(parent, name, size);
    Image& img = o.AddComponent<Image>();
    img.colour = theme.field;
    img.cornerRadius = theme.buttonRadius * 0.7f;
    img.outlineColour = theme.fieldOutline;
    img.outlineWidth = theme.outline;
    Dropdown& d = o.AddComponent<Dropdown>();
    d.targetGraphic = &img;
    // A theme font size of 30 gives list text of 27 and rows 54 high.
    d.listFontSize = theme.fontSize * 0.9f;
    d.itemHeight = theme.fontSize * 1.8f;
    Label& caption = CreateLabel(o.transform(), "Label", "", theme.fontSize * 0.9f, Vec2(0.0f),
                                 Alignment::MiddleLeft, theme);
    // The left inset is fixed at 24, while the right one scales with the height to leave room for
    // the arrow: 72 at a height of 80.
    caption.rectTransform()->Stretch(24.0f, size.y * 0.9f, 0.0f, 0.0f);
    caption.wordWrap = false;
    Label& arrow = CreateLabel(o.transform(), "Arrow", "\xE2\x96\xBC", theme.fontSize * 0.6f,
                               Vec2(size.y, size.y), Alignment::MiddleCenter, theme);
    // Hangs the arrow from the middle of the right edge, in a square as tall as the field; at
    // height 80 it is shifted 44 inwards.
    arrow.rectTransform()->Place(Vec2(1.0f, 0.5f), Vec2(-size.y * 0.5f - 4.0f, 0.0f), Vec2(size.y));
    arrow.colour = theme.mutedText;
    d.captionText = &caption;
    d.AddOptions(options);
    return d;
}

Slider& UiFactory::CreateSlider(Transform& parent, const std::string& name, Vec2 size,
                                float minValue, float maxValue, float value, const UiTheme& theme) {
    Object& o = Make(parent, name, size);
    Image& bg = o.AddComponent<Image>();
    bg.colour = theme.field;
    bg.cornerRadius = size.y * 0.5f;
    bg.outlineColour = theme.fieldOutline;
    bg.outlineWidth = theme.outline * 0.7f;
    Slider& s = o.AddComponent<Slider>();
    // Fill and handle share this inset area, so both measure the value along the same length.
    RectTransform& area = CreateRect(o.transform(), "Fill Area", Vec2(0.0f));
    area.Stretch(4.0f, 4.0f, 4.0f, 4.0f);
    Object& fill = Make(area.transform(), "Fill", Vec2(0.0f));
    RectTransform& fillRect = *fill.GetComponent<RectTransform>();
    // Zero width at the left edge, full height of the area. With a zero size delta the anchors
    // alone set the extent, which is how the slider stretches the fill.
    fillRect.SetAnchors(Vec2(0.0f), Vec2(0.0f, 1.0f));
    fillRect.SetSizeDelta(Vec2(0.0f));
    fillRect.SetAnchoredPosition(Vec2(0.0f));
    Image& fillImage = fill.AddComponent<Image>();
    fillImage.colour = theme.accent;
    // The area's insets take 8 off the height, so half the rest rounds the ends fully: a height of
    // 40 gives a fill 32 high with radius 16.
    fillImage.cornerRadius = (size.y - 8.0f) * 0.5f;
    // Lets presses on the fill reach the bar behind it.
    fillImage.raycastTarget = false;
    Object& handle = Make(area.transform(), "Handle", Vec2(size.y * 1.3f));
    RectTransform& handleRect = *handle.GetComponent<RectTransform>();
    handleRect.SetAnchors(Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f));
    Image& knob = handle.AddComponent<Image>();
    knob.colour = Vec4(1.0f);
    // Half the handle's side of 1.3 heights, which makes it a circle.
    knob.cornerRadius = size.y * 0.65f;
    knob.shadowColour = theme.shadow;
    knob.shadowOffset = Vec2(0.0f, -3.0f);
    s.targetGraphic = &knob;
    s.fillRect = &fillRect;
    s.handleRect = &handleRect;
    // The range goes in before the value: against the default 0 to 1, a value of 50 would be
    // clamped to 1. The rects are linked first so they can follow it.
    s.SetMinValue(minValue);
    s.SetMaxValue(maxValue);
    s.SetValueWithoutNotify(value);
    return s;
}

Toggle& UiFactory::CreateToggle(Transform& parent, const std::string& name,
                                const std::string& caption, bool on, Vec2 size, const UiTheme& theme) {
    Object& o = Make(parent, name, size);
    Image& hit = o.AddComponent<Image>();
    hit.colour = Vec4(0.0f);  // the whole row takes the press
    Toggle& t = o.AddComponent<Toggle>();
    Object& box = Make(o.transform(), "Background", Vec2(size.y));
    // Shifted right by half its side, so a centred pivot puts the box flush with the row's left
    // edge.
    box.GetComponent<RectTransform>()->Place(Vec2(0.0f, 0.5f), Vec2(size.y * 0.5f, 0.0f), Vec2(size.y));
    Image& boxImage = box.AddComponent<Image>();
    boxImage.colour = theme.field;
    boxImage.cornerRadius = size.y * 0.25f;
    boxImage.outlineColour = theme.fieldOutline;
    boxImage.outlineWidth = theme.outline;
    Object& check = Make(box.transform(), "Checkmark", Vec2(size.y * 0.55f));
    Image& checkImage = check.AddComponent<Image>();
    checkImage.colour = theme.accent;
    checkImage.cornerRadius = size.y * 0.14f;
    checkImage.raycastTarget = false;
    Label& l = CreateLabel(o.transform(), "Label", caption, theme.fontSize, Vec2(0.0f),
                           Alignment::MiddleLeft, theme);
    // At height 40 the box is 40 wide and the caption starts at 52, leaving a gap of 12.
    l.rectTransform()->Stretch(size.y * 1.3f, 0.0f, 0.0f, 0.0f);
    t.targetGraphic = &boxImage;
    t.graphic = &checkImage;
    // Needs graphic linked first, as this call enables or disables it. A toggle starts on, so
    // without the call an off toggle would show its mark.
    t.SetIsOnWithoutNotify(on);
    return t;
}

InputField& UiFactory::CreateInputField(Transform& parent, const std::string& name,
                                        const std::string& placeholder, Vec2 size,
                                        const UiTheme& theme) {
    Object& o = Make(parent, name, size);
    Image& bg = o.AddComponent<Image>();
    bg.colour = theme.field;
    bg.cornerRadius = theme.buttonRadius * 0.6f;
    bg.outlineColour = theme.fieldOutline;
    bg.outlineWidth = theme.outline;
    InputField& field = o.AddComponent<InputField>();
    field.targetGraphic = &bg;
    RectTransform& area = CreateRect(o.transform(), "Text Area", Vec2(0.0f));
    area.Stretch(24.0f, 24.0f, 6.0f, 6.0f);
    // Clips text that is longer than the field.
    area.object().AddComponent<RectMask>();
    Label& hint = CreateLabel(area.transform(), "Placeholder", placeholder, theme.fontSize * 0.9f,
                              Vec2(0.0f), Alignment::MiddleLeft, theme);
    hint.colour = theme.mutedText * Vec4(1.0f, 1.0f, 1.0f, 0.7f);
    hint.wordWrap = false;
    Label& text = CreateLabel(area.transform(), "Text", "", theme.fontSize * 0.9f, Vec2(0.0f),
                              Alignment::MiddleLeft, theme);
    text.wordWrap = false;
    // Typed tags appear as plain characters and are not read as markup.
    text.richText = false;
    // A child of the text label, so it moves with the text when that shifts.
    Object& caret = Make(text.transform(), "Caret", Vec2(3.0f, theme.fontSize));
    Image& caretImage = caret.AddComponent<Image>();
    caretImage.colour = theme.text;
    caretImage.raycastTarget = false;
    caretImage.SetEnabled(false);
    field.textComponent = &text;
    field.placeholder = &hint;
    field.caret = &caretImage;
    return field;
}

ScrollRect& UiFactory::CreateScrollView(Transform& parent, const std::string& name, Vec2 size,
                                        bool horizontal, bool vertical, const UiTheme& theme) {
    Object& o = Make(parent, name, size);
    Image& bg = o.AddComponent<Image>();
    bg.colour = theme.field * Vec4(1.0f, 1.0f, 1.0f, 0.6f);
    bg.cornerRadius = theme.panelRadius * 0.5f;
    ScrollRect& scroll = o.AddComponent<ScrollRect>();
    scroll.horizontal = horizontal;
    scroll.vertical = vertical;
    RectTransform& view = CreateRect(o.transform(), "Viewport", Vec2(0.0f));
    view.Stretch(8.0f, 8.0f, 8.0f, 8.0f);
    view.object().AddComponent<RectMask>();
    RectTransform& content = CreateRect(view.transform(), "Content", Vec2(0.0f));
    // With the pivot in the top-left corner, content that grows extends right and down, and its
    // top stays put.
    content.SetPivot(Vec2(0.0f, 1.0f));
    // A vertical list follows the viewport's width, so only its height is free. At size 400 by 300
    // the viewport is 384 by 284 and the content starts 384 by 300.
    if (vertical && !horizontal) {
        content.SetAnchors(Vec2(0.0f, 1.0f), Vec2(1.0f, 1.0f));
        content.SetSizeDelta(Vec2(0.0f, size.y));
    } else {
        // Pinned to the corner with its own size, so it can grow wider than the viewport.
        content.SetAnchors(Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f));
        content.SetSizeDelta(size);
    }
    content.SetAnchoredPosition(Vec2(0.0f));
    scroll.viewport = &view;
    scroll.content = &content;
    return scroll;
}

}  // namespace engine
