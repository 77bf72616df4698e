/*
 * Runs a row of level cards in which every selection goes through SnapToIndex: it moves the
 * scroll, scales the cards and, when asked, updates Play, the level to start and the heading.
 * OnCreate must first make the scroll positions it needs; OnEnable then reads the progress and
 * starts the opening run. PlayStory copies the chosen card into static settings, and
 * LoadLevelAsync loads the match. levelPlayer is the unlock limit, currentLevel what Play starts
 * and currentIndex the card last snapped to, and the three can differ.
 */
#include "game/Menu/LevelScrollSnap.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TextFormat.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiActions.h"
#include "engine/ui/tween/Tweens.h"
#include "game/Menu/LevelItemButton.h"
#include "game/Menu/Menu.h"
#include "game/Menu/SceneLoadBehindPanel.h"
#include "game/Menu/SimpleMapMenu.h"
#include "game/Menu/SimplePanelSlider.h"

namespace game {

using engine::Ease;
using engine::Tweens;

void LevelScrollSnap::OnCreate() {
    // Empty references go first, so that levelItems and itemPositions share one length and index,
    // and the loop below can use each card without a check.
    std::erase_if(levelItems, [](const engine::Ref<LevelItemButton>& card) { return !card; });
    const size_t n = levelItems.size();
    if (n == 0) return;
    itemPositions.assign(n, 0.0f);
    // Spreads the cards evenly over the scroll range 0 to 1: five cards get 0, 0.25, 0.5, 0.75 and
    // 1. A single card stays at 0, since n - 1 would divide by zero.
    for (size_t i = 0; i < n && n > 1; ++i) {
        itemPositions[i] = static_cast<float>(i) / static_cast<float>(n - 1);
    }
    // The listeners hold a reference they check at click time instead of a bare this, so a click
    // after the carousel is gone does nothing.
    engine::Ref<LevelScrollSnap> self = this;
    for (size_t i = 0; i < n; ++i) {
        engine::Button* button = levelItems[i]->GetComponent<engine::Button>();
        if (!button) continue;
        const int index = static_cast<int>(i);
        button->onClick.AddListener([self, index] {
            if (LevelScrollSnap* s = self.Get()) s->SnapToIndex(index, true);
        });
    }
}

void LevelScrollSnap::OnEnable() {
    int stored = engine::PreferenceStore::Instance().GetInt(kLevelKey, 0);
    if (stored < 0) {
        engine::Log::Warning("Story: the stored level {} is below 0; the story opens on its first level", stored);
        stored = 0;
    }
    levelPlayer = stored;
    const int n = static_cast<int>(levelItems.size());
    // The card to open on; a stored level past the row opens on its last card.
    int opening = levelPlayer;
    if (n > 0 && opening > n - 1) {
        engine::Log::Warning("Story: the stored level {} has no card; the row opens on its last card", stored);
        opening = n - 1;
    }
    // Play starts a playable card even before the opening run has settled.
    currentLevel = std::min(levelPlayer, kLastPlayableLevel);
    // The level to start can differ from the opening card: a stored level of 14 in a row of 20
    // opens on card 14 while currentLevel stays at 11.
    if (n > 0) currentLevel = std::min(currentLevel, n - 1);

    // Integer division finds the page: with five cards per page, card 7 is on page 1. The test for
    // a positive page size also prevents a division by zero.
    if (SimplePanelSlider* slider = panelSlider.Get(); slider && jumlahItemPerPanel > 0) {
        slider->PindahKePanelInstan(opening / jumlahItemPerPanel);
    }
    UpdatePlayButtonState(true);
    if (n == 0) return;
    // The cards are switched on after the carousel: their titles take the stored language now.
    for (const engine::Ref<LevelItemButton>& ref : levelItems) {
        if (LevelItemButton* card = ref.Get()) card->ShowTitle();
    }
    if (engine::Label* title = textJudulLevel.Get()) {
        const LevelItemButton* card = levelItems[static_cast<size_t>(opening)].Get();
        title->text = engine::Format("Level {0}: {1}", opening + 1, card ? card->judulLevel : std::string());
    }
    AnimateProgressToIndex(opening);
}

// A killed scale tween leaves its card at some size in between, so all cards return to normalScale
// for the next opening.
void LevelScrollSnap::OnDisable() {
    KillOwnTweens();
    for (const engine::Ref<LevelItemButton>& ref : levelItems) {
        if (LevelItemButton* card = ref.Get()) {
            card->transform().SetLocalScale({normalScale, normalScale, 1.0f});
        }
    }
}

void LevelScrollSnap::OnDestroy() { KillOwnTweens(); }

// Snaps put tweens on the card objects and on the scroll rect, not just on the carousel's own
// object, so each of these is cleared separately.
void LevelScrollSnap::KillOwnTweens() {
    Tweens::KillObject(object());
    for (const engine::Ref<LevelItemButton>& ref : levelItems) {
        if (LevelItemButton* card = ref.Get()) Tweens::Kill(&card->object());
    }
    if (engine::ScrollRect* scroll = scrollRect.Get()) Tweens::Kill(scroll);
}

void LevelScrollSnap::SnapToIndex(int index, bool updateLevelState) {
    // Checked against itemPositions, which OnCreate fills, so a snap before creation is refused as
    // well.
    if (index < 0 || index >= static_cast<int>(itemPositions.size())) {
        engine::Log::Warning("Story: there is no card {} to snap to; the row stays where it is", index);
        return;
    }
    currentIndex = index;
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        // An earlier scroll may still be running; left alive, it would pull the row toward the old
        // card at the same time.
        Tweens::Kill(scroll);
        Tweens::ScrollHorizontal(*scroll, itemPositions[static_cast<size_t>(index)],
                                 updateLevelState ? scrollDuration : progressScrollDuration)
            .SetEase(Ease::OutQuad);
    }
    for (size_t i = 0; i < levelItems.size(); ++i) {
        LevelItemButton* card = levelItems[i].Get();
        if (!card) continue;
        engine::Object& o = card->object();
        Tweens::Kill(&o);
        Tweens::Scale(o, static_cast<int>(i) == index ? activeScale : normalScale, animationDuration)
            .SetEase(Ease::OutBack);
    }
    // The passing steps of the opening run end here, so Play, currentLevel and the heading change
    // only at the card where the run stops.
    if (!updateLevelState) return;

