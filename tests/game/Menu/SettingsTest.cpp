/*
 * Checks that the sound and language choices take effect at once, are saved, and return at the
 * next start. On start, stored values flow into the master volume, the current language and the
 * dropdowns; a changed dropdown flows the other way, into that process-wide state, the store and a
 * running tutorial. One fixture uses the real menu scene, the other a small scene with a tutorial
 * beside the settings. Volume and language outlive a scene, so both fixtures put them back when a
 * test ends.
 */
#include "game/Menu/Settings.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/media/AudioSettings.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/Dialog/TutorialSequence.h"
#include "game/Dialog/TutorialUIManager.h"
#include "game/Menu/LanguageManager.h"
#include "tests/game/Menu/MenuFixture.h"
#include "tests/support/TempDir.h"

namespace engine::test {
namespace {

using game::LanguageManager;
using game::Settings;

// The menu's settings popup; the process-wide sound and language start
// somewhere else each time, as after another screen changed them.
class SettingsTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // Neither 0.4 nor "XX" can result from a valid choice, so finding them later means that
        // nothing was applied.
        AudioSettings::SetMasterVolume(0.4f);
        LanguageManager::CurrentLanguage = "XX";
    }
    void TearDown() override {
        // Without this, later tests in the same process would begin with this test's volume and
        // language.
        AudioSettings::SetMasterVolume(1.0f);
        LanguageManager::CurrentLanguage = "EN";
        MenuFixture::TearDown();
    }
    // Opens the popup the way a player does. The two dropdown pointers belong to the scene loaded
    // here, so they must be fetched again after another LoadMenu.
    void Open() {
        LoadMenu();
        Click("ButtonSettings");
        ASSERT_TRUE(Panel("Settings").activeSelf());
        audio =
            Panel("Settings").transform().Find("DropdownAudio")->object().GetComponent<Dropdown>();
        language = Panel("Settings")
                       .transform()
                       .Find("DropdownLanguage")
                       ->object()
                       .GetComponent<Dropdown>();
        ASSERT_NE(audio, nullptr);
        ASSERT_NE(language, nullptr);
    }
    PreferenceStore& Store() { return PreferenceStore::Instance(); }

    Dropdown* audio = nullptr;
    Dropdown* language = nullptr;
};

