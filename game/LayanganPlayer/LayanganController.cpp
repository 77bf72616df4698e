/*
 * Turns button holds into flight modes and runs the kite's life from intro to landing. The setters
 * change currentMode and tombolAktif, OnFixedStep picks the handler for the mode, and the hook
 * overrides adjust animators, notice and string. OnFrame looks after the area check, regeneration,
 * distance label and health bar. Both callbacks do nothing while isPaused or isIntro is set. Once
 * isPutus is set the fixed step also runs the fall, and OnLanded destroys the object.
 */
#include "game/LayanganPlayer/LayanganController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Transform.h"
#include "game/LayanganAI/LayanganAIMovement.h"
#include "game/LayanganPlayer/Benang.h"
#include "game/Menu/SimpleMapMenu.h"

namespace game {

using engine::Vec3;

engine::Transform* LayanganController::Flyer() const {
    engine::Object* o = player.Get();
    return o ? &o->transform() : nullptr;
}

std::string LayanganController::GetCurrentModeName() const {
    switch (currentMode) {
        case LayanganMode::Idle: return "Idle";
        case LayanganMode::Tarik: return "Tarik";
        case LayanganMode::Ulur: return "Ulur";
        case LayanganMode::Putar: return "Putar";
    }
    return "Idle";
}

// Both flags are static and outlast a kite object, so OnStart has to set them one way or the other
// for a new kite.
void LayanganController::PuaseLayangan() {
    isPaused = true;
    LayanganAIMovement::isPausedAI = true;
}

void LayanganController::UnPuaseLayangan() {
    isPaused = false;
    LayanganAIMovement::isPausedAI = false;
}

void LayanganController::UseRightHand() {
    if (Benang* string = benang.Get()) string->GunakanTanganKanan();
}

void LayanganController::ShowArrow(bool shown, Vec3 scale) {
    engine::Object* arrow = arrowDistance.Get();
    if (!arrow) return;
    arrow->SetActive(shown);
    if (shown) arrow->transform().SetLocalScale(scale);
}

// A notice that is already up keeps its text; the repeat only sets isNotif2.
void LayanganController::RaiseNotice(std::string_view message) {
    engine::Animator* notice = AnimUiNotif.Get();
    if (notice && notice->GetBool("isNotif")) {
        notice->SetBool("isNotif2", true);
        return;
    }
    if (notice) notice->SetBool("isNotif", true);
    if (engine::Label* label = notifText.Get()) label->text = std::string(message);
}

// --- Hold buttons ------------------------------------------------------------

void LayanganController::SetModeTarik() {
    // Tag and mode change even at the minimum distance, where just the arrow and notice differ, so
    // the release still finds TARIK as the active tag.
    tombolAktif = "TARIK";
    if (currentMode != LayanganMode::Tarik) UseRightHand();
    currentMode = LayanganMode::Tarik;
    zDasar = transform().eulerAngles().z;
    if (kecepatan.distance > kecepatan.minDistance) {
        ShowArrow(true, Vec3(1.0f, 1.0f, 1.0f));
    } else {
        RaiseNotice("Back off! Reel out");
        ShowArrow(false);
    }
}

// At full length neither tag nor mode changes: a button held before keeps control, and the release
// of ULUR is then ignored.
void LayanganController::SetModeUlur() {
    if (currentMode != LayanganMode::Ulur) UseRightHand();
    if (kecepatan.distance < kecepatan.maxDistance) {
        tombolAktif = "ULUR";
        currentMode = LayanganMode::Ulur;
        // The negative y scale mirrors the arrow that SetModeTarik shows.
        ShowArrow(true, Vec3(1.0f, -1.0f, 1.0f));
    } else {
        RaiseNotice("Out of string!");
    }
}

void LayanganController::SetModePutar() {
    UseRightHand();
    tombolAktif = "PUTAR";
    currentMode = LayanganMode::Putar;
    ShowArrow(false);
}

// Only the button pressed last can end the mode: after TARIK and then PUTAR, lifting TARIK is
// ignored and the spin lasts until PUTAR is lifted.
void LayanganController::SetModeIdle(std::string_view tombol) {
    if (tombol != tombolAktif) return;
    if (currentMode != LayanganMode::Idle) UseRightHand();
    currentMode = LayanganMode::Idle;
    tombolAktif.clear();
    ShowArrow(false);
}

// --- Hooks of the shared flight ------------------------------------------------

void LayanganController::SetAnimatorMode(std::string_view mode) {
    // A call writes all five bools on both hands, so at most one is true afterwards; a name
    // outside the list clears them all.
    static constexpr const char* kNames[] = {"isIdle", "isPutar", "isUlur", "isTarik", "isPutus"};
    for (const char* name : kNames) {
        bool on = mode == name;
        if (engine::Animator* right = animatorTangan.Get()) right->SetBool(name, on);
        if (engine::Animator* left = animatorTanganKiri.Get()) left->SetBool(name, on);
    }
}

// Sets the bool and text directly, since RaiseNotice would also set isNotif2 when the notice is
// already up. Above the minimum distance the notice is taken down again.
void LayanganController::OnTarikStepEnd(bool atMinimum) {
    engine::Animator* notice = AnimUiNotif.Get();
    if (!atMinimum) {
        SetAnimatorMode("isTarik");
        if (notice && notice->GetBool("isNotif")) notice->SetBool("isNotif", false);
    } else {
        SetAnimatorMode("isPutar");
        if (notice) notice->SetBool("isNotif", true);
        if (engine::Label* label = notifText.Get()) label->text = "Back off! Reel out";
    }
}

void LayanganController::OnUlurStep() {
    engine::Animator* notice = AnimUiNotif.Get();
    if (notice && notice->GetBool("isNotif")) notice->SetBool("isNotif", false);
}

// Ends the hold from the kite's side: with the tag cleared, the later lift of ULUR no longer
// matches and SetModeIdle returns at once.
void LayanganController::OnUlurAtFullLength() {
    currentMode = LayanganMode::Idle;
    tombolAktif.clear();
    if (engine::Animator* notice = AnimUiNotif.Get()) notice->SetBool("isNotif", true);
    if (engine::Label* label = notifText.Get()) label->text = "Out of string!";
}

void LayanganController::OnIdleStep() { UseRightHand(); }

void LayanganController::OnFallStep() {
    SetAnimatorMode("isPutus");
    UseRightHand();
}

void LayanganController::OnLanded() {
    engine::Log::Info("Layangan menyentuh tanah!");
    // Without a string there is nothing to remove but the kite itself.
    if (Benang* string = benang.Get()) string->HapusBenang();
    engine::Destroy(&object());
}

// --- Health --------------------------------------------------------------------

void LayanganController::UpdateHealthUI() {
    if (engine::Label* label = healthText.Get()) {
        label->text = engine::Format("{0:0} / {1:0}", currentHealth, maxHealth);
    }
}

// The flag is set before anything else, so a second cut, whoever calls it, returns without opening
// the panel or cutting the string again.
void LayanganController::HandlePutus() {
    if (isPutus) return;
    isPutus = true;
    engine::Log::Info("Layangannya putus!");
    // A cut kite never heals: a regeneration under way ends here.
    StopHealing();
    engine::Object* defeat = gameOverUi.Get();
    engine::Object* complete = selesaiUi.Get();
    // The defeat panel stays shut while the level-complete panel is showing, so a cut after the
    // win does not cover it.
    if (defeat && !defeat->activeInHierarchy() && !(complete && complete->activeInHierarchy())) {
        defeat->SetActive(true);
    }
    BeginFall();
    if (Benang* string = benang.Get()) string->PutusBenang(transform().position());
    for (auto* button : {buttonTarikObj.Get(), buttonUlurObj.Get(), buttonPutarObj.Get()}) {
        if (button) button->SetActive(false);
    }
}

// --- Lifecycle -------------------------------------------------------------------

void LayanganController::OnCreate() {
    // Has to come before posisiAwalLayangan is recorded below, because the intro flies to that
    // point.
    UpdatePositionByDistance();
    totalRotatedZ_Putar = 0.0f;
    totalRotatedZ_Idle = 0.0f;
    if (!pilihanIdlePutarSpeeds.empty()) currentIdlePutarSpeed = pilihanIdlePutarSpeeds[0];
    if (!pilihanPutarSpeeds.empty()) currentPutarSpeed = pilihanPutarSpeeds[0];
    posisiAwalLayangan = transform().position();
}

void LayanganController::OnStart() {
    CheckTuning();
    // With the story dialogue on, the intro is not started here but by a call to playIntro, and
    // the kite stays frozen until UnPuaseLayangan.
    if (SimpleMapMenu::UseDialogueStory) {
        PuaseLayangan();
    } else {
        UnPuaseLayangan();
        StartRoutine(PlayIntroAnimation());
    }
    // Takes maxHealth as it stands now, so a skin that changes it must be loaded before this runs.
    currentHealth = maxHealth;
    if (engine::Slider* bar = sliderDarah.Get()) {
        bar->SetMaxValue(maxHealth);
        bar->SetValue(maxHealth);
    }
    UpdateHealthUI();
}

void LayanganController::playIntro() { StartRoutine(PlayIntroAnimation()); }

engine::Routine LayanganController::PlayIntroAnimation() {
    engine::Transform& t = transform();
    engine::Object* hand = posisiTanganAwal.Get();
    if (hand) t.SetPosition(hand->transform().position());
    const Vec3 start = t.position();
    float elapsed = 0.0f;
    while (elapsed < durasiIntro) {
        // Squaring the time makes the flight start slowly: halfway through, u is 0.25. A
        // durasiIntro of 0 skips the loop, so the division is not reached.
        float u = (elapsed / durasiIntro) * (elapsed / durasiIntro);
        float g = std::min(u, 1.0f);
        Vec3 handPos = hand ? hand->transform().position() : start;
        Vec3 h = engine::Normalized(handPos - t.position());
        Vec3 side = engine::Normalized(Vec3(h.z, 0.0f, -h.x));
        // A straight path plus a hump up to 4 high and a sideways weave of two waves that fades
        // with 1 - u. At u = 0.25 the hump is 4 * sin(pi / 4), about 2.83, and the weave is
        // crossing zero. Both vanish at u = 1, so the path leads to posisiAwalLayangan.
        Vec3 pos = start + (posisiAwalLayangan - start) * g +
                   engine::axis::kUp * 4.0f * std::sin(engine::kPi * u) +
                   side * (1.0f - u) * 4.0f * std::sin(4.0f * engine::kPi * u);
        t.SetPosition(pos);
        Vec3 look = handPos - pos;
        // On the first pass the kite is still at its start point, so look has no length and gives
        // LookRotation no direction.
        Vec3 e = engine::Length(look) > engine::kUnitEpsilon
                     ? engine::QuatToEuler(engine::LookRotation(look, engine::axis::kUp))
                     : Vec3(0.0f);
        // The roll swings up to 5 degrees at first and dies out toward arrival.
        t.SetEulerAngles({e.x, e.y, (5.0f - 5.0f * g) * std::sin(10.0f * elapsed)});
        elapsed += time().deltaTime;
        co_await engine::WaitFrame{};
    }
    FinishIntro();
}

void LayanganController::OnFixedStep(const engine::FrameTime&) {
    if (isPaused || isIntro) return;
    Vec3 euler = FacingFlyer();
    switch (currentMode) {
        case LayanganMode::Idle: HandleIdle(euler); break;
        case LayanganMode::Tarik: HandleTarik(euler); break;
        case LayanganMode::Ulur: HandleUlur(euler); break;
        case LayanganMode::Putar: HandlePutar(euler); break;
    }
    if (isRotatingOutZone) HandleOutOfBoundsRotation();
    if (!isPutus) {
        HandleBounce();
        // Checked before the fall below, so a kite whose health has run out begins to fall in this
        // same step.
        if (!isPutus && currentHealth <= 0.0f) HandlePutus();
    }
    if (isPutus) HandlePutusFall();
}

void LayanganController::OnFrame(const engine::FrameTime&) {
    if (isPaused || isIntro) return;
    // The pull time covers one unbroken hold; leaving Tarik clears it.
    if (currentMode != LayanganMode::Tarik) tarikDurasiAktif = 0.0f;
    CheckLayanganAreaOnly();
    if (engine::Label* label = distanceText.Get()) {
        // The label shows a tenth of the flight distance: 250 reads as 25.0 m.
        label->text = engine::Format("Distance: {0:F1} m", kecepatan.distance / 10.0f);
    }
    StartRegenerationIfDue();
    if (engine::Slider* bar = sliderDarah.Get()) bar->SetValue(currentHealth);
}

}  // namespace game
