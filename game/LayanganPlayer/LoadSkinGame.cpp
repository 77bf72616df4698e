/*
 * Applies the chosen kite, tail and string skins at creation, writing their numbers into the kite
 * and its string and their looks into renderers and labels. OnCreate looks up each record by its
 * selected ID, with a default ID beside it, and hands it to the matching loader; a lookup that
 * gives null leaves that part as it was. The kite skin comes before the string skin, so the
 * string's maxDistance is the one that stands.
 */
#include "game/LayanganPlayer/LoadSkinGame.h"

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "game/LayanganPlayer/Benang.h"
#include "game/LayanganPlayer/LayanganController.h"
#include "game/Skin/SkinLoading.h"

namespace game {

void LoadSkinGame::OnCreate() {
    if (!skinManager) engine::Log::Warning("LoadSkinGame: no SkinManager set; reading the selection itself");
    if (const auto* skin = FindSkinRecord(allSkins, SkinManager::GetCurrentSkinID(),
                                          SkinManager::DEFAULT_SKIN_ID, "kite skin", "LoadSkinGame")) {
        LoadSkin(*skin);
    }
    if (const auto* ekor = FindSkinRecord(allEkor, SkinManager::GetCurrentEkorID(),
                                          SkinManager::DEFAULT_EKOR_ID, "tail skin", "LoadSkinGame")) {
        LoadEkor(*ekor);
    }
    if (const auto* benang = FindSkinRecord(allBenang, SkinManager::GetCurrentBenangID(),
                                            SkinManager::DEFAULT_BENANG_ID, "string skin", "LoadSkinGame")) {
        LoadBenang(*benang);
    }
}

void LoadSkinGame::LoadSkin(const LayanganSkin& skin) {
    if (engine::Renderer* body = targetRenderer.Get()) body->material().mainTexture = skin.texture;
    LayanganController* kite = layanganController.Get();
    if (kite) {
        // currentHealth is not touched here; LayanganController::OnStart fills it from maxHealth.
        kite->maxHealth = skin.health;
        kite->healhAmount = skin.regeneration;
    }
    if (engine::Label* l = textSpeed.Get()) l->text = engine::FormatGeneral(skin.speed);
    if (engine::Image* icon = imageIconLayangan.Get()) icon->sprite = skin.icon;
    if (engine::Label* l = textHeal.Get()) l->text = engine::FormatGeneral(skin.regeneration);
    if (kite) {
        ApplyKiteSkinStats(*kite, skin, 5.0f);
        EfekTarikSettings& swing = kite->efekTarik;
        // Comes after ApplyKiteSkinStats, so these values stand whatever it wrote. The lists are
        // positional: reordering the fields of EfekTarikSettings would silently move the numbers.
        if (skin.isBig) {
            swing = {10.0f, 8.0f, 1.5f, 0.0f, 9.0f};
        } else {
            swing = {20.0f, 20.0f, 1.5f, 10.0f, 2.0f};
        }
    } else {
        engine::Log::Error("LoadSkinGame: no kite set; the skin '{}' only dresses the model", skin.skinID);
    }
    if (engine::Object* model = Layangan.Get()) {
        model->transform().SetLocalScale(engine::Vec3(skin.isBig ? 2.0f : 1.2f));
    }
    ShowTailFor(skin, ekorNormal.Get(), ekorBesar.Get());
}

void LoadSkinGame::LoadEkor(const EkorSkin& ekor) {
    // Covers the normal line and all four big ones, so the material is right whichever tail
    // ShowTailFor turned on.
    for (const auto* line : {&eNormal, &eB1, &eB2, &eB3, &eB4}) {
        if (engine::LineRenderer* r = line->Get()) r->SetSharedMaterial(ekor.material);
    }
}

void LoadSkinGame::LoadBenang(const BenangSkin& benang) {
    if (engine::LineRenderer* line = eBenang.Get()) line->SetSharedMaterial(benang.material);
    if (LayanganController* kite = layanganController.Get()) {
        kite->defent = benang.durability;
        // This is the limit SetModeUlur tests before letting out string. It uses flight units, so
        // a maxLength of 500 reads as 50.0 m on the distance label.
        kite->kecepatan.maxDistance = benang.maxLength;
    }
    if (Benang* string = sBenang.Get()) string->defaultAttact = benang.sharpness;
    if (engine::Label* l = textAttact.Get()) l->text = engine::FormatGeneral(benang.sharpness);
    if (engine::Label* l = textDefense.Get()) l->text = engine::FormatGeneral(benang.durability);
}

}  // namespace game
