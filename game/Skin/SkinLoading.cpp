/*
 * Copies a kite skin's values into the flight component and picks which tail object is visible.
 * Some speeds scale with the skin's speed, while others are fixed by its size class.
 */
#include "game/Skin/SkinLoading.h"

namespace game {

namespace {
void SetFirstTwo(std::vector<float>& table, float first, float second) {
    if (table.size() < 2) {
        // Growing the table here guarantees that entries 0 and 1 exist for the writes below and
        // for the reads at the end of ApplyKiteSkinStats.
        engine::Log::Warning("A kite's spin-speed table held {} entries; the skin fills two", table.size());
        table.resize(2, second);
    }
    table[0] = first;
    table[1] = second;
}
}  // namespace

// With speed 2 and sinkFactor 3, climbing is 24, idle climbing 20 and sinking 6; the pull climb is
// 30 for a big kite and 40 for a normal one.
void ApplyKiteSkinStats(KiteFlight& kite, const LayanganSkin& skin, float sinkFactor) {
    const float s = skin.speed;
    kite.maxHealth = skin.health;
    kite.healhAmount = skin.regeneration;
    kite.currentSkinSpeed = s;
    kite.currentIdleMode = skin.defaultIdleMode;
    kite.kecepatan.naikSpeed = s * 12.0f;
    kite.idle.naikSpeed = s * 10.0f;
    kite.kecepatan.turunUlurSpeed = s * sinkFactor;
    if (skin.isBig) {
        kite.kecepatan.ulurSpeed = 20.0f;
        kite.kecepatan.naikTarikSpeed = s * 15.0f;
        SetFirstTwo(kite.pilihanIdlePutarSpeeds, 100.0f, 200.0f);
        SetFirstTwo(kite.pilihanPutarSpeeds, 200.0f, 260.0f);
    } else {
        kite.kecepatan.ulurSpeed = 12.0f;
        kite.kecepatan.naikTarikSpeed = s * 20.0f;
        SetFirstTwo(kite.pilihanIdlePutarSpeeds, 200.0f, 300.0f);
        SetFirstTwo(kite.pilihanPutarSpeeds, 300.0f, 460.0f);
    }
    kite.currentIdlePutarSpeed = kite.pilihanIdlePutarSpeeds[0];
    kite.currentPutarSpeed = kite.pilihanPutarSpeeds[0];
}

// Both tails are set on each call, so changing size class hides the old one. Null tails are
// skipped.
void ShowTailFor(const LayanganSkin& skin, engine::Object* ekorNormal, engine::Object* ekorBesar) {
    const bool showNormal = !skin.isBig;
    const bool showBig = skin.isBig && skin.defaultIdleMode != IdleMode::Bali;
    if (ekorNormal) ekorNormal->SetActive(showNormal);
    if (ekorBesar) ekorBesar->SetActive(showBig);
}

}  // namespace game
