#pragma once
// A settings panel: a sound dropdown (on, muted) and an optional language
// dropdown (English, Indonesian), plus a button that changes the scene.
// When it starts it applies the stored choices ("AudioMuted" to the master
// volume, "SavedLanguage" to LanguageManager::CurrentLanguage); every
// change is applied, stored and saved at once, and a language change has
// the running tutorial show its current step again. Sits on the panel
// beside its dropdowns; start callback only.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Dropdown.h"

namespace game {

class Settings : public engine::Component {
public:
    static constexpr const char* kAudioKey = "AudioMuted";        // 0 sound on, 1 muted
    static constexpr const char* kLanguageKey = "SavedLanguage";  // 0 English, 1 Indonesian

    engine::Ref<engine::Dropdown> audioDropdown;     // option 0 sound on, 1 muted
    engine::Ref<engine::Dropdown> languageDropdown;  // option 0 English, 1 Indonesian; optional

    void OnAudioDropdownChanged(int index);
    void ApplyAudioSetting(int index);
    void OnLanguageChanged(int index);
    void ApplyLanguageSetting(int index);
    // Button: loads scene `index` at the end of this frame.
    void ChangeScene(int index);

    // "Settings.ChangeScene".
    static void RegisterActions();

private:
    // Lifecycle
    void OnStart() override;
};

}  // namespace game
