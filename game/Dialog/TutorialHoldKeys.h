#pragma once
// The desktop keys that hold the flight buttons (W or Up pulls, S or Down
// lets out, Space spins) count for the tutorial's hold steps as the
// on-screen buttons do: each key's press and release reach the tutorial as
// its button's pointer down and up. Sits on the tutorial object; frame
// callback.
#include "engine/core/Component.h"

namespace game {

class TutorialUIManager;

class TutorialHoldKeys : public engine::Component {
public:
    engine::Ref<TutorialUIManager> tutorial;

private:
    // Lifecycle
    void OnFrame(const engine::FrameTime& t) override;
};

}  // namespace game
