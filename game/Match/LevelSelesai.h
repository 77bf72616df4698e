#pragma once
// The level-complete panel. The first time it is shown it records story
// progress in "level" (one more when the highest unlocked level was just
// won), pays 1000 coins for a new level or 500 for a replay, and shows a
// victory quote; its button returns to the main menu. Sits on the panel
// object, which starts inactive; start callback only.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Label.h"

namespace game {

class LevelSelesai : public engine::Component {
public:
    static constexpr const char* COIN_KEY = "PlayerCoins";
    static constexpr const char* LEVEL_KEY = "level";

    int levelNow = 0;      // the story level just played
    int levelPlayer = 0;   // the stored progress, then its new value
    std::vector<std::string> kata2Menang;  // victory quotes
    engine::Ref<engine::Label> textBubble;
    engine::Ref<engine::Label> textCoin;

    int GetCoins() const;
    void AddCoins(int amount);
    void nextLevel();  // button: back to the main menu

private:
    // Lifecycle
    void OnStart() override;
};

}  // namespace game