// Stored 0 and 1 are applied; any other tested value leaves volume and language as they were.
TEST_F(SettingsTest, StoredChoicesApplyWhenTheMenuStartsAndOddValuesChangeNothing) {
    const struct {
        const char* name;
        bool stored;
        int muted, savedLanguage;
        float volume;
        const char* code;
        // The dropdowns still show something for odd values, held to their range: 7 and 5 appear
        // as option 1, and -1 as option 0.
        int audioShown, languageShown;
    } cases[] = {
        {"first launch", false, 0, 0, 1.0f, "EN", 0, 0},
        {"muted, Indonesian", true, 1, 1, 0.0f, "ID", 1, 1},
        {"sound on, English", true, 0, 0, 1.0f, "EN", 0, 0},
        {"values from elsewhere", true, 7, 5, 0.4f, "XX", 1, 1},
        {"negative values", true, -1, -1, 0.4f, "XX", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store().DeleteAll();
        if (c.stored) {
            Store().SetInt("AudioMuted", c.muted);
            Store().SetInt("SavedLanguage", c.savedLanguage);
        }
        // The case before has applied its own values, so the markers are set again to tell
        // "unchanged" from "applied".
        AudioSettings::SetMasterVolume(0.4f);
        LanguageManager::CurrentLanguage = "XX";
        LoadMenu();  // the popup stays closed: the choices apply all the same
        EXPECT_FLOAT_EQ(AudioSettings::masterVolume(), c.volume);
        EXPECT_EQ(LanguageManager::CurrentLanguage, c.code);
        Click("ButtonSettings");
        Dropdown* a =
            Panel("Settings").transform().Find("DropdownAudio")->object().GetComponent<Dropdown>();
        Dropdown* l = Panel("Settings")
                          .transform()
                          .Find("DropdownLanguage")
                          ->object()
                          .GetComponent<Dropdown>();
        EXPECT_EQ(a->value(), c.audioShown);
        EXPECT_EQ(l->value(), c.languageShown);
        // Starting stores nothing of its own.
        EXPECT_EQ(Store().HasKey("AudioMuted"), c.stored);
        // On a first launch the keys must stay absent, so bringing the dropdowns in line at the
        // start must not count as a change and write them.
        EXPECT_EQ(Store().HasKey("SavedLanguage"), c.stored);
    }
}

TEST_F(SettingsTest, EachChangeAppliesAtOnceAndIsSaved) {
    TempDir dir;
    // Replaces the fixture's store with one backed by a file, which can be closed and read again
    // as if by a second run.
    PreferenceStore::Open(dir.path() / PreferenceStore::kFileName);
    Open();
    audio->SetValue(1);
    EXPECT_FLOAT_EQ(AudioSettings::masterVolume(), 0.0f);
    language->SetValue(1);
    EXPECT_EQ(LanguageManager::CurrentLanguage, "ID");
    Frame();
    PreferenceStore::Close();  // the game ends with nothing else saved

    // Opening the file anew proves that the values came from disk and not from memory.
    PreferenceStore& store = PreferenceStore::Open(dir.path() / PreferenceStore::kFileName);
    EXPECT_EQ(store.GetInt("AudioMuted"), 1);
    EXPECT_EQ(store.GetInt("SavedLanguage"), 1);
    AudioSettings::SetMasterVolume(1.0f);  // a new run starts loud and in English
    LanguageManager::CurrentLanguage = "EN";
    LoadMenu();
    EXPECT_FLOAT_EQ(AudioSettings::masterVolume(), 0.0f);
    EXPECT_EQ(LanguageManager::CurrentLanguage, "ID");

    Click("ButtonSettings");
    // The second LoadMenu built a new scene, so the audio member is out of date and the dropdown
    // is looked up again.
    Dropdown* a =
        Panel("Settings").transform().Find("DropdownAudio")->object().GetComponent<Dropdown>();
    a->SetValue(0);
    EXPECT_FLOAT_EQ(AudioSettings::masterVolume(), 1.0f);
    EXPECT_EQ(store.GetInt("AudioMuted"), 0);
}

TEST_F(SettingsTest, TheVolumeSetInTheMenuHoldsInTheMatchAndItsPanelLeadsBack) {
    Store().SetInt("AudioMuted", 1);
    LoadMenu();
    ASSERT_FLOAT_EQ(AudioSettings::masterVolume(), 0.0f);
    // Asking the world directly skips the menu's loading panel and its four seconds, so a few
    // frames are enough.
    h.world().LoadScene(1);
    Frame(3);
    ASSERT_EQ(h.scene().buildIndex(), 1);
    // The match must keep the muted volume that the menu applied, not start loud again.
    EXPECT_FLOAT_EQ(AudioSettings::masterVolume(), 0.0f);

    Object* gear = Find("CanvasHUD/FPSPanel/ButtonSettings");
    ASSERT_NE(gear, nullptr);
    Click(*gear);
    Object* panel = Find("CanvasHUD/SettingsPanel");
    ASSERT_NE(panel, nullptr);
    Dropdown* a = panel->transform().Find("DropdownAudio")->object().GetComponent<Dropdown>();
    EXPECT_EQ(a->value(), 1);
    // The volume was 0.4 before the menu muted it, yet unmuting gives 1.0: full volume, not the
    // earlier level.
    a->SetValue(0);
    EXPECT_FLOAT_EQ(AudioSettings::masterVolume(), 1.0f);
    Click(*panel, "ButtonResume");
    EXPECT_FALSE(panel->activeSelf());
    // Resume has just closed the panel, so it is opened again to reach its other button.
    Click(*gear);
    Click(*panel, "ButtonMainMenu");
    Frame();
    EXPECT_EQ(h.scene().buildIndex(), 0);
    // The change made during the match is in the store as well, so the next menu start will find
    // sound on.
    EXPECT_EQ(Store().GetInt("AudioMuted"), 0);
}

// A running tutorial beside a settings panel with a language dropdown.
class SettingsTutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        PreferenceStore::OpenInMemory();
        LanguageManager::CurrentLanguage = "EN";
        auto steps = std::make_shared<game::TutorialSequence>();
        game::TutorialStep step;
        step.speakerName = "Pak Budi";
        // The texts follow the order of the language dropdown below: index 0 is English, index 1
        // Indonesian.
        step.localizedText = {"Hold Pull.", "Tahan Tarik."};
        steps->steps.push_back(step);
        h.Build([&] {
            Canvas& canvas = UiFactory::CreateCanvas(h.scene(), "Canvas");
            Object& tutorialObject = h.Create("Tutorial", &canvas.transform());
            tutorial = &tutorialObject.AddComponent<game::TutorialUIManager>();
            tutorial->sequence = steps;
            // The tutorial is its own panel, so switching this one object off stops the component
            // and hides its labels together.
            tutorial->panel = &tutorialObject;
            tutorial->textUI =
                &UiFactory::CreateLabel(tutorialObject.transform(), "Text", "", 36, {800, 100});
            tutorial->speakerNameUI =
                &UiFactory::CreateLabel(tutorialObject.transform(), "Name", "", 36, {400, 60});
            Object& settingsObject = h.Create("Settings", &canvas.transform());
            auto& settings = settingsObject.AddComponent<Settings>();
            // The dropdowns are handed over while the scene is being built, before its first
            // frame.
            settings.audioDropdown = &UiFactory::CreateDropdown(settingsObject.transform(), "Audio",
                                                                {"On", "Muted"}, {300, 80});
            language = &UiFactory::CreateDropdown(settingsObject.transform(), "Language",
                                                  {"English", "Bahasa Indonesia"}, {300, 80});
            settings.languageDropdown = language;
        });
    }
    void TearDown() override {
        LanguageManager::CurrentLanguage = "EN";
        AudioSettings::SetMasterVolume(1.0f);
        PreferenceStore::Close();
    }

    SceneHarness h;
    game::TutorialUIManager* tutorial = nullptr;
    Dropdown* language = nullptr;
};

