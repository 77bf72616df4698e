#include "bench/TangleSky.h"

#include "engine/core/Log.h"
#include "game/Kite/KiteFlight.h"
#include "game/LayanganPlayer/Benang.h"

namespace bench {

namespace {
constexpr float kFlyerSide = 60.0f;   // flyers' distance to either side of the player's, m
constexpr float kFlyerAhead = 40.0f;  // nearest flyer row ahead of the player's, m
constexpr float kRowSpacing = 4.0f;   // between flyer rows, m
constexpr int kRows = 10;             // rows before they repeat
}  // namespace

TangleSky::TangleSky(int aiCount)
    : harness(std::make_unique<engine::test::SceneHarness>()),
      rig(std::make_unique<engine::test::MatchRig>(*harness)) {
    engine::Log::SetStderrEnabled(false);
    rig->AddPlayer();
    for (int i = 0; i < aiCount; ++i) {
        // Alternately right and left of the player's string, facing across
        // it: an AI string 120 m long from 60 m aside passes over the
        // player's string near its middle.
        const float side = (i % 2 == 0) ? 1.0f : -1.0f;
        const float ahead = kFlyerAhead + kRowSpacing * static_cast<float>((i / 2) % kRows);
        rig->AddAI({side * kFlyerSide, 0.0f, ahead}, side > 0.0f ? -90.0f : 90.0f, false, true);
    }
    rig->FinishIntros();
    for (auto* kite : harness->scene().FindAll<game::KiteFlight>()) kite->damagePerSecond = 0.0f;
    for (auto* string : game::Benang::Live()) string->defaultAttact = 0.0f;
    harness->RunFrames(120);
}

TangleSky::~TangleSky() {
    rig.reset();
    harness.reset();
    engine::Log::SetStderrEnabled(true);
}

void TangleSky::Step() {
    if (game::Benang* own = game::Benang::CariBenangPlayer(); own && own->isTangled) {
        own->Untangle();
    }
    harness->RunFrame(1.0 / 120.0);
    if (game::Benang* own = game::Benang::CariBenangPlayer(); own && own->isTangled) ++duelCount;
}

int TangleSky::kites() const {
    return static_cast<int>(harness->scene().FindAll<game::KiteFlight>().size());
}

}  // namespace bench
