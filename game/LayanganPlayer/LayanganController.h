#pragma once
// The player's kite. Flies on its string around the flyer under the three
// hold buttons (pull, let out, spin) and idles in its skin's style; plays
// the intro flight from the flyer's hand; keeps itself inside the arena,
// takes damage and blinks outside it, regenerates, takes duel damage; when
// cut opens the defeat panel, hides the buttons, falls and is removed when
// it lands. Drives the flyer's hand animations, the notice, the distance
// and health labels and the health bar, and owns the kites' pause flags.
// Sits on the kite object; frame and fixed-step callbacks.
#include <string>
#include <string_view>

#include "engine/media/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/Kite/KiteFlight.h"

namespace game {

class LayanganController : public KiteFlight {
public:
    enum class LayanganMode : int { Idle = 0, Tarik = 1, Ulur = 2, Putar = 3 };

    static inline bool isPaused = false;  // the player's kite is frozen (a dialogue plays)

    engine::Ref<engine::Object> player;   // the flyer: centre of flight; its forward orients the arena
    engine::Ref<engine::Object> buttonTarikObj;
    engine::Ref<engine::Object> buttonUlurObj;
    engine::Ref<engine::Object> buttonPutarObj;
    LayanganMode currentMode = LayanganMode::Idle;
    std::string tombolAktif;              // tag of the hold button pressed last, or ""
    engine::Ref<engine::Animator> animatorTangan;      // the flyer's right hand
    engine::Ref<engine::Animator> animatorTanganKiri;  // the flyer's left hand
    engine::Ref<engine::Object> arrowDistance;         // reel-in / let-out arrow
    engine::Ref<engine::Animator> AnimUiNotif;         // notice panel: bools "isNotif", "isNotif2"
    engine::Ref<engine::Label> notifText;
    engine::Ref<engine::Label> distanceText;           // may be absent
    engine::Ref<engine::Slider> sliderDarah;           // health bar, may be absent
    engine::Ref<engine::Label> healthText;             // may be absent
    engine::Ref<engine::Object> gameOverUi;            // the defeat panel
    engine::Ref<engine::Object> selesaiUi;             // the level-complete panel

    // Hold buttons: press calls the mode's setter, release SetModeIdle with the button's tag.
    void SetModeTarik();
    void SetModeUlur();
    void SetModePutar();
    void SetModeIdle(std::string_view tombol);

    static void PuaseLayangan();
    static void UnPuaseLayangan();
    engine::Routine PlayIntroAnimation();
    void playIntro();
    std::string GetCurrentModeName() const;

    void HandlePutus() override;
    void UpdateHealthUI() override;
    engine::Transform* Flyer() const override;

private:
    void RaiseNotice(std::string_view message);
    void SetAnimatorMode(std::string_view mode) override;
    void OnTarikStepEnd(bool atMinimum) override;
    void OnUlurStep() override;
    void OnUlurAtFullLength() override;
    void OnIdleStep() override;
    void OnFallStep() override;
    void OnLanded() override;
    void UseRightHand();
    void ShowArrow(bool shown, engine::Vec3 scale = engine::Vec3(1.0f));

    // Lifecycle
    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep(const engine::FrameTime& t) override;
    void OnFrame(const engine::FrameTime& t) override;
};

}  // namespace game
