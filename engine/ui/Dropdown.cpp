/*
 * Keeps a chosen index into options, mirrors it in the caption, and builds a temporary popup to
 * change it. Show creates a full-canvas blocker and a scrolling list of buttons under the canvas
 * root; clicking a row closes the popup and passes its index to SetValue, while clicking the
 * blocker only closes it. The list and blocker references are the popup's whole state, and Hide
 * clears both.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void Dropdown::Set(int index, bool notify) {
    // With no options the upper bound below would be -1, under the lower bound, which std::clamp
    // does not allow.
    if (options.empty()) return;
    // Out-of-range indices land on the nearest option: with three options, 9 becomes 2 and -1
    // becomes 0.
    const int next = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    const bool changed = next != current;
    current = next;
    // Refreshed before the event, so listeners already see the new caption, and also when the
    // index is unchanged.
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(current);
}

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::RefreshShownValue() {
    const bool valid = current >= 0 && current < static_cast<int>(options.size());
    if (Label* l = captionText.Get()) l->text = valid ? options[static_cast<size_t>(current)].text : "";
    if (Image* i = captionImage.Get()) {
        i->sprite = valid ? options[static_cast<size_t>(current)].image : Sprite{};
        // Without a sprite the image is switched off instead of drawing an empty box.
        i->SetEnabled(i->sprite.valid());
    }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back(DropdownOption{t, {}});
    // After ClearOptions the index is 0, so the first option added becomes the shown one here.
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Back to the first entry without raising onValueChanged.
    current = 0;
    RefreshShownValue();
}

bool Dropdown::isExpanded() const {
    const Object* l = list.Get();
    return l && !l->isBeingDestroyed();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!isInteractable()) return;
    if (isExpanded()) {
        Hide();
    } else {
        Show();
    }
}

// May be called with nothing open. Resetting the references makes isExpanded() false at once,
// whatever the state of the destroyed objects.
void Dropdown::Hide() {
    if (Object* l = list.Get()) Destroy(l);
    if (Object* b = blocker.Get()) Destroy(b);
    list.Reset();
    blocker.Reset();
}

void Dropdown::Show() {
    if (isExpanded() || options.empty()) return;
    RectTransform* own = GetComponent<RectTransform>();
    Canvas* canvas = own ? own->canvas() : nullptr;
    if (!canvas) return;
    Scene& sc = scene();
    Transform* root = &canvas->transform();
    const float scale = canvas->scaleFactor();
    const Vec2 screen = canvas->screenSize();
    // Screen pixels to canvas units from the centre: in a 1280x720 window at scale 2/3, pixel
    // (960, 540) becomes (480, 270).
    auto toCanvas = [&](Vec2 pixel) { return (pixel - screen * 0.5f) / scale; };

    // A transparent sheet over the whole canvas: a press on it closes the list.
    Object& sheet = sc.CreateObject(object().name() + " Blocker", root);
    sheet.AddComponent<RectTransform>().Stretch();
    Image& sheetImage = sheet.AddComponent<Image>();
    sheetImage.colour = Vec4(0.0f, 0.0f, 0.0f, 0.0f);
    Button& sheetButton = sheet.AddComponent<Button>();
    sheetButton.colours.fadeDuration = 0.0f;
    // The listeners hold a Ref and test it, not a bare this, because the popup is not a child of
    // the dropdown.
    Ref<Dropdown> self(this);
    sheetButton.onClick.AddListener([self] {
        if (Dropdown* d = self.Get()) d->Hide();
    });
    blocker = &sheet;

    const UiRect box = own->ScreenRect();
    const Vec2 topLeft = toCanvas(Vec2(box.min.x, box.min.y));
    const float width = box.size.x / scale;
    // The extra 16 is the viewport's inset of 8 above and 8 below, so a short list fits without
    // scrolling.
    const float contentHeight = itemHeight * static_cast<float>(options.size()) + 16.0f;
    const float height = std::min(contentHeight, listMaxHeight);
    const Vec2 canvasSize = canvas->size();
    // Distance from the dropdown's lower edge to the bottom of the canvas. On a 1080-high canvas
    // with that edge at -300 it is 240, so a list 300 high, needing 306, opens above.
    const float spaceBelow = topLeft.y + canvasSize.y * 0.5f;
    float top = topLeft.y - 6.0f;  // just under the dropdown
    if (spaceBelow < height + 6.0f) top = toCanvas(box.max()).y + 6.0f + height;  // above it

    Object& panel = sc.CreateObject(object().name() + " List", root);
    RectTransform& panelRect = panel.AddComponent<RectTransform>();
    // Positions from toCanvas count from the canvas centre, hence the 0.5 anchor; the pivot (0, 1)
    // makes the position the panel's top left corner.
    panelRect.Place(Vec2(0.5f), Vec2(topLeft.x, top), Vec2(width, height), Vec2(0.0f, 1.0f));
    Image& bg = panel.AddComponent<Image>();
    bg.colour = listColour;
    bg.cornerRadius = listCornerRadius;
    bg.shadowColour = Vec4(0.0f, 0.0f, 0.0f, 0.35f);
    ScrollRect& scroll = panel.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    list = &panel;

    Object& view = sc.CreateObject("Viewport", &panel.transform());
    RectTransform& viewRect = view.AddComponent<RectTransform>();
    viewRect.Stretch(0.0f, 0.0f, 8.0f, 8.0f);
    view.AddComponent<RectMask>();
    scroll.viewport = &viewRect;

    Object& content = sc.CreateObject("Content", &view.transform());
    RectTransform& contentRect = content.AddComponent<RectTransform>();
    // Anchored along the viewport's top edge with its pivot there, so the content takes the
    // viewport's width and grows downwards.
    contentRect.SetAnchors(Vec2(0.0f, 1.0f), Vec2(1.0f, 1.0f));
    contentRect.SetPivot(Vec2(0.5f, 1.0f));
    contentRect.SetSizeDelta(Vec2(0.0f, itemHeight * static_cast<float>(options.size())));
    contentRect.SetAnchoredPosition(Vec2(0.0f));
    VerticalLayoutGroup& column = content.AddComponent<VerticalLayoutGroup>();
    column.controlChildWidth = true;
    column.forceExpandWidth = true;
    ContentSizeFitter& fit = content.AddComponent<ContentSizeFitter>();
    fit.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = &contentRect;

    for (size_t i = 0; i < options.size(); ++i) {
        Object& item = sc.CreateObject("Item " + std::to_string(i), &content.transform());
        RectTransform& itemRect = item.AddComponent<RectTransform>();
        itemRect.SetSizeDelta(Vec2(width, itemHeight));
        Image& itemImage = item.AddComponent<Image>();
        itemImage.colour = static_cast<int>(i) == current ? itemChosenColour : itemColour;
        itemImage.cornerRadius = 10.0f;
        Button& itemButton = item.AddComponent<Button>();
        itemButton.colours.pressed = Vec4(1.0f, 1.0f, 1.0f, 1.0f);
        // Copied into the listener, so each row keeps its own index after the loop ends.
        const int index = static_cast<int>(i);
        itemButton.onClick.AddListener([self, index] {
            if (Dropdown* d = self.Get()) {
                // Closed before the value changes, so a list that an onValueChanged listener opens
                // is not closed again here.
                d->Hide();
                d->SetValue(index);
            }
        });
        Object& text = sc.CreateObject("Text", &item.transform());
        text.AddComponent<RectTransform>().Stretch(24.0f, 16.0f, 0.0f, 0.0f);
        Label& label = text.AddComponent<Label>();
        label.text = options[i].text;
        label.fontSize = listFontSize;
        label.colour = itemTextColour;
        label.alignment = Alignment::MiddleLeft;
        label.wordWrap = false;
    }
    // Show the chosen option when the list scrolls.
    canvas->UpdateLayout();
    const float rows = static_cast<float>(options.size());
    // Rows that fit inside the viewport's insets; may be fractional.
    const float visibleRows = (height - 16.0f) / itemHeight;
    if (rows > visibleRows) {
        // Centres the chosen row, clamped to the list's ends. With 20 rows, 5 visible and current
        // 10, first is 8, so rows 8 to 12 show.
        const float first = std::clamp(static_cast<float>(current) - visibleRows * 0.5f + 0.5f, 0.0f,
                                       rows - visibleRows);
        // Position 1 is the top and 0 the bottom, so first 8 of a possible 15 gives about 0.47.
        scroll.SetVerticalNormalizedPosition(1.0f - first / (rows - visibleRows));
    }
}

void Dropdown::OnCreate() { RefreshShownValue(); }

// The popup hangs under the canvas root, so it would stay on screen if the dropdown were disabled
// without this.
void Dropdown::OnDisable() { Hide(); }

}  // namespace engine
