/*
 * Connects two dropdowns to the preference store. At start each stored index is shown and applied
 * before its handler is attached; afterwards a user's change runs through a handler that applies
 * it, stores it and saves the store. The apply methods only act on the running game and never
 * write to the store, which is why the start can use them too.
 */
#include "game/Menu/Settings.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/media/AudioSettings.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/UiActions.h"
#include "game/Dialog/TutorialUIManager.h"
#include "game/Menu/LanguageManager.h"

namespace game {

void Settings::OnStart() {
    engine::PreferenceStore& store = engine::PreferenceStore::Instance();
    // The handlers hold this reference instead of a bare pointer, so a dropdown that outlives the
    // panel calls nothing.
    engine::Ref<Settings> self = this;

    if (engine::Dropdown* audio = audioDropdown.Get()) {
        const int a = store.GetInt(kAudioKey, 0);
        audio->SetValue(a);  // before the handler is connected: stores nothing
        ApplyAudioSetting(a);
        audio->onValueChanged.AddListener([self](int index) {
            if (Settings* s = self.Get()) s->OnAudioDropdownChanged(index);
        });
    } else {
        engine::Log::Error(
            "Settings: the panel has no sound dropdown; the sound choice is not applied");
    }

    engine::Dropdown* language = languageDropdown.Get();
    // The language part is skipped as a whole without its dropdown: the stored index is then
    // neither read nor applied here.
    if (!language) return;
    // Listeners already attached go first, so that setting the stored value below cannot reach
    // them.
    language->onValueChanged.RemoveAllListeners();
    const int i = store.GetInt(kLanguageKey, 0);
    language->SetValue(i);
    language->RefreshShownValue();
    ApplyLanguageSetting(i);
    language->onValueChanged.AddListener([self](int index) {
        if (Settings* s = self.Get()) s->OnLanguageChanged(index);
    });
}

void Settings::OnAudioDropdownChanged(int index) {
    ApplyAudioSetting(index);
    engine::PreferenceStore& store = engine::PreferenceStore::Instance();
    store.SetInt(kAudioKey, index);
    if (!store.Save()) engine::Log::Error("Settings: the sound choice could not be saved yet");
}

// An index other than 0 or 1 leaves the master volume as it is.
void Settings::ApplyAudioSetting(int index) {
    if (index == 0)
        engine::AudioSettings::SetMasterVolume(1.0f);
    else if (index == 1)
        engine::AudioSettings::SetMasterVolume(0.0f);
}

void Settings::OnLanguageChanged(int index) {
    ApplyLanguageSetting(index);
    engine::PreferenceStore& store = engine::PreferenceStore::Instance();
    store.SetInt(kLanguageKey, index);
    if (!store.Save()) engine::Log::Error("Settings: the language choice could not be saved yet");
    // The tutorial is told last because the new language must already be set when it shows its
    // step again; a scene without a tutorial is skipped.
    if (TutorialUIManager* tutorial = scene().FindFirst<TutorialUIManager>())
        tutorial->NextStepAfterLanguageRefresh();
}

// Like the sound setting, an unknown index keeps the current value.
void Settings::ApplyLanguageSetting(int index) {
    if (index == 0)
        LanguageManager::CurrentLanguage = "EN";
    else if (index == 1)
        LanguageManager::CurrentLanguage = "ID";
}

void Settings::ChangeScene(int index) { world().LoadScene(index); }

void Settings::RegisterActions() {
    engine::UiActions::Register<Settings>("Settings.ChangeScene", &Settings::ChangeScene);
}

}  // namespace game
