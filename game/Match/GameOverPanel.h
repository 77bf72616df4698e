#pragma once
// The defeat panel. The first time it is shown it picks a defeat quote,
// shows the portrait of the map's opponent and the player's kill count, and
// pays 50 coins a kill into "PlayerCoins". Sits on the panel object, which
// starts inactive; start callback only.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Label.h"

namespace game {

class Benang;

class GameOverPanel : public engine::Component {
public:
    static constexpr const char* COIN_KEY = "PlayerCoins";

    std::vector<std::string> kata2Kalah;          // defeat quotes
    engine::Ref<engine::Label> textBubble;
    std::vector<engine::Ref<engine::Object>> bosImage;  // portrait per map 0-2
    engine::Ref<engine::Label> textCoin;
    engine::Ref<engine::Label> textKill;
    engine::Ref<Benang> benangPlayer;

    int GetCoins() const;
    void AddCoins(int amount);
    void MatikanSemuaBos();
    void AktifkanBos(int index);

private:
    // Lifecycle
    void OnStart() override;
};

}  // namespace game
