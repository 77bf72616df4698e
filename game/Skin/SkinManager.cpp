/*
 * Reads and writes the three selected ids straight through the preference store. Nothing is
 * cached, so a getter called after an Apply sees the new id.
 */
#include "game/Skin/SkinManager.h"

#include "engine/store/PreferenceStore.h"

namespace game {

namespace {
std::string Read(const char* key, const char* fallback) {
    return engine::PreferenceStore::Instance().GetString(key, fallback);
}
void Write(const char* key, std::string_view id) {
    engine::PreferenceStore& store = engine::PreferenceStore::Instance();
    store.SetString(key, id);
    store.Save();
}
}  // namespace

// The returned id may name no loaded skin, since nothing here checks it against the catalogue;
// callers must handle a failed lookup.
std::string SkinManager::GetCurrentSkinID() { return Read(SKIN_KEY, DEFAULT_SKIN_ID); }
std::string SkinManager::GetCurrentBenangID() { return Read(BENANG_KEY, DEFAULT_BENANG_ID); }
std::string SkinManager::GetCurrentEkorID() { return Read(EKOR_KEY, DEFAULT_EKOR_ID); }

void SkinManager::ApplySkin(std::string_view skinID) { Write(SKIN_KEY, skinID); }
void SkinManager::ApplyBenang(std::string_view skinID) { Write(BENANG_KEY, skinID); }
void SkinManager::ApplyEkor(std::string_view skinID) { Write(EKOR_KEY, skinID); }

}  // namespace game
