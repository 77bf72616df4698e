#pragma once
// More ways to hold the three flight buttons than one mouse gives: keys on
// the desktop (W or Up pulls, S or Down lets out, Space spins) and extra
// fingers on a touch screen, each finger holding the button it went down
// on. Every press and release goes through the kite's own button setters,
// so the release rule is the same as for the on-screen buttons. Sits on the
// HUD; frame callback.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace game {

class LayanganController;

class HoldButtonKeys : public engine::Component {
public:
    engine::Ref<LayanganController> kite;
    engine::Ref<engine::Button> buttonTarik;
    engine::Ref<engine::Button> buttonUlur;
    engine::Ref<engine::Button> buttonPutar;

private:
    struct HeldTouch {
        int fingerId;
        std::string tag;
    };
    std::vector<HeldTouch> heldTouches;

    void Press(const std::string& tag);
    void Release(const std::string& tag);
    // Lifecycle
    void OnFrame(const engine::FrameTime& t) override;
};

}  // namespace game
