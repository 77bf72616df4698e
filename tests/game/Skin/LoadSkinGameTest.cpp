/*
 * Checks how a selected skin reaches a player's kite, its string, its tails and the HUD labels.
 * Each test may store a selection through SkinManager, then builds a scene with a catalogue and
 * runs one frame, after which the expectations read the finished state. Selections must be stored
 * before the scene is built, because nothing is applied again afterwards. The cases cover the
 * size-dependent tuning, either creation order, duplicate and unknown ids, empty lists and the
 * catalogue in the content folder.
 */
#include "game/LayanganPlayer/LoadSkinGame.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/LayanganPlayer/EkorLayanganKaku.h"
#include "game/Skin/SkinCatalogue.h"
#include "tests/support/MatchRig.h"

namespace engine::test {
namespace {

using game::IdleMode;

// Builds a record whose name equals its id. Regeneration is the same 2.5 for each kite, and the
// solid texture is named after the id.
game::LayanganSkin Kite(const char* id, bool big, IdleMode idle, float speed, float health) {
    game::LayanganSkin s;
    s.skinID = id;
    s.namaSkin = id;
    s.isBig = big;
    s.defaultIdleMode = idle;
    s.speed = speed;
    s.health = health;
    s.regeneration = 2.5f;
    s.texture = Texture::Solid(std::string("Tex") + id, 4, 4, Vec4(1, 0, 0, 1));
    return s;
}

// Holds one string and one tail, so b04 and e04 are what any fallback can land on, while the kites
// cover both sizes with both idle modes. The two BigBali records differ in size, idle mode, speed
// and health, so picking the wrong one shows up at once.
std::shared_ptr<const game::SkinCatalogue> TestCatalogue() {
    auto c = std::make_shared<game::SkinCatalogue>();
    c->layangan = {Kite("Classic03", false, IdleMode::Sumbar, 5.0f, 120.0f),
                   Kite("NormalBali", false, IdleMode::Bali, 2.0f, 90.0f),
                   Kite("BigSumbar", true, IdleMode::Sumbar, 4.0f, 300.0f),
                   Kite("BigBali", true, IdleMode::Bali, 6.0f, 400.0f),
                   Kite("BigBali", false, IdleMode::Sumbar, 9.0f, 1.0f)};  // a later duplicate
    game::BenangSkin b;
    b.skinID = "b04";
    b.material = Material::Make("Thread", Vec4(0, 1, 0, 1));
    b.sharpness = 2.5f;
    b.maxLength = 300.0f;
    b.durability = 10.0f;
    game::EkorSkin e;
    e.skinID = "e04";
    e.material = Material::Make("Tail", Vec4(0, 0, 1, 1));
    c->benang = {b};
    c->ekor = {e};
    return c;
}

class LoadSkinGameTest : public ::testing::Test {
protected:
    // Runs before each test, so a selection stored by one test does not leak into the next. Tests
    // that select nothing depend on this.
    void SetUp() override { PreferenceStore::OpenInMemory(); }

