/*
 * Edits one line of text while the widget is selected, and reports changes, submission and the end
 * of editing. Text set by code passes through Apply and typed text through OnUpdateSelected; both
 * use Filter, then ShowText copies the value to the label. Focus normally follows the
 * EventSystem's selection, which calls OnSelect and OnDeselect. The focused flag guards a count
 * shared by all fields, which AnyFocused reads.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/media/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {
int focusedCount = 0;

bool Allowed(char32_t cp, InputContentType type, bool first, const std::string& sofar) {
    if (cp < 0x20 || cp == 0x7F) return false;
    switch (type) {
        case InputContentType::Standard:
            return true;
        case InputContentType::IntegerNumber:
            return (cp >= '0' && cp <= '9') || (cp == '-' && first);
        case InputContentType::DecimalNumber:
            return (cp >= '0' && cp <= '9') || (cp == '-' && first) ||
                   (cp == '.' && sofar.find('.') == std::string::npos);
        case InputContentType::Alphanumeric:
            return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    }
    return true;
}
}  // namespace

bool InputField::AnyFocused() { return focusedCount > 0; }

std::string InputField::Filter(std::string_view typed, size_t existing) const {
    std::string out;
    size_t pos = 0;
    size_t count = existing;
    while (pos < typed.size()) {
        Utf8Status status;
        char32_t cp = Utf8::Next(typed, pos, &status);
        // Invalid UTF-8 is dropped, and decoding goes on after it.
        if (status != Utf8Status::Ok) continue;
        // The limit counts code points, not bytes, and zero or less means no limit. With a limit
        // of 5 and "abc" present, typing "defg" adds only "de".
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        // Rejected characters do not count as the first one, so "a-5" becomes "-5" in an integer
        // field. The text so far includes the present value: typing ".2" after "1.5" adds only the
        // "2".
        if (!Allowed(cp, contentType, count == 0, value + out)) continue;
        Utf8::Append(out, cp);
        ++count;
    }
    return out;
}

void InputField::Apply(std::string text, bool notify) {
    std::string saved = std::move(value);
    // Filter looks at value for an existing decimal point. If the old "1.5" were still there,
    // replacing it with "2.5" would lose the point.
    value.clear();
    std::string filtered = Filter(text, 0);
    const bool changed = filtered != saved;
    value = std::move(filtered);
    ShowText();
    if (changed && notify) onValueChanged.Invoke(value);
}

void InputField::SetText(std::string text) { Apply(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Apply(std::move(text), false); }

void InputField::ShowText() {
    if (Label* l = textComponent.Get()) {
        // Typed markup must appear as plain characters.
        l->richText = false;
        l->text = value;
    }
    if (Label* p = placeholder.Get()) p->SetEnabled(value.empty());
}

void InputField::ActivateInputField() {
    if (!isInteractable()) return;
    // SetSelected ignores a widget that is already selected, so in that case, or without an event
    // system, OnSelect is called directly.
    if (EventSystem* es = EventSystem::Current(); es && es->selected() != this) {
        es->SetSelected(this);  // calls OnSelect
        return;
    }
    OnSelect();
}

void InputField::DeactivateInputField() {
    if (EventSystem* es = EventSystem::Current(); es && es->selected() == this) {
        es->SetSelected(nullptr);  // calls OnDeselect
        return;
    }
    OnDeselect();
}

void InputField::OnSelect() {
    // Keeps a repeated call from counting this field twice.
    if (focused || !isInteractable()) return;
    focused = true;
    ++focusedCount;
    blinkClock = 0.0f;
}

void InputField::OnDeselect() {
    if (!focused) return;
    // Cleared before the event, so a listener that deactivates the field again does not fire
    // onEndEdit twice.
    focused = false;
    --focusedCount;
    onEndEdit.Invoke(value);
}

void InputField::OnUpdateSelected() {
    if (!focused) return;
    const Input& in = Input::Get();
    std::string next = value;
    if (!in.typedText().empty()) next += Filter(in.typedText(), Utf8::Length(value));
    // Applied after the typed text, so it removes a character typed in the same frame.
    if (in.GetKeyDown("backspace")) Utf8::PopBack(next);
    if (next != value) {
        value = std::move(next);
        blinkClock = 0.0f;
        ShowText();
        onValueChanged.Invoke(value);
    }
    if (in.GetKeyDown("return") || in.GetKeyDown("keypad enter") || in.GetKeyDown("enter")) {
        // Return gives onSubmit and then onEndEdit; escape gives only onEndEdit and keeps the
        // edited text.
        onSubmit.Invoke(value);
        DeactivateInputField();
    } else if (in.GetKeyDown("escape")) {
        DeactivateInputField();
    }
}

void InputField::OnCreate() { ShowText(); }

void InputField::OnDisable() {
    // The count must drop here, or AnyFocused would stay true for a disabled field. A later
    // OnDeselect then finds the flag clear and does nothing.
    if (focused) {
        focused = false;
        --focusedCount;
    }
    if (Image* c = caret.Get()) c->SetEnabled(false);
}

void InputField::OnLateFrame(const FrameTime& t) {
    blinkClock += t.unscaledDeltaTime;
    Image* c = caret.Get();
    if (!c) return;
    // The caret is lit for the first 55% of each blink: at a rate of 2 that is 0.275 of every 0.5
    // seconds. Focusing or editing resets the clock, so the caret shows at once.
    const bool on = focused && std::fmod(blinkClock * caretBlinkRate, 1.0f) < 0.55f;
    c->SetEnabled(on);
    if (!on) return;
    Label* l = textComponent.Get();
    RectTransform* crt = c->rectTransform();
    if (!l || !crt) return;
    float lineHeight = 0.0f;
    const Vec2 end = l->EndOfTextPosition(&lineHeight);
    // The caret is a child of the label: its anchors sit at the label's pivot.
    crt->Place(l->rectTransform() ? l->rectTransform()->pivot() : Vec2(0.5f),
               Vec2(end.x + 2.0f, end.y + lineHeight * 0.3f), Vec2(3.0f, lineHeight * 0.9f),
               Vec2(0.0f, 0.5f));
}

}  // namespace engine
