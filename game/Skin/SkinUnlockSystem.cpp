/*
 * Keeps the set of owned skin ids in memory and mirrors it to the preference store as one
 * comma-joined string. New ids pass the Storable check, go into the set, and cause a write of the
 * whole set only if something was added. Loading must therefore come before the first save, or the
 * stored ids would be overwritten.
 */
#include "game/Skin/SkinUnlockSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/store/PreferenceStore.h"
#include "game/Skin/SkinCatalogue.h"

namespace game {

namespace {
engine::PreferenceStore& Store() { return engine::PreferenceStore::Instance(); }

bool Storable(std::string_view id, const char* what) {
    if (IsStorableSkinId(id)) return true;
    engine::Log::Error("Skin id '{}' ({}) is empty or holds ','; it cannot be owned", id, what);
    return false;
}
}  // namespace

void SkinUnlockSystem::OnCreate() {
    // A second registry leaves registered false, so its OnStart does nothing even if it still
    // runs.
    if (SkinUnlockSystem* live = instance.Get(); live && live != this) {
        engine::Destroy(&object());
        return;
    }
    instance = this;
    registered = true;
    // Load first: CheckDefaultUnlocks saves the whole set, which would otherwise hold just the
    // defaults.
    LoadUnlockData();
    CheckDefaultUnlocks();
}

void SkinUnlockSystem::OnStart() {
    if (registered) CheckDefaultUnlocks();
}

bool SkinUnlockSystem::IsSkinUnlocked(std::string_view skinID) const {
    return unlockedSkinIDs.find(std::string(skinID)) != unlockedSkinIDs.end();
}

void SkinUnlockSystem::UnlockSkin(std::string_view skinID) {
    if (!Storable(skinID, "unlock")) return;
    if (!unlockedSkinIDs.insert(std::string(skinID)).second) return;
    SaveUnlockData();
    engine::Log::Info("Item unlocked: {}", skinID);
}

void SkinUnlockSystem::UnlockMultipleSkins(const std::vector<std::string>& skinIDs) {
    bool added = false;
    for (const std::string& id : skinIDs) {
        if (!Storable(id, "unlock")) continue;
        added |= unlockedSkinIDs.insert(id).second;
    }
    if (added) SaveUnlockData();
}

// Adds to the set without clearing it. Blank pieces are skipped, so "a,,b" yields a and b.
void SkinUnlockSystem::LoadUnlockData() {
    const std::string stored = Store().GetString(UNLOCK_KEY, "");
    size_t begin = 0;
    while (begin <= stored.size()) {
        size_t end = stored.find(',', begin);
        if (end == std::string::npos) end = stored.size();
        if (end > begin) unlockedSkinIDs.insert(stored.substr(begin, end - begin));
        begin = end + 1;
    }
}

void SkinUnlockSystem::SaveUnlockData() {
    std::string joined;
    // The set iterates in sorted order, so the stored text does not reflect the order of
    // unlocking.
    for (const std::string& id : unlockedSkinIDs) {
        if (!joined.empty()) joined += ',';
        joined += id;
    }
    engine::PreferenceStore& store = Store();
    store.SetString(UNLOCK_KEY, joined);
    store.Save();
}

void SkinUnlockSystem::CheckDefaultUnlocks() {
    bool added = false;
    for (const auto* list : {&defaultLayanganIDs, &defaultBenangIDs, &defaultEkorIDs}) {
        for (const std::string& id : *list) {
            if (!Storable(id, "default")) continue;
            // The |= does not short-circuit, so every id is inserted even after added is true, and
            // one save covers them all.
            added |= unlockedSkinIDs.insert(id).second;
        }
    }
    if (!added) return;
    SaveUnlockData();
    engine::Log::Info("Default skins, threads, and tails unlocked!");
}

void SkinUnlockSystem::ResetAllUnlocks() {
    unlockedSkinIDs.clear();
    engine::PreferenceStore& store = Store();
    store.DeleteKey(UNLOCK_KEY);
    store.Save();
    // Puts the defaults back and saves them; with no storable defaults the key stays deleted.
    CheckDefaultUnlocks();
    engine::Log::Info("All unlocks reset to default!");
}

void SkinUnlockSystem::UnlockEverything() {
    if (catalogue) {
        // UnlockSkin saves per call, so each newly owned id costs one store write and owned ones
        // cost none.
        for (const auto& s : catalogue->layangan) UnlockSkin(s.skinID);
        for (const auto& s : catalogue->benang) UnlockSkin(s.skinID);
        for (const auto& s : catalogue->ekor) UnlockSkin(s.skinID);
    }
    engine::Log::Info("Master Unlock: Everything is now accessible!");
}

}  // namespace game