    // The player's kite with its loader; the loader's object comes before
    // or after the kite's, so either creation step may run first.
    struct Match {
        SceneHarness h;
        // The rig is constructed from the harness, so h has to stay declared above it; members are
        // initialised in declaration order and destroyed in reverse.
        MatchRig rig{h};
        game::LoadSkinGame* loader = nullptr;
        Label* speed = nullptr;
        Label* heal = nullptr;
        Label* attack = nullptr;
        Label* defense = nullptr;
        // Usable only after Build has filled rig.player.
        game::LayanganController* kite() { return rig.player.kite->GetComponent<game::LayanganController>(); }
    };
    // The flag moves only the host object's creation. The loader component is added after the kite
    // in both orders, because it needs the finished player parts.
    void Build(Match& m, bool loaderFirst, std::shared_ptr<const game::SkinCatalogue> catalogue) {
        m.h.Build([&] {
            Object* host = loaderFirst ? &m.h.Create("Skins") : nullptr;
            m.rig.player = game::BuildPlayerKite(m.h.scene(), m.rig.tuning, Vec3(0.0f), 0.0f);
            if (!host) host = &m.h.Create("Skins");
            m.loader = &game::AddPlayerSkinLoader(*host, m.rig.player, catalogue,
                                                  &host->AddComponent<game::SkinManager>());
            Object& hud = m.h.Create("Hud");
            m.speed = &m.h.Create("Speed", &hud.transform()).AddComponent<Label>();
            m.heal = &m.h.Create("Heal", &hud.transform()).AddComponent<Label>();
            m.attack = &m.h.Create("Attack", &hud.transform()).AddComponent<Label>();
            m.defense = &m.h.Create("Defense", &hud.transform()).AddComponent<Label>();
            m.loader->textSpeed = m.speed;
            m.loader->textHeal = m.heal;
            m.loader->textAttact = m.attack;
            m.loader->textDefense = m.defense;
        });
        // One frame lets the start steps run, so callers can read applied values as soon as Build
        // returns.
        m.h.RunFrame();
    }
};

TEST_F(LoadSkinGameTest, TheSizeClassTableAndTheTailRuleApplyInEitherCreationOrder) {
    struct Case {
        const char* id;
        float s;
        bool big;
        bool normalTail;
        bool bigTail;
    };
    const Case cases[] = {{"Classic03", 5.0f, false, true, false},
                          {"NormalBali", 2.0f, false, true, false},  // a normal Bali kite keeps its tail
                          {"BigSumbar", 4.0f, true, false, true},
                          {"BigBali", 6.0f, true, false, false}};    // a big Bali kite flies without one
    auto catalogue = TestCatalogue();
    for (const Case& c : cases) {
        for (bool loaderFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.id << (loaderFirst ? ", loader first" : ", kite first"));
            // The store is not reopened between cases, so each pass overwrites the selection left
            // by the one before.
            game::SkinManager::ApplySkin(c.id);
            Match m;
            Build(m, loaderFirst, catalogue);
            game::LayanganController& k = *m.kite();
            // The id must exist in the catalogue, since the result is dereferenced unchecked. For
            // BigBali this is the first record, with 400 health.
            const game::LayanganSkin& skin = *catalogue->FindLayangan(c.id);
            // Speeds scale with the skin: Classic03 at 5 gives 60, 50 and 25 here and 5 * 20 = 100
            // for naikTarikSpeed. BigSumbar at 4 gives 48, 40 and 20, then 4 * 15 = 60. ulurSpeed
            // depends on size alone.
            EXPECT_FLOAT_EQ(k.kecepatan.naikSpeed, c.s * 12);
            EXPECT_FLOAT_EQ(k.idle.naikSpeed, c.s * 10);
            EXPECT_FLOAT_EQ(k.kecepatan.turunUlurSpeed, c.s * 5);
            EXPECT_FLOAT_EQ(k.kecepatan.ulurSpeed, c.big ? 20.0f : 12.0f);
            EXPECT_FLOAT_EQ(k.kecepatan.naikTarikSpeed, c.s * (c.big ? 15.0f : 20.0f));
            // The last entry of each list is the same for both sizes; only the first two change.
            EXPECT_EQ(k.pilihanIdlePutarSpeeds, (std::vector<float>{c.big ? 100.0f : 200.0f, c.big ? 200.0f : 300.0f, 340.0f}));
            EXPECT_EQ(k.pilihanPutarSpeeds, (std::vector<float>{c.big ? 200.0f : 300.0f, c.big ? 260.0f : 460.0f, 450.0f}));
            EXPECT_FLOAT_EQ(k.currentPutarSpeed, k.pilihanPutarSpeeds[0]);
            EXPECT_FLOAT_EQ(k.efekTarik.liukAmplitudeMax, c.big ? 10.0f : 20.0f);
            EXPECT_FLOAT_EQ(k.efekTarik.tiltMultiplier, c.big ? 9.0f : 2.0f);
            EXPECT_FLOAT_EQ(k.efekTarik.yLiukMultiplier, c.big ? 0.0f : 10.0f);
            EXPECT_EQ(k.currentIdleMode, skin.defaultIdleMode);
            EXPECT_FLOAT_EQ(k.currentSkinSpeed, c.s);
            EXPECT_FLOAT_EQ(k.maxHealth, skin.health);
            EXPECT_FLOAT_EQ(k.currentHealth, skin.health);  // the kite's start filled it
            EXPECT_FLOAT_EQ(m.rig.player.visuals.visual->transform().localScale().x, c.big ? 2.0f : 1.2f);
            EXPECT_EQ(m.rig.player.visuals.ekorNormal->activeSelf(), c.normalTail);
            EXPECT_EQ(m.rig.player.visuals.ekorBesar->activeSelf(), c.bigTail);
            EXPECT_EQ(m.rig.player.visuals.body->sharedMaterial()->mainTexture, skin.texture);
        }
    }
}

TEST_F(LoadSkinGameTest, TheStringSkinTunesTheKiteAndTheStringAndTheHudShowsTheStats) {
    Match m;
    Build(m, true, TestCatalogue());
    EXPECT_FLOAT_EQ(m.kite()->defent, 10.0f);
    EXPECT_FLOAT_EQ(m.kite()->kecepatan.maxDistance, 300.0f);
    EXPECT_FLOAT_EQ(m.rig.player.string->defaultAttact, 2.5f);
    EXPECT_EQ(m.rig.player.string->lineRenderer->sharedMaterial()->name, "Thread");
    // Classic03 is a small kite, yet the big tail's renderers must carry the tail material too.
    for (auto* tail : m.rig.player.visuals.bigTail) {
        EXPECT_EQ(tail->GetComponent<LineRenderer>()->sharedMaterial()->name, "Tail");
    }
    // Whole numbers appear without decimals: a speed of 5.0 reads "5" and a durability of 10.0
    // reads "10".
    EXPECT_EQ(m.speed->text, "5");
    EXPECT_EQ(m.heal->text, "2.5");
    EXPECT_EQ(m.attack->text, "2.5");
    EXPECT_EQ(m.defense->text, "10");
}

// The later BigBali record has health 1, so 400 proves that the first match wins.
TEST_F(LoadSkinGameTest, TheFirstOfTwoRecordsSharingTheSelectedIdIsUsed) {
    game::SkinManager::ApplySkin("BigBali");
    Match m;
    Build(m, true, TestCatalogue());
    EXPECT_FLOAT_EQ(m.kite()->maxHealth, 400.0f);
}

TEST_F(LoadSkinGameTest, ASelectedIdThatNoRecordCarriesFallsBackToTheDefault) {
    game::SkinManager::ApplySkin("RemovedKite");
    game::SkinManager::ApplyBenang("RemovedString");
    // Capturing starts before Build, because the fallback warnings are logged while the scene is
    // built and run.
    LogCapture log;
    Match m;
    Build(m, true, TestCatalogue());
    EXPECT_FLOAT_EQ(m.kite()->maxHealth, 120.0f);  // Classic03
    EXPECT_FLOAT_EQ(m.rig.player.string->defaultAttact, 2.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no kite skin 'RemovedKite'; using the default 'Classic03'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no string skin 'RemovedString'; using the default 'b04'"));
}

TEST_F(LoadSkinGameTest, EmptyListsAreLoggedAndTheKiteKeepsItsAuthoredValues) {
    LogCapture log;
    Match m;
    Build(m, true, std::make_shared<game::SkinCatalogue>());
    EXPECT_FLOAT_EQ(m.kite()->maxHealth, 100.0f);
    EXPECT_FLOAT_EQ(m.kite()->kecepatan.naikSpeed, m.rig.tuning.player.kecepatan.naikSpeed);
    // One message for each of the three lists: kites, strings and tails.
    EXPECT_EQ(log.Count("list is empty"), 3);
}

TEST_F(LoadSkinGameTest, WithNothingSelectedTheShippedDefaultsAreWorn) {
    auto shipped = game::SkinCatalogue::Shared(std::filesystem::path(LAYANGAN_SOURCE_DIR) / "content");
    // Created after the catalogue is fetched, so only messages from building and running the scene
    // count.
    LogCapture log;
    Match m;
    Build(m, true, shipped);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, ""));
    // Expected values come from the catalogue's own records, so retuning the content does not
    // break the test, but renaming Classic03, b04 or e04 would.
    EXPECT_EQ(m.rig.player.visuals.body->sharedMaterial()->mainTexture, shipped->FindLayangan("Classic03")->texture);
    EXPECT_FLOAT_EQ(m.rig.player.string->defaultAttact, shipped->FindBenang("b04")->sharpness);
    EXPECT_EQ(m.rig.player.visuals.normalTail[0]->GetComponent<LineRenderer>()->sharedMaterial(),
              shipped->FindEkor("e04")->material);
}

}  // namespace
}  // namespace engine::test
