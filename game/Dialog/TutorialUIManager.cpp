/*
 * Runs the tutorial panel as a small state machine over currentStep. ShowStep sets up a step's
 * widgets and starts its typing routine; a step then ends through OnNextButtonClicked, or through
 * OnFrame once its condition holds. For condition steps waitingForCondition is the gate: it opens
 * after a delay, and until then OnFrame does not evaluate the condition. Input handlers and
 * SetCondition only set flags, which OnFrame reads later. A defeat sets closedByDefeat, after
 * which ShowStep and OnFrame do no more for the steps.
 */
#include "game/Dialog/TutorialUIManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/tween/Tweens.h"
#include "game/LayanganPlayer/Benang.h"
#include "game/Match/MatchOutcome.h"
#include "game/Menu/LanguageManager.h"

namespace game {

using engine::Vec3;

namespace {

// Accepts null, so callers can pass an unset reference's Get() straight in.
void Show(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

std::string DistanceText(const engine::Object& a, const engine::Object& b) {
    // Ten world units are shown as one metre: objects 125 units apart read "Distance: 12.5 m".
    float metres = engine::Distance(a.transform().position(), b.transform().position()) / 10.0f;
    return fmt::format("Distance: {:.1f} m", metres);
}

}  // namespace

// Gives 0 without a sequence, which makes ShowStep(0) finish the tutorial at once.
int TutorialUIManager::StepCount() const { return sequence ? static_cast<int>(sequence->steps.size()) : 0; }

// Any language other than "EN" gets the Indonesian text. The reference points into the step, so it
// is valid only as long as the sequence is.
const std::string& TutorialUIManager::StepText(const TutorialStep& step) const {
    return LanguageManager::CurrentLanguage == "EN" ? step.localizedText.english : step.localizedText.indonesia;
}

void TutorialUIManager::OnStart() {
    if (engine::Button* next = nextButton.Get()) {
        // The listener holds a Ref and tests it on each click instead of keeping a bare this, so a
        // click after the component is gone does nothing.
        engine::Ref<TutorialUIManager> self = this;
        next->onClick.AddListener([self] {
            if (TutorialUIManager* t = self.Get()) t->OnNextButtonClicked();
        });
    }
    ShowStep(currentStep);
    cam = engine::Camera::Main();
    if (engine::RectTransform* arrow = arrowIndicatorUI.Get()) {
        arrowImage = arrow->GetComponent<engine::Image>();
        DisableArrow();
    }
    engine::Label* titik = textTitik.Get();
    if (titik && titik->object().activeSelf() && cam.Get()) {
        titik->transform().SetRotation(cam->transform().rotation());
    }
}

// Safe to call again for the same step, which NextStepAfterLanguageRefresh does. An index past the
// end finishes the tutorial, a negative one only hides the hand, and after a defeat nothing is
// shown, not even FinishLevel.
void TutorialUIManager::ShowStep(int index) {
    ResetHandAnimation();
    if (closedByDefeat) return;
    if (index >= StepCount()) {
        engine::Log::Info("Tutorial selesai.");
        Show(panel.Get(), false);
        Show(FinishLevel.Get(), true);
        waitingForCondition = false;
        return;
    }
    if (index < 0) return;
    const TutorialStep& step = sequence->steps[static_cast<size_t>(index)];
    if (engine::Label* l = speakerNameUI.Get()) l->text = step.speakerName;
    engine::Image* image = imageUI.Get();
    if (image) image->sprite = step.image;
    if (step.triggerType == TutorialTriggerType::OnConditionMet) {
        Show(nextButton.Get() ? &nextButton->object() : nullptr, false);
        // Closed first and reopened by the routine, so the condition is not evaluated in the
        // step's first moments.
        waitingForCondition = false;
        // A step without a picture shows no empty frame.
        if (image) image->object().SetActive(step.image.valid());
        StartRoutine(WaitThenAllowCondition());
    } else {
        Show(nextButton.Get() ? &nextButton->object() : nullptr, true);
        if (image) image->object().SetActive(false);
        waitingForCondition = false;
    }
    // This and the two blocks below must follow the trigger branch: they hide the picture that it
    // may just have switched on.
    SetupHandPointer(step.conditionID);
    if (step.conditionID == "ReachedTarget") {
        engine::Object* target = titikPoin.Get();
        engine::Object* from = player.Get();
        if (engine::Label* t = textTitik.Get()) {
            if (target && from) t->text = DistanceText(*target, *from);
            t->object().SetActive(true);
        }
        Show(target, true);
        if (image) image->object().SetActive(false);
    }
    if (step.conditionID == "EnemyCut") {
        Show(EnemyAi.Get(), true);
        if (image) image->object().SetActive(false);
    }
    // Two typing routines would append to the same label and mix their texts, so the old one is
    // stopped first.
    if (typingRoutine) StopRoutine(typingRoutine);
    typingRoutine = StartRoutine(TypeText(StepText(step)));
}

engine::Routine TutorialUIManager::WaitThenAllowCondition() {
    co_await engine::WaitSeconds{kConditionDelay};
    waitingForCondition = true;
}

// Takes the text by value: the routine goes on over many frames, after the caller's reference may
// have ended. While it runs, isTyping makes a Next click complete the text instead of advancing.
engine::Routine TutorialUIManager::TypeText(std::string fullText) {
    Show(HandNext.Get(), false);
    isTyping = true;
    if (engine::Label* l = textUI.Get()) l->text.clear();
    size_t at = 0;
    while (at < fullText.size()) {
        size_t next = at;
        engine::Utf8::Next(fullText, next);  // a character of several bytes is typed whole
        // Guarantees progress: should Next not move on, one byte is taken so that the loop still
        // ends.
        if (next <= at) next = at + 1;
        if (engine::Label* l = textUI.Get()) l->text.append(fullText, at, next - at);
        at = next;
        co_await engine::WaitSeconds{kTypingSeconds};
    }
    isTyping = false;
    // Drops the handle of the finished routine, so later code has nothing to stop.
    typingRoutine = {};
    Show(HandNext.Get(), true);
}

// The first click during typing only completes the text; the next one advances. The routine is
// stopped before the full text is written, or it would go on appending to it.
void TutorialUIManager::OnNextButtonClicked() {
    if (isTyping) {
        if (typingRoutine) StopRoutine(typingRoutine);
        typingRoutine = {};
        if (currentStep >= 0 && currentStep < StepCount()) {
            if (engine::Label* l = textUI.Get()) l->text = StepText(sequence->steps[static_cast<size_t>(currentStep)]);
        }
        isTyping = false;
        Show(HandNext.Get(), true);
        return;
    }
    ++currentStep;
    ShowStep(currentStep);
}

// Advances at once, even in the middle of typing; ShowStep stops the running routine.
void TutorialUIManager::NextStep() {
    ++currentStep;
    ShowStep(currentStep);
}

// Stays on the same step despite the name. The step is set up from scratch, so its typing starts
// over, and so does the delay of a condition step.
void TutorialUIManager::NextStepAfterLanguageRefresh() {
    // A switched-off tutorial could not type; it shows its step in the
    // language of the moment when it is switched on.
    if (!isActiveAndEnabled()) return;
    ShowStep(currentStep);
}

// Does not look at waitingForCondition, so a target reached during the delay is remembered and
// ends the step once the gate opens. "EnemyCut" has no flag here; OnFrame reads it from the string
// itself.
void TutorialUIManager::SetCondition(const std::string& conditionID) {
    if (conditionID == "HoldLeft") isHoldingLeft = true;
    else if (conditionID == "HoldRight") isHoldingRight = true;
    else if (conditionID == "HoldF") isHoldingF = true;
    else if (conditionID == "ReachedTarget") hasReachedTarget = true;
}

// A press made before the gate opens is not recorded, so the hold has to begin after the delay.
// The other two buttons follow the same rule.
void TutorialUIManager::PointerDownLeft() {
    if (waitingForCondition) isHoldingLeft = true;
}
void TutorialUIManager::PointerDownRight() {
    if (waitingForCondition) isHoldingRight = true;
}
void TutorialUIManager::PointerDownF() {
    if (waitingForCondition) isHoldingF = true;
}
// Releases are taken at any time and clear the timer, so a hold must be unbroken: two short ones
// do not add up.
void TutorialUIManager::PointerUpLeft() {
    isHoldingLeft = false;
    holdLeftTimer = 0.0f;
}
void TutorialUIManager::PointerUpRight() {
    isHoldingRight = false;
    holdRightTimer = 0.0f;
}
void TutorialUIManager::PointerUpF() {
    isHoldingF = false;
    holdFTimer = 0.0f;
}

void TutorialUIManager::EndStepByCondition() {
    ++currentStep;
    ShowStep(currentStep);
}

void TutorialUIManager::HandleHoldInputs(const std::string& conditionID) {
    // Picks the flag and timer of the one button this step asks for; holding another button does
    // not advance it.
    bool* holding = nullptr;
    float* timer = nullptr;
    if (conditionID == "HoldLeft") {
        holding = &isHoldingLeft;
        timer = &holdLeftTimer;
    } else if (conditionID == "HoldRight") {
        holding = &isHoldingRight;
        timer = &holdRightTimer;
    } else if (conditionID == "HoldF") {
        holding = &isHoldingF;
        timer = &holdFTimer;
    } else {
        return;
    }
    if (*holding) *timer += time().deltaTime;
    // Both are cleared before the step changes, so a following step with the same id needs a fresh
    // press and a full hold.
    if (*timer >= kHoldSeconds) {
        *timer = 0.0f;
        *holding = false;
        EndStepByCondition();
    }
}

void TutorialUIManager::CloseAfterDefeat() {
    // Set first and not cleared here, so a delay routine that still fires and sets
    // waitingForCondition has no effect: OnFrame returns before reading it.
    closedByDefeat = true;
    waitingForCondition = false;
    if (typingRoutine) StopRoutine(typingRoutine);
    typingRoutine = {};
    isTyping = false;
    ResetHandAnimation();
    DisableArrow();
    Show(panel.Get(), false);
    if (engine::Label* text = textTitik.Get()) text->object().SetActive(false);
}

void TutorialUIManager::OnFrame(const engine::FrameTime&) {
    // Comes before the gate test, so a defeat also closes steps that wait for the Next button.
    if (!closedByDefeat && MatchOutcome::Current() == MatchOutcome::Result::Defeat) CloseAfterDefeat();
    if (closedByDefeat) return;
    if (!waitingForCondition || currentStep < 0 || currentStep >= StepCount()) return;
    const std::string id = sequence->steps[static_cast<size_t>(currentStep)].conditionID;
    if (id == "HoldLeft" || id == "HoldRight" || id == "HoldF") {
        HandleHoldInputs(id);
    } else if (id == "ReachedTarget") {
        engine::Object* target = titikPoin.Get();
        engine::Label* text = textTitik.Get();
        if (target && player.Get() && text) {
            if (engine::Object* from = titikPlayer.Get()) text->text = DistanceText(*target, *from);
            UpdateArrowDirection(target->transform().position(), colorTargetRing);
        }
        // Tested apart from the block above, so the step still ends when the target object no
        // longer exists.
        if (hasReachedTarget) {
            DisableArrow();
            // The point is gone; its distance would only go stale on screen.
            if (text) text->object().SetActive(false);
            EndStepByCondition();
        }
    } else if (id == "EnemyCut") {
        // Looked up by name every frame, so the arrow follows whichever object exists now, the
        // first name winning. If neither is found the arrow keeps its last direction.
        engine::Object* enemy = scene().FindObject("Silang(Clone)");
        if (!enemy) enemy = scene().FindObject("Layang AI");
        if (enemy) UpdateArrowDirection(enemy->transform().position(), colorEnemyKite);
        Benang* string = benangAi.Get();
        if (string && string->isPutus) {
            DisableArrow();
            EndStepByCondition();
        }
    }
}

void TutorialUIManager::UpdateArrowDirection(Vec3 target, engine::Vec4 colour) {
    engine::RectTransform* arrow = arrowIndicatorUI.Get();
    engine::Object* from = player.Get();
    engine::Camera* camera = cam.Get();
    if (!arrow || !from || !camera) return;
    arrow->object().SetActive(true);
    if (engine::Image* image = arrowImage.Get()) image->colour = colour;
    Vec3 p = camera->WorldToScreenPoint(from->transform().position());
    Vec3 t = camera->WorldToScreenPoint(target);
    // The arrow picture counts as pointing up when unrotated, hence the 90 degrees taken off: a
    // target straight above gives 0, one to the right gives -90.
    float angle = std::atan2(t.y - p.y, t.x - p.x) * engine::kRad2Deg - 90.0f;
    arrow->transform().SetEulerAngles({0.0f, 0.0f, angle});
}

void TutorialUIManager::DisableArrow() {
    if (engine::RectTransform* arrow = arrowIndicatorUI.Get()) arrow->object().SetActive(false);
}

void TutorialUIManager::ResetHandAnimation() {
    // Killed before the scale is reset, because the hand's tweens loop without end and would
    // overwrite it again.
    handTween.Kill(false);
    handTween = {};
    if (engine::RectTransform* hand = handPointerElement.Get()) {
        hand->transform().SetLocalScale(Vec3(1.0f));
        hand->object().SetActive(false);
    }
}

void TutorialUIManager::SetupHandPointer(const std::string& conditionID) {
    engine::RectTransform* hand = handPointerElement.Get();
    if (!hand) return;
    // Needed because ShowStep has just hidden the hand through ResetHandAnimation; an id with no
    // pointer switches it off again below.
    hand->object().SetActive(true);
    if (conditionID == "HoldLeft" || conditionID == "HoldRight" || conditionID == "HoldF") {
        engine::RectTransform* place = conditionID == "HoldLeft"    ? posButtonLeft.Get()
                                       : conditionID == "HoldRight" ? posButtonRight.Get()
                                                                    : posButtonF.Get();
        if (place) AnimateHandOnUI(*place);
    } else if (conditionID == "ShowDistance") {
        engine::RectTransform* place = posUIDistance.Get();
        if (!place) return;
        handTween.Kill(false);
        // Half the read-out's text, in the screen pixels world positions use.
        float w = 75.0f;
        if (auto* label = place->GetComponent<engine::Label>()) w = label->preferredWidth() * 0.5f;
        // Converts to world size: a preferred width of 200 at scale 0.5 gives w = 50, so the hand
        // sweeps from 50 left of the centre to 50 right of it.
        w *= place->transform().lossyScale().x;
        Vec3 at = place->transform().position();
        hand->transform().SetPosition({at.x - w, at.y - 20.0f, at.z});
        hand->transform().SetLocalScale(Vec3(1.0f));
        handTween = engine::Tweens::MoveX(hand->object(), at.x + w, 1.2f);
        // Restart makes the hand jump back to the left edge and sweep again, instead of running
        // back and forth.
        handTween.SetEase(engine::Ease::InOutQuad).SetLoops(-1, engine::LoopType::Restart);
    } else {
        hand->object().SetActive(false);
    }
}

void TutorialUIManager::AnimateHandOnUI(engine::RectTransform& target) {
    engine::RectTransform* hand = handPointerElement.Get();
    if (!hand) return;
    hand->transform().SetPosition(target.transform().position());
    hand->transform().SetLocalScale(Vec3(1.0f));
    engine::TweenSequence s = engine::Tweens::Sequence();
    engine::TweenHandle press = engine::Tweens::Scale(hand->object(), Vec3(0.75f, 0.75f, 1.0f), 0.25f);
    press.SetEase(engine::Ease::OutQuad);
    engine::TweenHandle release = engine::Tweens::Scale(hand->object(), Vec3(1.0f), 0.2f);
    release.SetEase(engine::Ease::InQuad);
    // One cycle lasts 1.55 s: 0.25 shrinking, 0.8 held down, 0.2 growing back, 0.3 at rest. It
    // ends at full scale, so the loop restarts without a jump.
    s.Append(press).AppendInterval(0.8f).Append(release).AppendInterval(0.3f);
    s.SetTarget(&hand->object());
    s.SetLoops(-1, engine::LoopType::Restart);
    // Kept so that ResetHandAnimation can kill the endless loop when the step changes.
    handTween = s;
}

}  // namespace game
