#pragma once
// The story level carousel of the "StoryLevel" panel: a horizontal scroll
// view of level cards that snaps to one card at a time, enlarges it, names
// the level above the row and sets Play to "Play", "Locked" or
// "Coming Soon". Each opening steps the row card by card up to the highest
// unlocked level (the stored "level", read on every switch-on). Play copies
// the chosen card's settings into the match configuration and loads the
// match behind the loading panel. Sits on the scroll view's object.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"

namespace game {

class LevelItemButton;
class SimplePanelSlider;

class LevelScrollSnap : public engine::Component {
public:
    static constexpr const char* kLevelKey = "level";  // highest unlocked story level, 0-based
    static constexpr int kLastPlayableLevel = 11;      // twelve story levels; later cards are "Coming Soon"
    static constexpr int kMatchScene = 1;
    static constexpr float kMinimumLoadSeconds = 3.0f;  // frame time the loading panel stays up at least
    static constexpr float kActivationDelay = 0.3f;     // seconds after that before the match takes over

    engine::Ref<engine::ScrollRect> scrollRect;         // the row of cards
    std::vector<engine::Ref<LevelItemButton>> levelItems;  // the cards in row order; entry i is card i
    int currentIndex = 0;                 // the card last snapped to
    std::vector<float> itemPositions;     // scroll position of each card, made at creation
    engine::Ref<engine::Button> playButton;  // bound to PlayStory
    int levelPlayer = 0;                  // the stored "level", read at each switch-on
    int currentLevel = 0;                 // the card Play starts
    engine::Ref<engine::Label> textButtonPlay;  // Play's caption
    engine::Ref<engine::Label> textJudulLevel;  // the title above the row
    engine::Ref<SimplePanelSlider> panelSlider;  // the pages; optional
    int jumlahItemPerPanel = 5;           // cards per page
    float activeScale = 1.0f;             // scale of the snapped card
    float normalScale = 0.8f;             // scale of the other cards
    float animationDuration = 0.15f;      // seconds of a card's scale tween
    float scrollDuration = 0.25f;         // seconds of a snap's scroll that updates the level state
    float progressScrollDuration = 0.1f;  // seconds of any other snap's scroll, and between opening steps
    std::string playButtonText = "Play";
    std::string lockedButtonText = "Locked";
    engine::Ref<engine::Object> loadingScreen;  // the loading panel

    // Moves the row to card `index` and enlarges it; with updateLevelState
    // also sets Play, the level Play starts and the title.
    void SnapToIndex(int index, bool updateLevelState);
    void OnClickItem(int index);
    void UpdatePlayButtonState(bool isUnlocked);
    // The opening run: cards 1 to targetIndex, one every progressScrollDuration.
    void AnimateProgressToIndex(int targetIndex);
    // Snaps to the first or the last card of a page.
    void PindahKeLevelDiPanel(int panelIndex, bool pilihItemPertama);
    // Play: ignored while the button is not interactable or the match is loading.
    void PlayStory();

    // The name Play binds to: "LevelScrollSnap.PlayStory".
    static void RegisterActions();

    // The load Play started (empty before); for tests.
    const std::shared_ptr<engine::SceneLoad>& currentLoad() const { return load; }

private:
    engine::Routine LoadLevelAsync(int sceneIndex);
    void KillOwnTweens();

    std::shared_ptr<engine::SceneLoad> load;
    bool loading = false;  // Play accepted; the match is on its way

    // Lifecycle
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace game
