/*
 * Creates the menu's labels and buttons through UiFactory and then places their rects, and turns
 * small JSON files into objects, with every failure logged and returned as nothing instead of
 * thrown.
 */
#include "game/Scenes/MenuWidgets.h"


#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace game::menu_ui {

using engine::UiFactory;

// Dereferences the result without a test, so the component's object must carry a RectTransform.
engine::RectTransform& Rect(engine::Component& c) { return *c.GetComponent<engine::RectTransform>(); }

engine::Label& Text(engine::Transform& parent, const std::string& name, const std::string& text, float size,
                    engine::Vec2 box, engine::Vec2 anchor, engine::Vec2 position, engine::Alignment align) {
    engine::Label& l = UiFactory::CreateLabel(parent, name, text, size, box, align);
    Rect(l).Place(anchor, position, box);
    return l;
}

engine::Button& MakeButton(engine::Transform& parent, const std::string& name, const std::string& caption,
                           engine::Vec2 size, engine::Vec2 anchor, engine::Vec2 position, engine::Vec4 colour,
                           float fontSize) {
    engine::Button& b = UiFactory::CreateButton(parent, name, caption, size);
    Rect(b).Place(anchor, position, size);
    b.GetComponent<engine::Image>()->colour = colour;
    // The caption size is set on the child label when there is one; a button without a label is
    // still placed and coloured.
    if (engine::Label* label = b.GetComponentInChildren<engine::Label>()) label->fontSize = fontSize;
    return b;
}

void Bind(engine::Button& button, engine::Component& target, const char* action, engine::UiArg argument) {
    button.onClick.AddBinding({&target, action, std::move(argument)});
}

std::optional<nlohmann::json> ReadJsonObject(const std::filesystem::path& file,
                                             const char* screen) {
    const std::optional<std::string> text = engine::ReadTextFile(file);
    if (!text) {
        engine::Log::Warning("{}: {} cannot be read; built-in values are used", screen,
                             file.string());
        return std::nullopt;
    }
    // The last argument turns exceptions off: malformed or empty text gives a discarded value,
    // which the test below catches together with valid JSON of another kind, such as a list.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Error("{}: {} is not a JSON object; built-in values are used", screen,
                           file.string());
        return std::nullopt;
    }
    return j;
}

}  // namespace game::menu_ui
