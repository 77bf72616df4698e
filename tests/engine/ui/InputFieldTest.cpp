/*
 * Sends taps, typed text and keys through the rig to two input fields and checks which one
 * receives them. Focus decides where text goes, and moving it or pressing return ends the edit.
 * Listeners on the first field log submit and end events into one list, so their order can be
 * compared.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/ui/UiTestRig.h"

namespace engine::test {
namespace {

// The redeem panel's code field, centred, and a second field below it.
class InputFieldTest : public ::testing::Test {
protected:
    UiTestRig rig;
    InputField& code = UiFactory::CreateInputField(rig.root(), "Code", "Enter code", Vec2(600.0f, 90.0f));
    InputField& other = MakeOther();
    std::vector<std::string> events;
    const Vec2 onCode = UiTestRig::Pixel(Vec2(0.0f));
    const Vec2 onOther = UiTestRig::Pixel(Vec2(0.0f, -200.0f));

    // Placed 200 below the first field; both are 90 high, so they do not overlap and each tap
    // point hits one field.
    InputField& MakeOther() {
        InputField& f = UiFactory::CreateInputField(rig.root(), "Other", "", Vec2(600.0f, 90.0f));
        f.GetComponent<RectTransform>()->SetAnchoredPosition(Vec2(0.0f, -200.0f));
        return f;
    }
    void SetUp() override {
        code.onSubmit.AddListener([this](const std::string& t) { events.push_back("submit " + t); });
        code.onEndEdit.AddListener([this](const std::string& t) { events.push_back("end " + t); });
    }
};

TEST_F(InputFieldTest, APressFocusesAndTypedTextGoesToTheFocusedFieldOnly) {
    // Text typed without focus is lost, not kept for the field focused next.
    rig.Type("lost");  // nothing focused yet
    EXPECT_EQ(code.text(), "");
    rig.Tap(onCode);
    EXPECT_TRUE(code.isFocused());
    EXPECT_TRUE(InputField::AnyFocused());
    rig.Type(" mango");
    rig.Type("tree4815 ");
    EXPECT_EQ(code.text(), " mangotree4815 ");
    EXPECT_EQ(code.textComponent->text, code.text());
    EXPECT_FALSE(code.placeholder->enabled());
    EXPECT_EQ(other.text(), "");
    rig.Tap(onOther);  // focus moves: the first field's edit ends
    EXPECT_FALSE(code.isFocused());
    EXPECT_TRUE(other.isFocused());
    // Two spaces follow "end": one from the listener's prefix, one typed by the user. The edit
    // does not trim.
    EXPECT_EQ(events, std::vector<std::string>{"end  mangotree4815 "});
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersAndBackspaceRemovesWholeOnes) {
    code.characterLimit = 5;
    rig.Tap(onCode);
    rig.Type("ka\xC3\xA9");      // k a é
    // k, a, é, € and x make five characters but eight bytes, so a limit counted in bytes would cut
    // earlier.
    rig.Type("\xE2\x82\xAC" "xyz");  // € x y z: only € and x fit
    EXPECT_EQ(code.text(), "ka\xC3\xA9\xE2\x82\xAC" "x");
    rig.Key("backspace");
    rig.Key("backspace");
    EXPECT_EQ(code.text(), "ka\xC3\xA9");
    // Three characters are left, so two places are free: < and b take them and > no longer fits.
    rig.Type("\xFF<b>\n");  // a bad byte and a control character are dropped; markup is text
    EXPECT_EQ(code.text(), "ka\xC3\xA9<b");
    EXPECT_EQ(code.textComponent->text, "ka\xC3\xA9<b");
    EXPECT_FALSE(code.textComponent->richText);
}

TEST_F(InputFieldTest, EnterSubmitsThenEndsTheEdit) {
    rig.Tap(onCode);
    rig.Type("BRIGHTKOALA");
    rig.Key("return");
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(events, (std::vector<std::string>{"submit BRIGHTKOALA", "end BRIGHTKOALA"}));
    EXPECT_FALSE(code.isFocused());
    EXPECT_FALSE(InputField::AnyFocused());
    rig.Type("more");
    EXPECT_EQ(code.text(), "BRIGHTKOALA");
}

TEST_F(InputFieldTest, TheCaretBlinksAtTheEndOfTheText) {
    rig.Tap(onCode);
    rig.Type("ABC");
    bool seenOn = false, seenOff = false;
    for (int i = 0; i < 128; ++i) {
        rig.Frame();
        (code.caret->enabled() ? seenOn : seenOff) = true;
    }
    EXPECT_TRUE(seenOn);
    EXPECT_TRUE(seenOff);
    while (!code.caret->enabled()) rig.Frame();
    // Measured once the caret is showing again. The text's width is in canvas units and is
    // compared with pixels directly, which works at canvas scale 1.
    const float caretX = code.caret->rectTransform()->ScreenRect().min.x;
    const UiRect text = code.textComponent->rectTransform()->ScreenRect();
    EXPECT_NEAR(caretX, text.min.x + code.textComponent->preferredWidth() + 2.0f, 1.0f);
}

}  // namespace
}  // namespace engine::test