    // UpdatePlayButtonState looks at currentIndex, which therefore has to be set before this
    // point.
    const bool unlocked = levelPlayer >= index;
    UpdatePlayButtonState(unlocked);
    // A locked or "Coming Soon" card leaves currentLevel at its earlier value; Play is not
    // interactable then, so PlayStory does not start that earlier level by mistake.
    if (index <= kLastPlayableLevel && unlocked) currentLevel = index;
    if (engine::Label* title = textJudulLevel.Get()) {
        const LevelItemButton* card = levelItems[static_cast<size_t>(index)].Get();
        if (card && !card->judulLevel.empty()) {
            title->text = engine::Format("Level {0}: {1}", index + 1, card->judulLevel);
        } else {
            title->text = engine::Format("Level {0}", index + 1);
        }
    }
}

void LevelScrollSnap::OnClickItem(int index) { SnapToIndex(index, true); }

void LevelScrollSnap::UpdatePlayButtonState(bool isUnlocked) {
    engine::Button* play = playButton.Get();
    engine::Label* caption = textButtonPlay.Get();
    // This outranks the unlock state: card 12 shows "Coming Soon" even when the stored progress
    // has reached it.
    if (currentIndex > kLastPlayableLevel) {
        if (play) play->interactable = false;
        if (caption) caption->text = "Coming Soon";
        return;
    }
    if (play) play->interactable = isUnlocked;
    if (caption) caption->text = isUnlocked ? playButtonText : lockedButtonText;
}

void LevelScrollSnap::AnimateProgressToIndex(int targetIndex) {
    targetIndex = std::max(targetIndex, 0);
    engine::Ref<LevelScrollSnap> self = this;
    auto step = [self](int index, bool last) {
        return [self, index, last] {
            if (LevelScrollSnap* s = self.Get()) s->SnapToIndex(index, last);
        };
    };
    // For target 3 the run snaps to card 1 at once, card 2 after 0.1 s and card 3 after 0.2 s, and
    // only the last step updates the level state. Target 0 needs its own branch because the loop
    // would add no step.
    engine::TweenSequence run = Tweens::Sequence();
    if (targetIndex == 0) {
        run.AppendCallback(step(0, true));
    } else {
        for (int i = 1; i <= targetIndex; ++i) {
            if (i > 1) run.AppendInterval(progressScrollDuration);
            run.AppendCallback(step(i, i == targetIndex));
        }
    }
    // Ties the run to this component, so that it can be stopped together with the carousel's other
    // tweens.
    run.SetTarget(this);
}

