/*
 * Checks how the skins drawn for an AI kite set its flight values. Small catalogues are built in
 * memory and handed to the kite template, which is then placed in a scene, and the resulting
 * movement, string and tail objects are inspected. No frames are run, so what is checked is the
 * state straight after the kite is created.
 */
#include "game/LayanganAI/LoadSkinAi.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/LayanganPlayer/Benang.h"
#include "game/Skin/SkinCatalogue.h"
#include "tests/support/MatchRig.h"

namespace engine::test {
namespace {

using game::IdleMode;

// One skin in each list leaves the random draw a single outcome, so the tests can expect exact
// values without fixing a seed.
std::shared_ptr<game::SkinCatalogue> OneOfEach(bool big, IdleMode idle) {
    auto c = std::make_shared<game::SkinCatalogue>();
    game::LayanganSkin k;
    k.skinID = "K";
    k.isBig = big;
    k.defaultIdleMode = idle;
    k.speed = 3.0f;
    k.health = 250.0f;
    k.regeneration = 12.0f;
    k.texture = Texture::Solid("K", 2, 2, Vec4(1.0f));
    game::BenangSkin b;
    b.skinID = "B";
    b.material = Material::Make("B");
    b.sharpness = 7.0f;
    b.maxLength = 220.0f;
    b.durability = 4.0f;
    game::EkorSkin e;
    e.skinID = "E";
    e.material = Material::Make("E");
    c->layangan = {k};
    c->benang = {b};
    c->ekor = {e};
    return c;
}

struct AIKite {
    game::LayanganAIMovement* movement = nullptr;
    game::LoadSkinAi* loader = nullptr;
    Object* root = nullptr;
};

// The pointers in the result belong to the harness's scene and must not be used after the harness
// is gone.
AIKite Spawn(SceneHarness& h, std::shared_ptr<const game::SkinCatalogue> catalogue) {
    AIKite k;
    game::KiteTuningData tuning = game::KiteTuningData::Defaults();
    k.root = &h.scene().Instantiate(game::SkinnedAIKiteTemplate(tuning, game::AILevels()[0], catalogue, false),
                                    Vec3(30.0f, 0.0f, 30.0f), IdentityQuat());
    k.movement = k.root->GetComponentInChildren<game::LayanganAIMovement>(true);
    k.loader = k.root->GetComponentInChildren<game::LoadSkinAi>(true);
    return k;
}

TEST(LoadSkinAiTest, TheDrawnSkinsTuneTheAIKiteWithItsOwnFactors) {
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "big" : "normal");
        // Each size gets its own scene, so no object of the first kite can be found while checking
        // the second.
        SceneHarness h;
        AIKite k = Spawn(h, OneOfEach(big, IdleMode::Sumbar));
        game::KiteTuningData tuning = game::KiteTuningData::Defaults();
        game::LayanganAIMovement& m = *k.movement;
        EXPECT_FLOAT_EQ(m.kecepatan.turunUlurSpeed, 3.0f * 8.0f);
        EXPECT_FLOAT_EQ(m.kecepatan.naikSpeed, 3.0f * 12.0f);
        // The kite skin's speed of 3 is multiplied by a factor that depends on size: 3 × 15 = 45
        // for a big kite and 3 × 20 = 60 for a normal one. The two factors above are the same for
        // both sizes.
        EXPECT_FLOAT_EQ(m.kecepatan.naikTarikSpeed, 3.0f * (big ? 15.0f : 20.0f));
        // Unlike the speeds above, this one depends only on the size and not on the skin's speed.
        EXPECT_FLOAT_EQ(m.kecepatan.ulurSpeed, big ? 20.0f : 12.0f);
        // Length, defence and the attack value at the end come from the string skin, and the
        // health ceiling from the kite skin.
        EXPECT_FLOAT_EQ(m.kecepatan.maxDistance, 220.0f);
        EXPECT_FLOAT_EQ(m.defent, 4.0f);
        EXPECT_FLOAT_EQ(m.maxHealth, 250.0f);
        EXPECT_FLOAT_EQ(m.currentHealth, 100.0f);  // its own, raised by regeneration
        EXPECT_FLOAT_EQ(m.efekTarik.liukAmplitudeMax, tuning.ai.efekTarik.liukAmplitudeMax);
        EXPECT_FLOAT_EQ(m.currentPutarSpeed, big ? 200.0f : 300.0f);
        EXPECT_FLOAT_EQ(m.pilihanPutarSpeeds[2], 450.0f);
        ASSERT_TRUE(k.loader->randomBenang.has_value());
        EXPECT_EQ(k.loader->randomBenang->skinID, "B");
        EXPECT_FLOAT_EQ(m.benang->defaultAttact, 7.0f);
    }
}

TEST(LoadSkinAiTest, ABigBaliKiteFliesWithoutATail) {
    SceneHarness h;
    Spawn(h, OneOfEach(true, IdleMode::Bali));
    int tails = 0;
    // Walks all objects of the scene because the tails are expected to be inactive, and both sizes
    // have to be off.
    for (Object* o : h.scene().AllObjects()) {
        if (o->name() != "EkorNormal" && o->name() != "EkorBesar") continue;
        ++tails;
        EXPECT_FALSE(o->activeSelf()) << o->name();
    }
    // Without this count the test would also pass if no tail object were found and the loop
    // checked nothing.
    EXPECT_EQ(tails, 2);
}

TEST(LoadSkinAiTest, EmptyListsAreLoggedAndTheKiteKeepsItsTemplateValues) {
    SceneHarness h;
    LogCapture log;
    AIKite k = Spawn(h, std::make_shared<game::SkinCatalogue>());
    // One message for each of the three empty lists: kites, strings and tails.
    EXPECT_EQ(log.Count("LoadSkinAi: the"), 3);
    EXPECT_FALSE(k.loader->randomBenang.has_value());
    // The template's own ceiling stays, where the skin used in the other tests would have made it
    // 250.
    EXPECT_FLOAT_EQ(k.movement->maxHealth, 100.0f);
}

}  // namespace
}  // namespace engine::test
