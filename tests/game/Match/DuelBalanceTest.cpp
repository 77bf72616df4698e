// Whole duels with the shipped skins and tuning: the player's starting kite
// and string against an AI kite of a given level wearing a given string,
// the two strings crossed by hand and then flown out, the AI by its own
// pilot and the player by a simple technique, until one kite is cut.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/store/PreferenceStore.h"
#include "game/LayanganAI/LoadSkinAi.h"
#include "game/LayanganPlayer/LoadSkinGame.h"
#include "game/Menu/SimpleMapMenu.h"
#include "game/Scenes/GameScenes.h"
#include "game/Skin/SkinCatalogue.h"
#include "game/Skin/SkinManager.h"
#include "tests/support/MatchRig.h"

namespace engine::test {
namespace {

using game::Benang;
using game::LayanganAIMovement;
using game::LayanganController;

const std::filesystem::path kContent = std::filesystem::path(LAYANGAN_SOURCE_DIR) / "content";

enum class Technique {
    Nothing,      // never touches a button
    PullAndSpin,  // pulls while the kite's nose points the way it should go, else spins
};

struct Outcome {
    bool playerCut = false;
    bool aiCut = false;
    float seconds = 0.0f;       // from the tangle to the cut
    float playerHealth = 0.0f;  // at the end
    float aiHealth = 0.0f;
};

// One duel, its draws from `seed`. The player's kite wears the default
// selection; the opponent the shipped kite `kiteID` and string `benangID`.
class Duel {
public:
    Duel(int aiLevel, const std::string& kiteID, const std::string& benangID, unsigned seed) {
        PreferenceStore::OpenInMemory();
        engine::Random::Seed(seed);
        rig.tuning = game::KiteTuningData::Load(kContent / "tuning" / "kites.json");
        auto shipped = game::SkinCatalogue::Shared(kContent);
        auto outfit = std::make_shared<game::SkinCatalogue>(*shipped);
        outfit->layangan.clear();
        outfit->benang.clear();
        if (const auto* k = shipped->FindLayangan(kiteID)) outfit->layangan.push_back(*k);
        if (const auto* b = shipped->FindBenang(benangID)) outfit->benang.push_back(*b);
        h.Build([&] {
            rig.player = game::BuildPlayerKite(h.scene(), rig.tuning, Vec3(0.0f), 0.0f);
            Object& host = h.Create("SkinManager");
            auto& manager = host.AddComponent<game::SkinManager>();
            game::AddPlayerSkinLoader(host, rig.player, shipped, &manager);
            Object& root = h.scene().Instantiate(
                game::SkinnedAIKiteTemplate(
                    rig.tuning, game::AILevels()[static_cast<size_t>(aiLevel)], outfit, false),
                Vec3(8.0f, 0.0f, 0.0f), IdentityQuat());
            ai = root.GetComponentInChildren<LayanganAIMovement>(true);
            ai->isIntro = false;
            Vec3 dir = engine::Normalized(root.transform().forward() + Vec3(0.0f, 0.8f, 0.0f));
            ai->transform().SetPosition(Vec3(8.0f, 0.0f, 0.0f) +
                                        dir * rig.tuning.ai.kecepatan.distance);
        });
        rig.ais.push_back(ai);
        rig.FinishIntros();
    }

    LayanganController& player() { return *rig.player.kite->GetComponent<LayanganController>(); }
    Benang& own() { return *rig.player.string; }

    // Holds both kites still, lets the strings settle and crosses them.
    bool Tangle() {
        LayanganController::PuaseLayangan();
        h.RunSeconds(3.0);
        rig.CrossStrings(*ai);
        bool tangled = h.RunUntil([&] { return own().isTangled; }, 240);
        LayanganController::UnPuaseLayangan();
        return tangled;
    }

