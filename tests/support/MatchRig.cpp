/*
 * Sets up a kite match inside a borrowed scene harness. Construction resets the static pause flags
 * and menu configuration, seeds the random generator and builds the camera; kites are then added
 * in build scopes, and their intros are run out by stepping frames. CrossStrings needs both the
 * player's kite and an AI kite to exist already.
 */
#include "tests/support/MatchRig.h"

#include "engine/core/Random.h"
#include "game/LayanganAI/LayanganAIDecisionMaker.h"
#include "game/Menu/SimpleMapMenu.h"

namespace engine::test {

MatchRig::MatchRig(SceneHarness& harness) : h(harness) {
    game::SimpleMapMenu::ResetConfiguration();
    game::LayanganController::isPaused = false;
    game::LayanganAIMovement::isPausedAI = false;
    engine::Random::Seed(7);
    h.Build([&] {
        Object& cam = h.Create("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({0.0f, 3.0f, -8.0f});
        camera = &cam.AddComponent<engine::Camera>();
    });
}

// The pause flags are static and outlive the rig, so they are cleared again for whatever runs
// next.
MatchRig::~MatchRig() {
    game::SimpleMapMenu::ResetConfiguration();
    game::LayanganController::isPaused = false;
    game::LayanganAIMovement::isPausedAI = false;
}

game::KiteRigParts& MatchRig::AddPlayer(engine::Vec3 flyerPosition, float yaw) {
    h.Build([&] { player = game::BuildPlayerKite(h.scene(), tuning, flyerPosition, yaw); });
    return player;
}

game::LayanganAIMovement& MatchRig::AddAI(engine::Vec3 flyerPosition, float yaw, bool launch,
                                         bool pilot) {
    game::LayanganAIMovement* movement = nullptr;
    h.Build([&] {
        Object& root = h.scene().Instantiate(game::AIKiteTemplate(tuning, {0.2f, 0.5f, 0.9f, 1.0f}),
                                             flyerPosition, engine::EulerToQuat({0.0f, yaw, 0.0f}));
        movement = root.GetComponentInChildren<game::LayanganAIMovement>(true);
        // Still inside the build scope, so this and isIntro are set before the creation callbacks
        // run.
        if (!pilot) movement->GetComponent<game::LayanganAIDecisionMaker>()->SetEnabled(false);
        if (!launch) {
            movement->isIntro = false;
            // Up and out in front, as after a launch.
            Vec3 dir = engine::Normalized(root.transform().forward() + Vec3(0.0f, 0.8f, 0.0f));
            movement->transform().SetPosition(flyerPosition + dir * tuning.ai.kecepatan.distance);
        }
    });
    ais.push_back(movement);
    return *movement;
}

void MatchRig::FinishIntros() {
    // Ends after 1200 frames at most, 10 s at the default step. A missing player kite or an
    // emptied AI reference counts as finished.
    h.RunUntil([&] {
        if (auto* c = player.kite ? player.kite->GetComponent<game::LayanganController>() : nullptr) {
            if (c->isIntro) return false;
        }
        for (auto& ai : ais) {
            if (ai && ai->isIntro) return false;
        }
        return true;
    }, 1200);
}

void MatchRig::CrossStrings(game::LayanganAIMovement& ai) {
    game::Benang& own = *player.string;
    game::Benang& other = *ai.benang;
    const int n = other.jumlahSegmen;
    // With n = 10 this takes the player's line point 7, while j is 4 and l is 5/11.
    const Vec3 target = own.lineRenderer->GetPosition(2 + n / 2);
    const int j = n / 2 - 1;  // the AI's body point to put there
    const float l = static_cast<float>(j + 1) / static_cast<float>(n + 1);
    const Vec3 hand = other.tanganAktif->transform().position();
    const Vec3 offset = other.offsetSegmenLama[static_cast<size_t>(j)];
    // Solves target = hand + (kitePoint - hand) * l + offset for the kite end of the string,
    // keeping the hand fixed.
    const Vec3 kitePoint = hand + (target - hand - offset) / l;
    // The string ends at titikLayangan, not at the AI's own origin, so that gap is subtracted from
    // the new position.
    const Vec3 toPoint = other.titikLayangan->transform().position() - ai.transform().position();
    ai.transform().SetPosition(kitePoint - toPoint);
}

}  // namespace engine::test