void LevelScrollSnap::PindahKeLevelDiPanel(int panelIndex, bool pilihItemPertama) {
    const int n = static_cast<int>(levelItems.size());
    if (jumlahItemPerPanel <= 0 || n == 0) return;
    // With five cards per page, page 1 starts at card 5 and ends at card 9. In a row of eight
    // cards the clamp turns that 9 into 7.
    int index = panelIndex * jumlahItemPerPanel;
    if (!pilihItemPertama) index += jumlahItemPerPanel - 1;
    SnapToIndex(std::clamp(index, 0, n - 1), true);
}

void LevelScrollSnap::PlayStory() {
    if (loading) return;  // the match is already on its way
    if (const engine::Button* play = playButton.Get(); play && !play->interactable) return;
    Menu::isStoryGame = true;
    Menu::isCostumGame = false;

    const LevelItemButton* card = currentLevel >= 0 && currentLevel < static_cast<int>(levelItems.size())
                                      ? levelItems[static_cast<size_t>(currentLevel)].Get()
                                      : nullptr;
    // The settings go into static members, which outlast the card and the menu scene it belongs
    // to.
    if (card) {
        SimpleMapMenu::isCostum = false;
        SimpleMapMenu::SelectedMapIndex = card->mapIndex;
        SimpleMapMenu::SelectedTimeIndex = card->timeIndex;
        SimpleMapMenu::SelectedAICount = card->jumlahAI;
        SimpleMapMenu::isTarung = card->aiAgresif;
        SimpleMapMenu::TargetKillStory = card->targetKill;
        SimpleMapMenu::IsTutorialStory = card->isTutorial;
        SimpleMapMenu::ActiveLevelIndex = currentLevel;
        SimpleMapMenu::SelectedGameMode = card->modeGameplay;
        SimpleMapMenu::TargetTitikStory = card->targetTitik;
        SimpleMapMenu::aiLevel = card->levelAi;
        SimpleMapMenu::bosLevel = card->bosAI;
        SimpleMapMenu::UseDialogueStory = card->useDialogue;
        SimpleMapMenu::DialogueIndexStory = card->dialogueIndex;
        engine::Log::Info(engine::Format("[Story Mode] {0} | Chat Awal: {1}", card->judulLevel, card->useDialogue));
    } else {
        engine::Log::Warning("Story: there is no card {}; the match keeps the settings it has", currentLevel);
    }

    Tweens::KillAll();
    // Set before the routine starts, so a second press returns at the top of PlayStory instead of
    // starting another load.
    loading = true;
    StartRoutine(LoadLevelAsync(kMatchScene));
}

// Switches UI input off and the loading panel on, then loads the scene while holding back its
// activation. The match takes over after kMinimumLoadSeconds of frame time plus kActivationDelay
// at the earliest.
engine::Routine LevelScrollSnap::LoadLevelAsync(int sceneIndex) {
    engine::Ref<engine::EventSystem> events = engine::EventSystem::Current();
    if (engine::EventSystem* e = events.Get()) e->SetEnabled(false);
    if (engine::Object* panel = loadingScreen.Get()) panel->SetActive(true);
    // Lets the frame with the loading panel finish before the load begins, so the panel is already
    // on screen.
    co_await engine::WaitEndOfFrame{};

    load = world().LoadSceneAsync(sceneIndex);
    // Input comes back only if TakeDownAfterFailedLoad returns true. Clearing loading lets
    // PlayStory accept another press.
    if (load->failed) {
        if (TakeDownAfterFailedLoad(world(), loadingScreen.Get())) {
            if (engine::EventSystem* e = events.Get()) e->SetEnabled(true);
        }
        loading = false;
        co_return;
    }
    // Without this a quick load would switch scenes at once and the panel would only flash up.
    load->allowSceneActivation = false;
    float timer = 0.0f;
    while (timer < kMinimumLoadSeconds) {
        timer += time().deltaTime;
        if (load->progress >= 0.9f && timer >= kMinimumLoadSeconds) break;
        co_await engine::WaitFrame{};
    }
    co_await engine::WaitSeconds{kActivationDelay};
    load->allowSceneActivation = true;
}

void LevelScrollSnap::RegisterActions() {
    engine::UiActions::Register<LevelScrollSnap>("LevelScrollSnap.PlayStory", &LevelScrollSnap::PlayStory);
}

}  // namespace game
