/*
 * Settles a lost match in a single start callback: it claims the result, fills in the quote,
 * portrait and texts, and pays last. The labels and portraits are optional, as each reference is
 * tested before use, but the payment does not depend on them. The claim guards the payment, so
 * nothing that pays may move above it.
 */
#include "game/Match/GameOverPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/PreferenceStore.h"
#include "game/Economy/CurrencyManager.h"
#include "game/LayanganPlayer/Benang.h"
#include "game/Match/MatchOutcome.h"
#include "game/Menu/SimpleMapMenu.h"

namespace game {

int GameOverPanel::GetCoins() const { return engine::PreferenceStore::Instance().GetInt(COIN_KEY, 0); }

void GameOverPanel::AddCoins(int amount) { CurrencyManager::AddToStoredBalance(COIN_KEY, amount); }

void GameOverPanel::MatikanSemuaBos() {
    for (auto& portrait : bosImage) {
        if (engine::Object* o = portrait.Get()) o->SetActive(false);
    }
}

void GameOverPanel::AktifkanBos(int index) {
    if (index < 0 || index >= static_cast<int>(bosImage.size())) return;
    if (engine::Object* o = bosImage[static_cast<size_t>(index)].Get()) o->SetActive(true);
}

void GameOverPanel::OnStart() {
    // The level was already won: this panel stays shut and pays nothing.
    if (!MatchOutcome::Claim(MatchOutcome::Result::Defeat)) {
        object().SetActive(false);
        return;
    }
    Benang* string = benangPlayer.Get();
    // Without a string to ask, the count comes from the static lastPlayerKills.
    int kills = string ? string->jumlahkill : Benang::lastPlayerKills;
    if (kata2Kalah.empty()) engine::Log::Warning("Defeat panel: no quotes; the bubble keeps its text");
    if (!kata2Kalah.empty()) {
        if (engine::Label* bubble = textBubble.Get()) {
            bubble->text = kata2Kalah[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int>(kata2Kalah.size())))];
        }
    }
    // All portraits go off before one goes on, so one left active in the scene cannot show beside
    // the chosen one.
    MatikanSemuaBos();
    int map = SimpleMapMenu::SelectedMapIndex;
    if (map >= 0 && map <= 2) AktifkanBos(map);
    if (engine::Label* k = textKill.Get()) k->text = "You Got" + std::to_string(kills) + " Kill";
    if (engine::Label* c = textCoin.Get()) c->text = "+" + std::to_string(kills * 50);
    // Three kills pay 150; the label above repeats the same product, so the two must change
    // together.
    AddCoins(kills * 50);
}

}  // namespace game
