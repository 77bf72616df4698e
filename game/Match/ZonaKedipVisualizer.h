#pragma once
// The out-of-zone warning of the player's kite. While the kite is outside
// the allowed flying zone (where it takes damage) it raises the notice
// "Out of zone! Taking damage" and draws, with the line renderer on its own
// object, the outline of the zone at the kite's current string length: up
// at the left edge, along the upper edge from -maxHorizontalAngle to
// +maxHorizontalAngle about the flyer's forward, and down at the right edge.
// The warning stays up for delayHilang seconds after the kite is back
// inside; a kite that is gone (landed and removed) takes it down at once.
// Start and frame callbacks.
#include <memory>

#include "engine/core/Component.h"
#include "engine/media/Animator.h"
#include "engine/media/LineRenderer.h"
#include "engine/media/Material.h"
#include "engine/ui/Label.h"

namespace game {

class LayanganController;

class ZonaKedipVisualizer : public engine::Component {
public:
    static constexpr int kDefaultResolution = 32;
    // The highest elevation the outline is drawn at: at 90 degrees the upper
    // edge has no finite height.
    static constexpr float kMaxDrawnVerticalAngle = 89.0f;
    static constexpr const char* kNotice = "Out of zone! Taking damage";

    engine::Ref<LayanganController> layangan;       // the player's kite
    std::shared_ptr<engine::Material> lineMaterial;  // the outline's look
    float lineWidth = 10.0f;                          // width multiplier of the outline
    int resolution = kDefaultResolution;              // steps of the upper arc, at least 1
    engine::Ref<engine::LineRenderer> lr;             // own line renderer, fetched at start
    bool showZona = false;                            // the warning is up
    float hilangDelayTimer = 0.0f;                    // s back inside while the warning is up
    float delayHilang = 1.0f;                         // s the warning outlasts the exit
    engine::Ref<engine::Animator> animatorNotif;      // notice panel, bool "isNotif"
    engine::Ref<engine::Label> notifText;             // the notice's text

private:
    void SetNotice(bool shown);
    void HideWarning();
    void ShowLine(bool shown);
    void BuildOutline(const LayanganController& kite);
    void CheckResolution();

    bool warnedFlyer = false;
    bool warnedAngle = false;
    bool warnedNotFinite = false;

    // Lifecycle
    void OnStart() override;
    void OnFrame(const engine::FrameTime& t) override;
};

}  // namespace game