TEST_F(SettingsTutorialTest, ALanguageChangeRetypesTheCurrentStepInTheNewLanguage) {
    // The step is typed out over time; a second is enough for this short text to be complete.
    h.RunSeconds(1.0);
    ASSERT_EQ(tutorial->textUI->text, "Hold Pull.");
    language->SetValue(1);
    EXPECT_EQ(LanguageManager::CurrentLanguage, "ID");
    // The new language starts the same step over, so it needs time again before the whole text can
    // be compared.
    h.RunSeconds(1.0);
    EXPECT_EQ(tutorial->textUI->text, "Tahan Tarik.");
    EXPECT_EQ(PreferenceStore::Instance().GetInt("SavedLanguage"), 1);
}

TEST_F(SettingsTutorialTest, WithTheTutorialSwitchedOffTheChangeIsOnlyStoredAndApplied) {
    h.RunSeconds(1.0);
    // Settings must now cope with a tutorial that is present but inactive: the choice is applied
    // and stored, while the label keeps the old text.
    tutorial->object().SetActive(false);
    language->SetValue(1);
    EXPECT_EQ(LanguageManager::CurrentLanguage, "ID");
    EXPECT_EQ(PreferenceStore::Instance().GetInt("SavedLanguage"), 1);
    EXPECT_EQ(tutorial->textUI->text, "Hold Pull.");
}

}  // namespace
}  // namespace engine::test