    Outcome Fight(Technique technique, double maxSeconds = 40.0) {
        Outcome out;
        int frames = 0;
        const int maxFrames = static_cast<int>(maxSeconds * 120.0);
        bool spinning = false;
        Ref<LayanganAIMovement> opponent = ai;
        while (frames < maxFrames) {
            LayanganController& p = player();
            if (p.isPutus || !opponent || opponent->isPutus) break;
            if (technique == Technique::PullAndSpin) {
                Vec3 v = p.transform().position() - rig.player.flyer.root->transform().position();
                float elevation = std::atan2(v.y, std::hypot(v.x, v.z)) * 180.0f / engine::kPi;
                // Pull while the kite's nose points the way it should go (up
                // while low, down while high), else spin it round.
                Vec3 up = p.transform().up();
                float along = elevation < 45.0f ? up.y : -up.y;
                bool wantSpin = along < 0.3f;
                if (wantSpin && !spinning) {
                    p.SetModePutar();
                    spinning = true;
                } else if (!wantSpin &&
                           (spinning || p.currentMode != LayanganController::LayanganMode::Tarik)) {
                    p.SetModeTarik();
                    spinning = false;
                }
            }
            h.RunFrame();
            ++frames;
        }
        out.seconds = static_cast<float>(frames) / 120.0f;
        out.playerCut = player().isPutus;
        out.aiCut = !opponent || opponent->isPutus;
        out.playerHealth = player().currentHealth;
        out.aiHealth = opponent ? opponent->currentHealth : 0.0f;
        return out;
    }

    SceneHarness h;
    MatchRig rig{h};
    LayanganAIMovement* ai = nullptr;
};

// The opponents a first-level duel meets: every string a first-level AI
// kite may wear, on a common kite.
const char* const kFirstLevelStrings[] = {"b01", "b02", "b04", "b09"};

TEST(DuelBalanceTest, TheStartingKiteWinsAFirstLevelDuelByPullingAndSpinning) {
    for (const char* benang : kFirstLevelStrings) {
        SCOPED_TRACE(benang);
        Duel duel(0, "Classic01", benang, 1);
        ASSERT_TRUE(duel.Tangle());
        const Outcome o = duel.Fight(Technique::PullAndSpin);
        EXPECT_TRUE(o.aiCut);
        EXPECT_FALSE(o.playerCut);
        // A fight, not a walkover: the player's kite came out of it hurt.
        EXPECT_LT(o.playerHealth, 90.0f);
        EXPECT_GT(o.seconds, 2.0f);
    }
}

TEST(DuelBalanceTest, DoingNothingLosesAFirstLevelDuel) {
    // The starting string itself, and the commons sold beside it.
    for (const char* benang : {"b02", "b04", "b09"}) {
        SCOPED_TRACE(benang);
        Duel duel(0, "Classic01", benang, 1);
        ASSERT_TRUE(duel.Tangle());
        const Outcome o = duel.Fight(Technique::Nothing);
        EXPECT_TRUE(o.playerCut);
        EXPECT_FALSE(o.aiCut);
        EXPECT_GT(o.aiHealth, 0.0f);
    }
}

TEST(DuelBalanceTest, AHardOpponentInLegendaryGearBeatsTheStartingKiteEvenWellFlown) {
    Duel duel(2, "RajaAngin", "b07", 1);
    ASSERT_TRUE(duel.Tangle());
    const Outcome o = duel.Fight(Technique::PullAndSpin);
    EXPECT_TRUE(o.playerCut);
    EXPECT_FALSE(o.aiCut);
}

// The play-through's custom match: every opponent wears first-level gear.
TEST(DuelBalanceTest, ACustomMatchSendsOpponentsInFirstLevelGear) {
    PreferenceStore::OpenInMemory();
    game::SimpleMapMenu::ResetConfiguration();
    game::SimpleMapMenu::isCostum = true;
    game::SimpleMapMenu::SelectedAICount = 10;
    SceneHarness h;
    game::RegisterGameScenes(h.world(), kContent);
    h.world().LoadScene(1);
    h.RunFrames(2);  // the spawner creates its kites in the first frame
    const auto loaders = h.scene().FindAll<game::LoadSkinAi>();
    EXPECT_EQ(loaders.size(), 10u);
    for (const game::LoadSkinAi* loader : loaders) {
        ASSERT_TRUE(loader->randomBenang.has_value());
        EXPECT_EQ(loader->randomBenang->kelangkaan, game::Rarity::Common)
            << loader->randomBenang->skinID;
        for (const auto& kite : loader->allSkins)
            EXPECT_EQ(kite.kelangkaan, game::Rarity::Common) << kite.skinID;
        for (const auto& string : loader->allBenang) {
            EXPECT_EQ(string.kelangkaan, game::Rarity::Common) << string.skinID;
        }
    }
    game::SimpleMapMenu::ResetConfiguration();
}

}  // namespace
}  // namespace engine::test
