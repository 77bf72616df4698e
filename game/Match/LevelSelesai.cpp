/*
 * Settles a won match in its start callback: it claims the result, compares the level played with
 * the stored progress to choose the reward, and then shows a quote. New progress is written and
 * saved before the coins are added. The balance lives under the same key as the defeat panel's, so
 * both panels pay into one purse.
 */
#include "game/Match/LevelSelesai.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "game/Economy/CurrencyManager.h"
#include "game/Match/MatchOutcome.h"
#include "game/Menu/SimpleMapMenu.h"

namespace game {

int LevelSelesai::GetCoins() const { return engine::PreferenceStore::Instance().GetInt(COIN_KEY, 0); }

void LevelSelesai::AddCoins(int amount) { CurrencyManager::AddToStoredBalance(COIN_KEY, amount); }

void LevelSelesai::nextLevel() { world().LoadScene(0); }

void LevelSelesai::OnStart() {
    // The match was already lost: this panel stays shut and pays nothing.
    if (!MatchOutcome::Claim(MatchOutcome::Result::LevelComplete)) {
        object().SetActive(false);
        return;
    }
    engine::PreferenceStore& store = engine::PreferenceStore::Instance();
    levelNow = SimpleMapMenu::ActiveLevelIndex;
    // A store without the key reads as 0, so a first win of level 0 counts as new.
    levelPlayer = store.GetInt(LEVEL_KEY, 0);
    engine::Log::Info(engine::Format("Level yang dimainkan: {0}, Progress Level Player Terbuka: {1}",
                                     levelNow, levelPlayer));
    // Only an exact match unlocks: with 4 stored, winning level 4 stores 5 and pays 1000, while
    // winning level 2 leaves 4 in place and pays 500.
    if (levelNow == levelPlayer) {
        levelPlayer = levelNow + 1;
        store.SetInt(LEVEL_KEY, levelPlayer);
        store.Save();
        engine::Log::Info(engine::Format(
            "Progress Level Baru Berhasil Terbuka! Level Player Sekarang: {0}", levelPlayer));
        AddCoins(1000);
        if (engine::Label* c = textCoin.Get()) c->text = "+1000";
    } else {
        AddCoins(500);
        if (engine::Label* c = textCoin.Get()) c->text = "+500";
    }
    if (kata2Menang.empty()) engine::Log::Warning("Level-complete panel: no quotes; the bubble keeps its text");
    // An empty list has no valid index to draw, so the bubble is left alone.
    if (!kata2Menang.empty()) {
        if (engine::Label* bubble = textBubble.Get()) {
            bubble->text = kata2Menang[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int>(kata2Menang.size())))];
        }
    }
}

}  // namespace game
