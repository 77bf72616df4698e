#pragma once
// The main menu's panel switcher. Its two static flags tell the menu, when
// it loads again after a match, which screen to reopen; launchers set them
// and nothing clears them. The panels themselves come with the main menu.
#include "engine/core/Component.h"

namespace game {

class Menu : public engine::Component {
public:
    static inline bool isStoryGame = false;   // reopen the story panel
    static inline bool isCostumGame = false;  // reopen the custom-match panel
};

}  // namespace game
