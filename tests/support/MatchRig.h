#pragma once
// A small match for kite tests: a main camera behind the flyer, the
// player's kite rig, and AI kites placed on request, with the shipped
// default tuning and the match configuration reset.
#include <vector>

#include "engine/media/Camera.h"
#include "game/LayanganAI/LayanganAIMovement.h"
#include "game/LayanganPlayer/Benang.h"
#include "game/LayanganPlayer/LayanganController.h"
#include "game/Scenes/KiteRig.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {

class MatchRig {
public:
    explicit MatchRig(SceneHarness& harness);
    ~MatchRig();

    // The player's kite, built inside a build scope.
    game::KiteRigParts& AddPlayer(engine::Vec3 flyerPosition = engine::Vec3(0.0f), float yaw = 0.0f);
    // An AI kite whose flyer stands at position facing yaw. Without `pilot`
    // its decision maker is switched off, so only the test picks its modes.
    game::LayanganAIMovement& AddAI(engine::Vec3 flyerPosition, float yaw = 0.0f, bool launch = true,
                                    bool pilot = false);
    // Runs frames until every kite has finished its intro or launch.
    void FinishIntros();
    // Moves the AI kite so that a body point in the middle of its string lies
    // on a body point of the player's string: the next string search finds them crossed.
    void CrossStrings(game::LayanganAIMovement& ai);

    SceneHarness& h;
    game::KiteTuningData tuning = game::KiteTuningData::Defaults();
    engine::Camera* camera = nullptr;
    game::KiteRigParts player;
    std::vector<engine::Ref<game::LayanganAIMovement>> ais;
};

}  // namespace engine::test
