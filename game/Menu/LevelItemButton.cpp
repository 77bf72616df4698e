/*
 * Drives one level card: switching it on compares the stored progress with its index to set the
 * lock, then resolves its title. The title ends up in judulLevel, which the carousel also reads
 * for its heading. A click only passes the index on to the carousel.
 */
#include "game/Menu/LevelItemButton.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/UiActions.h"
#include "game/Menu/LevelScrollSnap.h"
#include "game/Menu/Settings.h"

namespace game {

void LevelItemButton::OnEnable() {
    // A damaged negative progress reads as the first level, as the carousel reads it.
    const int level = std::max(engine::PreferenceStore::Instance().GetInt(LevelScrollSnap::kLevelKey, 0), 0);
    if (engine::Object* lock = lockLevel.Get()) lock->SetActive(level < index);
    ShowTitle();
}

// Returns a reference into text, so text must outlive the result. If both translations are empty,
// the result is an empty string.
const std::string& LevelItemButton::InStoredLanguage(const LocalizedText& text) {
    const bool indonesian = engine::PreferenceStore::Instance().GetInt(Settings::kLanguageKey, 0) == 1;
    const std::string& wanted = indonesian ? text.indonesia : text.english;
    if (!wanted.empty()) return wanted;
    return indonesian ? text.english : text.indonesia;
}

void LevelItemButton::ShowTitle() {
    // With no translation at all, judulLevel keeps the text it already has.
    if (!localizedTitle.english.empty() || !localizedTitle.indonesia.empty()) {
        judulLevel = InStoredLanguage(localizedTitle);
    }
    if (engine::Label* title = textJudul.Get()) title->text = judulLevel;
}

void LevelItemButton::OnClick() {
    // The overlay's own state is the lock test here, so a card without an overlay counts as
    // unlocked.
    const engine::Object* lock = lockLevel.Get();
    if (lock && lock->activeSelf()) return;  // a locked card only snaps through the carousel's own tap
    if (LevelScrollSnap* carousel = scrollSnap.Get()) carousel->SnapToIndex(index, true);
}

void LevelItemButton::RegisterActions() {
    engine::UiActions::Register<LevelItemButton>("LevelItemButton.OnClick", &LevelItemButton::OnClick);
}

}  // namespace game
