/*
 * Gathers the choices for a custom match in static fields and starts the match scene. Map clicks
 * and dropdown changes are checked and written to those fields at once, and a refused value leaves
 * the previous one in place. StartGame fills in the fields that have no control on this screen,
 * then a routine shows the loading panel and hands the load to ActivateWhenReady. The load handle
 * ties it together: while it is set and has not failed, Play stays off and StartGame returns
 * early.
 */
#include "game/Menu/SimpleMapMenu.h"

#include <charconv>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/UiActions.h"
#include "game/Menu/Menu.h"
#include "game/Menu/SceneLoadBehindPanel.h"

namespace game {

// These values repeat the initializers in the class, so a default changed in one place must be
// changed in the other. The return flags in Menu are not touched.
void SimpleMapMenu::ResetConfiguration() {
    SelectedGameMode = GameplayMode::KiteFight;
    TargetTitikStory = 0;
    SelectedMapIndex = -1;
    SelectedTimeIndex = 0;
    SelectedAICount = 3;
    bosLevel = 0;
    aiLevel = 0;
    TargetKillStory = 0;
    isTarung = true;
    isCostum = false;
    IsTutorialStory = false;
    ActiveLevelIndex = 0;
    UseDialogueStory = false;
    DialogueIndexStory = 0;
}

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
}  // namespace

