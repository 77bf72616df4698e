#pragma once
// Easing curves for tweens: progress t in [0, 1] to eased progress. Back
// curves overshoot by `overshoot` (1.70158, the standard amount, by
// default); elastic curves read the same parameter as an amplitude (1
// unless set, at least 1) and take a period (0 picks 0.3 of the duration).
// Every curve gives 0 at t = 0 and 1 at t = 1.
namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr float kBackOvershoot = 1.70158f;

float EaseValue(Ease ease, float t, float overshoot = kBackOvershoot, float period = 0.0f);
const char* EaseName(Ease ease);

}  // namespace engine
