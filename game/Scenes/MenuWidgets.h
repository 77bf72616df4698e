#pragma once
// The menu screens' shared look: the palette, and small builders for
// labels, buttons and button bindings placed on a parent rect; and the
// reader of the screens' small content files.
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiActions.h"

namespace game::menu_ui {

inline const engine::Vec4 kGold{1.0f, 0.74f, 0.16f, 1.0f};
inline const engine::Vec4 kSky{0.30f, 0.66f, 1.0f, 1.0f};
inline const engine::Vec4 kCoral{1.0f, 0.45f, 0.38f, 1.0f};
inline const engine::Vec4 kLeaf{0.42f, 0.82f, 0.42f, 1.0f};
inline const engine::Vec4 kPlum{0.66f, 0.48f, 0.95f, 1.0f};
inline const engine::Vec4 kSlate{0.16f, 0.22f, 0.40f, 0.92f};
inline const engine::Vec4 kLightText{1.0f, 1.0f, 1.0f, 1.0f};
inline const engine::Vec4 kMutedText{0.72f, 0.78f, 0.90f, 1.0f};

engine::RectTransform& Rect(engine::Component& c);

// A label of `box` size placed at `position` from `anchor` in its parent.
engine::Label& Text(engine::Transform& parent, const std::string& name, const std::string& text, float size,
                    engine::Vec2 box, engine::Vec2 anchor, engine::Vec2 position,
                    engine::Alignment align = engine::Alignment::MiddleCenter);

// A button with a caption, placed like Text, in `colour`.
engine::Button& MakeButton(engine::Transform& parent, const std::string& name, const std::string& caption,
                           engine::Vec2 size, engine::Vec2 anchor, engine::Vec2 position, engine::Vec4 colour,
                           float fontSize);

// Binds a registered action ("Type.Method") of `target` to the button's click.
void Bind(engine::Button& button, engine::Component& target, const char* action, engine::UiArg argument = {});

// A content file holding one JSON object; nothing (logged under `screen`)
// when it cannot be read or holds anything else, so the screen keeps its
// built-in values.
std::optional<nlohmann::json> ReadJsonObject(const std::filesystem::path& file, const char* screen);

}  // namespace game::menu_ui