// Trims white space, takes off one sign by hand because from_chars does not accept '+', and parses
// the rest as digits. " -3 " gives -3, while "3 AI", "+" and an empty text give nullopt.
std::optional<int> SimpleMapMenu::ParseWholeNumber(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // The wider type lets "-2147483648" through: its digits alone exceed the int maximum, and the
    // range is checked only after the sign is put back.
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars itself accepts a '-', so "+-5" would parse as -5; the test for a negative value
    // refuses it. A number too large for long long is reported through ec.
    if (ec != std::errc() || ptr != end || value < 0) return std::nullopt;  // "-" after the sign too
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

void SimpleMapMenu::OnStart() {
    // Play stays off until OnMapClicked has accepted a map, which the last step of this method
    // does for map 0 when there are map buttons.
    if (engine::Button* play = playButton.Get()) play->interactable = false;

    engine::Ref<SimpleMapMenu> self = this;
    for (size_t i = 0; i < mapButtons.size(); ++i) {
        if (engine::Object* highlight = mapButtons[i].activeImage.Get()) highlight->SetActive(false);
        if (engine::Button* button = mapButtons[i].mapButton.Get()) {
            // The handler captures its own copy of the index, as i is gone by the time a click
            // arrives.
            const int index = static_cast<int>(i);
            button->onClick.AddListener([self, index] {
                if (SimpleMapMenu* s = self.Get()) s->OnMapClicked(index);
            });
        }
    }
    if (engine::Dropdown* time = timeDropdown.Get()) {
        time->onValueChanged.AddListener([self](int v) {
            if (SimpleMapMenu* s = self.Get()) s->OnTimeChanged(v);
        });
        // Attaching a handler does not report the option already shown, so it is read once here;
        // the other two dropdowns do the same through their setters.
        SelectedTimeIndex = time->value();
    }
    if (engine::Dropdown* count = aiDropdown.Get()) {
        count->onValueChanged.AddListener([self](int v) {
            if (SimpleMapMenu* s = self.Get()) s->OnAICountChanged(v);
        });
        ConvertAndSaveAICount(count->value());
    }
    if (engine::Dropdown* fight = aiLevelDropdown.Get()) {
        fight->onValueChanged.AddListener([self](int v) {
            if (SimpleMapMenu* s = self.Get()) s->OnAILevelChanged(v);
        });
        SetAILevel(fight->value());
    }
    if (!mapButtons.empty()) OnMapClicked(0);
}

void SimpleMapMenu::OnMapClicked(int clickedIndex) {
    if (clickedIndex < 0 || clickedIndex >= static_cast<int>(mapButtons.size())) {
        engine::Log::Warning("Custom match: there is no map {}; the choice is kept", clickedIndex);
        return;
    }
    for (size_t i = 0; i < mapButtons.size(); ++i) {
        if (engine::Object* highlight = mapButtons[i].activeImage.Get()) {
            highlight->SetActive(static_cast<int>(i) == clickedIndex);
        }
    }
    SelectedMapIndex = clickedIndex;
    // A map can still be picked during a load, but Play comes back only when there is no load or
    // the last one failed.
    if (engine::Button* play = playButton.Get(); play && (!load || load->failed)) play->interactable = true;
}

void SimpleMapMenu::OnTimeChanged(int value) {
    if (value < 0) {
        engine::Log::Warning("Custom match: time of day {} does not exist; the time is kept", value);
        return;
    }
    SelectedTimeIndex = value;
}

void SimpleMapMenu::OnAICountChanged(int value) { ConvertAndSaveAICount(value); }

// The count comes from the option's text and not its position: an option reading "5" gives 5
// wherever it stands in the list. A text reading "11" parses but exceeds kMaxAICount, so the
// earlier count stays.
void SimpleMapMenu::ConvertAndSaveAICount(int dropdownIndex) {
    engine::Dropdown* dropdown = aiDropdown.Get();
    if (!dropdown) return;
    if (dropdownIndex < 0 || dropdownIndex >= static_cast<int>(dropdown->options.size())) {
        engine::Log::Warning("Custom match: opponent option {} does not exist; the count stays {}",
                             dropdownIndex, SelectedAICount);
        return;
    }
    const std::string& text = dropdown->options[static_cast<size_t>(dropdownIndex)].text;
    const std::optional<int> count = ParseWholeNumber(text);
    if (!count) {
        engine::Log::Warning("Custom match: opponent option '{}' is not a number; the count stays {}",
                             text, SelectedAICount);
        return;
    }
    if (*count < 0 || *count > kMaxAICount) {
        engine::Log::Warning("Custom match: {} opponents is outside 0 to {}; the count stays {}", *count,
                             kMaxAICount, SelectedAICount);
        return;
    }
    SelectedAICount = *count;
    engine::Log::Info("Jumlah AI Custom disimpan: {}", SelectedAICount);
}

void SimpleMapMenu::OnAILevelChanged(int value) { SetAILevel(value); }

// Index 0 turns fighting off and any positive index turns it on; there are no finer grades here.
void SimpleMapMenu::SetAILevel(int dropdownIndex) {
    if (dropdownIndex < 0) {
        engine::Log::Warning("Custom match: fight option {} does not exist; the mode is kept", dropdownIndex);
        return;
    }
    if (dropdownIndex == 0) {
        isTarung = false;
        engine::Log::Info("Mode AI Custom: Relax (isTarung = false)");
    } else {
        isTarung = true;
        engine::Log::Info("Mode AI Custom: Agresif (isTarung = true)");
    }
}

void SimpleMapMenu::StartGame() {
    if (SelectedMapIndex < 0) return;  // no map chosen yet
    if (load && !load->failed) return;  // already on its way
    // The configuration is complete before the routine starts the load. Map, time, opponent count
    // and isTarung are not written here because their controls have already set them.
    isCostum = true;
    Menu::isStoryGame = false;
    Menu::isCostumGame = true;
    SelectedGameMode = GameplayMode::KiteFight;
    IsTutorialStory = false;
    UseDialogueStory = false;
    aiLevel = 0;
    bosLevel = 0;
    StartRoutine(LoadSceneAsyncCoroutine(kMatchScene));
}

engine::Routine SimpleMapMenu::LoadSceneAsyncCoroutine(int sceneBuildIndex) {
    if (engine::Object* panel = loadingScreenPanel.Get()) panel->SetActive(true);
    load = world().LoadSceneAsync(sceneBuildIndex);
    if (load->failed) {
        // The panel went up before the load was tried, so a failure has to take it down again,
        // unless another load is pending.
        TakeDownAfterFailedLoad(world(), loadingScreenPanel.Get());
        co_return;
    }
    // Play is switched off only after the load has started, so a failed start leaves it usable for
    // another try.
    if (engine::Button* play = playButton.Get()) play->interactable = false;
    co_await ActivateWhenReady(load, kMinimumLoadSeconds);
}

void SimpleMapMenu::RegisterActions() {
    engine::UiActions::Register<SimpleMapMenu>("SimpleMapMenu.StartGame", &SimpleMapMenu::StartGame);
}

}  // namespace game
