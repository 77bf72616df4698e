/*
 * Dresses an AI kite with a randomly drawn body, tail and string when it is created. Load makes
 * the draws and passes each record to its own loader, which sets both the looks and the flight or
 * duel values that go with them. An empty list skips its draw and logs an error, and the other
 * parts are still applied.
 */
#include "game/LayanganAI/LoadSkinAi.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/LayanganAI/LayanganAIMovement.h"
#include "game/LayanganPlayer/Benang.h"
#include "game/Skin/SkinLoading.h"

namespace game {

namespace {
template <typename Record>
const Record* Draw(const std::vector<Record>& list, const char* what) {
    if (list.empty()) {
        engine::Log::Error("LoadSkinAi: the {} list is empty; the kite keeps its own values", what);
        return nullptr;
    }
    // The index must stay below the size, so this relies on the integer Range leaving out its
    // upper end.
    return &list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}
}  // namespace

void LoadSkinAi::OnCreate() { Load(); }

void LoadSkinAi::Load() {
    const LayanganSkin* skin = Draw(allSkins, "kite skin");
    const EkorSkin* ekor = Draw(allEkor, "tail skin");
    const BenangSkin* benang = Draw(allBenang, "string skin");
    // The drawn string is kept as a copy. When the list is empty, a value already held in
    // randomBenang is applied instead.
    if (benang) randomBenang = *benang;
    if (skin) LoadSkin(*skin);
    if (ekor) LoadEkor(*ekor);
    if (randomBenang) LoadBenang(*randomBenang);
}

void LoadSkinAi::LoadSkin(const LayanganSkin& skin) {
    if (engine::Renderer* body = targetRenderer.Get()) body->material().mainTexture = skin.texture;
    if (LayanganAIMovement* kite = layanganAI.Get()) {
        ApplyKiteSkinStats(*kite, skin, 8.0f);
    } else {
        engine::Log::Error("LoadSkinAi: no flight model set; the skin '{}' only dresses the model", skin.skinID);
    }
    if (engine::Object* model = Layangan.Get()) {
        model->transform().SetLocalScale(engine::Vec3(skin.isBig ? 2.0f : 1.2f));
    }
    ShowTailFor(skin, ekorNormal.Get(), ekorBesar.Get());
}

void LoadSkinAi::LoadEkor(const EkorSkin& ekor) {
    // The material goes on all five tail lines, so it is right whichever tail the kite skin shows.
    for (const auto* line : {&eNormal, &eB1, &eB2, &eB3, &eB4}) {
        if (engine::LineRenderer* r = line->Get()) r->SetSharedMaterial(ekor.material);
    }
}

void LoadSkinAi::LoadBenang(const BenangSkin& benang) {
    if (engine::LineRenderer* line = eBenang.Get()) line->SetSharedMaterial(benang.material);
    if (LayanganAIMovement* kite = layanganAI.Get()) {
        // Durability is a percentage: a value of 20 takes a fifth off duel damage. The string's
        // length becomes the limit for letting out.
        kite->defent = benang.durability;
        kite->kecepatan.maxDistance = benang.maxLength;
    }
    if (Benang* string = sBenang.Get()) string->defaultAttact = benang.sharpness;
}

}  // namespace game
