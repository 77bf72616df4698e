/*
 * Polls the kill count and the boss's health each frame and takes two one-way steps: the shield
 * breaks, then the level-complete panel opens. The health is copied every frame so that the second
 * step can still be decided after the kite has gone.
 */
#include "game/Match/LayanganBos.h"

#include <algorithm>

#include "game/LayanganAI/LayanganAIMovement.h"
#include "game/LayanganAI/LoadSkinAi.h"
#include "game/LayanganPlayer/Benang.h"

namespace game {

void LayanganBos::OnStart() {
    transform().SetLocalScale(engine::Vec3(4.0f));
    if (Benang* string = benangBos.Get()) string->defaultAttact = 100.0f;
    if (LayanganAIMovement* boss = layanganBos.Get()) lastBossHealth = boss->currentHealth;
}

void LayanganBos::OnFrame(const engine::FrameTime&) {
    // The kill count and the boss's health outlive their strings and kite.
    Benang* player = benangPlayer.Get();
    int kills = player ? player->jumlahkill : Benang::lastPlayerKills;
    // A boss kite that is gone (landed and removed) counts as down.
    if (LayanganAIMovement* boss = layanganBos.Get()) lastBossHealth = boss->currentHealth;
    else lastBossHealth = std::min(lastBossHealth, 0.0f);
    engine::Object* shield = BosShield.Get();
    bool shielded = shield && shield->activeSelf();
    if (kills == 3 && shielded) {
        shield->SetActive(false);
        // Cleared along with the object, so the win test below can already pass in this same
        // frame.
        shielded = false;
        LoadSkinAi* skin = skinData.Get();
        // If the string or its skin is missing the attack stays as it was; the shield is down all
        // the same.
        if (Benang* string = benangBos.Get(); string && skin && skin->randomBenang) {
            string->defaultAttact = skin->randomBenang->sharpness;
        }
        if (engine::Object* panel = panelKill.Get()) panel->SetActive(false);
        if (engine::Label* misi = textMisi.Get()) misi->text = "Shield broken! Attack the boss!";
    }
    engine::Object* success = panelSukses.Get();
    // A missing shield counts as broken, so health alone decides then.
    if (!shielded && lastBossHealth <= 0.0f && success && !success->activeSelf()) {
        success->SetActive(true);
        // Removes only this component, not the boss's root, and so ends the polling.
        engine::Destroy(this);
    }
}

}  // namespace game
