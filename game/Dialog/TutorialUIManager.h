#pragma once
// The tutorial of the first story level, played inside a real match. Shows
// its steps one after another in the tutorial panel: the speaker, a text
// typed out in the player's language, a picture, and either the Next
// button or a task (hold a hold button for a second, fly the kite through
// the target point, cut the opponent's string). A hand points at the
// button to hold or slides under the distance read-out, and an arrow points
// from the kite towards the target point or the opponent. After the last
// step the panel closes and the level-complete panel opens; a lost match
// closes it for good. Sits on the tutorial object, which the story dialogue
// switches on. Start and frame callbacks, the typing and waiting routines,
// hand tweens; reads LanguageManager::CurrentLanguage and the match's
// outcome.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/media/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/tween/TweenHandle.h"
#include "game/Dialog/TutorialSequence.h"

namespace game {

class Benang;

class TutorialUIManager : public engine::Component {
public:
    std::shared_ptr<const TutorialSequence> sequence;  // the steps
    engine::Ref<engine::Object> panel;                 // hidden when the tutorial ends
    engine::Ref<engine::Label> speakerNameUI;
    engine::Ref<engine::Label> textUI;                 // the step text being typed
    engine::Ref<engine::Image> imageUI;                // the step picture
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Object> HandNext;              // hint shown once a text is whole
    engine::Ref<engine::RectTransform> handPointerElement;
    engine::Ref<engine::RectTransform> posButtonLeft;  // the hold buttons' places
    engine::Ref<engine::RectTransform> posButtonRight;
    engine::Ref<engine::RectTransform> posButtonF;
    engine::Ref<engine::RectTransform> posUIDistance;  // the distance read-out
    engine::Ref<engine::RectTransform> arrowIndicatorUI;  // points up at rotation 0
    engine::Vec4 colorTargetRing{1.0f, 0.0f, 0.0f, 1.0f};                    // arrow towards the target point
    engine::Vec4 colorEnemyKite{1.0f, 0.92156863f, 0.015686275f, 1.0f};      // arrow towards the opponent
    engine::Ref<engine::Object> titikPoin;             // the target point, shown by a "ReachedTarget" step
    engine::Ref<engine::Label> textTitik;              // its distance text
    engine::Ref<engine::Object> player;                // the arrow's origin and the first distance's
    engine::Ref<engine::Object> EnemyAi;               // the opponent, shown by an "EnemyCut" step
    engine::Ref<Benang> benangAi;                      // the opponent's string
    engine::Ref<engine::Object> FinishLevel;           // the level-complete panel
    engine::Ref<engine::Object> titikPlayer;           // the per-frame distance is measured from here

    // Run-time state.
    engine::Ref<engine::Image> arrowImage;
    engine::TweenHandle handTween;
    int currentStep = 0;
    bool waitingForCondition = false;  // the current step's condition is being tested
    float holdLeftTimer = 0.0f;        // seconds held during its step
    float holdRightTimer = 0.0f;
    float holdFTimer = 0.0f;
    bool isHoldingLeft = false;
    bool isHoldingRight = false;
    bool isHoldingF = false;
    bool hasReachedTarget = false;     // the kite flew through the target point; never cleared
    bool isTyping = false;
    engine::Ref<engine::Camera> cam;

    static constexpr float kHoldSeconds = 1.0f;        // a hold step's hold
    static constexpr float kConditionDelay = 0.5f;     // s before a step's condition counts
    static constexpr float kTypingSeconds = 0.015f;    // s per typed character

    void ShowStep(int index);
    void OnNextButtonClicked();
    void NextStep();                     // button: the next step
    void NextStepAfterLanguageRefresh();  // shows the current step again in the new language
    void SetCondition(const std::string& conditionID);
    void PointerDownLeft();
    void PointerDownRight();
    void PointerDownF();
    void PointerUpLeft();
    void PointerUpRight();
    void PointerUpF();

    void HandleHoldInputs(const std::string& conditionID);
    void UpdateArrowDirection(engine::Vec3 target, engine::Vec4 colour);
    void DisableArrow();
    void SetupHandPointer(const std::string& conditionID);
    void AnimateHandOnUI(engine::RectTransform& target);
    void ResetHandAnimation();
    engine::Routine TypeText(std::string fullText);
    engine::Routine WaitThenAllowCondition();

private:
    engine::RoutineHandle typingRoutine;
    int StepCount() const;
    const std::string& StepText(const TutorialStep& step) const;  // in the current language
    void EndStepByCondition();
    // A cut kite cannot do the tasks: once the match is lost the panel, the
    // hand, the arrow and the distance go away and nothing more is tested.
    bool closedByDefeat = false;
    void CloseAfterDefeat();

    // Lifecycle
    void OnStart() override;
    void OnFrame(const engine::FrameTime& t) override;
};

}  // namespace game
