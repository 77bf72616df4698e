#pragma once
// A one-line text box. A press focuses it; while focused it takes the text
// the player types (Input::typedText(), so SDL text input with accents and
// IME works), backspace removes the last character, enter submits
// (onSubmit, then onEndEdit) and escape or a press elsewhere ends the edit
// (onEndEdit). characterLimit counts characters, not bytes. The text label
// shows the text literally (no markup); the placeholder shows while it is
// empty; a blinking caret image follows the text's end. Bad UTF-8 typed in
// is dropped.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Image;
class Label;

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

class InputField : public Selectable {
public:
    Ref<Label> textComponent;
    Ref<Label> placeholder;
    Ref<Image> caret;               // a child of the text label's object
    int characterLimit = 0;         // 0: no limit
    InputContentType contentType = InputContentType::Standard;
    float caretBlinkRate = 1.1f;    // blinks per second of unscaled time
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onSubmit;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return value; }
    void SetText(std::string text);  // limited and filtered; notifies when it changes
    void SetTextWithoutNotify(std::string text);
    bool isFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // True while any input field has the keyboard: the front end shows the
    // on-screen keyboard / starts text input then.
    static bool AnyFocused();

    bool TakesFocus() const override { return true; }
    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;

private:
    std::string Filter(std::string_view typed, size_t existingLength) const;
    void Apply(std::string text, bool notify);
    void ShowText();
    std::string value;
    bool focused = false;
    float blinkClock = 0.0f;
    // Lifecycle
    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame(const FrameTime& t) override;
};

}  // namespace engine
