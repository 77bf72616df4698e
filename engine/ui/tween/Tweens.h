#pragma once
// Makes and runs tweens: values that move from where they are now to a
// goal over a duration, with an ease (OutQuad unless set; shakes and
// punches Linear). Every tween starts from the value it finds when it
// first runs (after its delay), advances by the frame's game time (or
// unscaled time, SetUpdate(true)) in the world's AfterFrame phase — also in
// the frame it was made in — and is removed when done.
//
// Targets: a transform tween's target is its object; a UI tween's target is
// the component it changes. A tween whose target is destroyed is killed
// without touching it again. Value tweens made from a getter and a setter
// name an owner for the same protection (or none, when the functions are
// always safe).
//
// The same property tweened twice: both tweens run, and each frame the one
// made later writes last, so it wins while both run; kill the old one first
// (Kill(target)) for a clean hand-over.
//
// Index: transform tweens, shakes and punches, UI tweens, value tweens,
// sequences, killing and queries.
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/tween/TweenHandle.h"
#include "engine/ui/tween/TweenSequence.h"

namespace engine {

class CanvasGroup;
class Label;
class Object;
class RectTransform;
class ScrollRect;
class Slider;
class UiGraphic;

// Shortest turns along the shorter way; FullAngle moves the Euler angles
// literally, so (0, 0, 0) to (0, 0, 360) is one whole turn.
enum class RotateMode { Shortest, FullAngle };

class Tweens {
public:
    // Transform tweens (target: the object).
    static TweenHandle Move(Object& object, Vec3 to, float duration);       // world position
    static TweenHandle MoveX(Object& object, float to, float duration);     // world x only
    static TweenHandle MoveY(Object& object, float to, float duration);     // world y only
    static TweenHandle LocalMove(Object& object, Vec3 to, float duration);
    static TweenHandle Scale(Object& object, Vec3 to, float duration);      // local scale
    static TweenHandle Scale(Object& object, float to, float duration);     // uniform
    static TweenHandle Rotate(Object& object, Vec3 eulerTo, float duration,
                              RotateMode mode = RotateMode::Shortest);      // world rotation
    static TweenHandle LocalRotate(Object& object, Vec3 eulerTo, float duration,
                                   RotateMode mode = RotateMode::Shortest);

    // Shakes: `vibrato` moves per second to random points up to `strength`
    // (per axis) from the start, each within `randomness` degrees of the
    // way back, fading out when asked; ends where it began. Punches swing
    // to `punch` and back, `vibrato` times, the backswings scaled by
    // `elasticity` (0..1), dying out by the end. Local position, local
    // Euler angles (degrees) and local scale.
    static TweenHandle ShakePosition(Object& object, float duration, Vec3 strength,
                                     int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle ShakeRotation(Object& object, float duration, Vec3 strength,
                                     int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle ShakeScale(Object& object, float duration, Vec3 strength, int vibrato = 10,
                                  float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle PunchPosition(Object& object, Vec3 punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);
    static TweenHandle PunchRotation(Object& object, Vec3 punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);
    static TweenHandle PunchScale(Object& object, Vec3 punch, float duration, int vibrato = 10,
                                  float elasticity = 1.0f);

    // UI tweens (target: the component).
    static TweenHandle Colour(UiGraphic& graphic, Vec4 to, float duration);
    static TweenHandle Fade(UiGraphic& graphic, float alpha, float duration);
    static TweenHandle Fade(CanvasGroup& group, float alpha, float duration);
    static TweenHandle AnchorPos(RectTransform& rect, Vec2 to, float duration);
    static TweenHandle SizeDelta(RectTransform& rect, Vec2 to, float duration);
    static TweenHandle ScrollHorizontal(ScrollRect& scroll, float to, float duration);
    static TweenHandle ScrollVertical(ScrollRect& scroll, float to, float duration);
    static TweenHandle ScrollNormalized(ScrollRect& scroll, Vec2 to, float duration);
    static TweenHandle SliderValue(Slider& slider, float to, float duration);  // notifies
    static TweenHandle VisibleCharacters(Label& label, int to, float duration);  // typewriter

    // Value tweens from a getter and a setter; owner (if any) is the target.
    static TweenHandle To(std::function<float()> get, std::function<void(float)> set, float to,
                          float duration, const Handled* owner = nullptr);
    static TweenHandle To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                          float duration, const Handled* owner = nullptr);
    static TweenHandle To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                          float duration, const Handled* owner = nullptr);
    static TweenHandle To(std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
                          float duration, const Handled* owner = nullptr);
    // A number from `from` to `to`, handed to onValue at every step.
    static TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue,
                             const Handled* owner = nullptr);

    static TweenSequence Sequence();

    // Killing. complete = true jumps each tween to its end first and runs OnComplete.
    static int Kill(const Handled* target, bool complete = false);  // tweens whose target it is
    static int KillObject(Object& object, bool complete = false);   // the object's and its components'
    static int KillAll(bool complete = false);
    static int ActiveCount();
    static bool IsTweening(const Handled* target);
    static void SeedShakes(uint64_t seed);  // the shakes' own random stream (not the game's)
};

}  // namespace engine
