/*
 * Exercises the kite draw from payment to the last card, first on a screen built by hand and then
 * in the real menu. A draw is paid, rolled and unlocked at the call itself; the meteor phase and
 * the card-by-card reveal that follow only show the result, and a further draw is refused until
 * they end. MakeGacha therefore lets a test check balance, counters and unlocks at once, and
 * FinishShow steps on to the OK button. Two separate tests cover the authored prices and weights.
 * Random seeds are fixed in the hand-built fixture, so its rolls repeat from run to run.
 */
#include "game/Skin/GachaLayangan.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Camera.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/tween/Tweens.h"
#include "game/Economy/CurrencyManager.h"
#include "game/Scenes/GachaScreen.h"
#include "game/Scenes/SkinScreens.h"
#include "game/Skin/SkinItemUI.h"
#include "game/Skin/SkinUnlockSystem.h"
#include "tests/game/Menu/MenuFixture.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

using game::GachaContent;
using game::GachaLayangan;
using game::LayanganSkin;
using game::Rarity;

// A power of two is exact in binary, so summed frame times carry no rounding and the frame counts
// below can be exact. A step of 1/120 s would drift slightly.
constexpr double kStep = 1.0 / 128.0;  // 2 s of meteor is exactly 256 frames

// Without a name the id doubles as the display name, which matters only where the catalogue is
// sorted by name.
LayanganSkin Kite(const std::string& id, Rarity rarity, const std::string& name = "") {
    LayanganSkin s;
    s.skinID = id;
    s.namaSkin = name.empty() ? id : name;
    s.kelangkaan = rarity;
    s.icon.name = id;  // the card shows which kite it holds through its icon
    return s;
}

// One kite of every rarity, named after it.
std::vector<LayanganSkin> OneOfEach() {
    return {Kite("c", Rarity::Common), Kite("r", Rarity::Rare), Kite("e", Rarity::Epic),
            Kite("l", Rarity::Legendary), Kite("m", Rarity::Mythic)};
}

// Weights that make an ordinary roll Common and a forced one Epic.
void CommonUnlessForced(GachaLayangan& g) {
    // An ordinary roll gives Epic about once in a million. A forced roll leaves out Common and
    // Rare, and of what remains only Epic has any weight.
    g.commonRate = 1.0e6f;
    g.rareRate = 0.0f;
    g.epicRate = 1.0f;
    g.legendaryRate = 0.0f;
    g.mythicRate = 0.0f;
}

// The gacha on a screen of its own, every reference set, in a scene with
// the wallet, the unlock registry and a camera.
class GachaLayanganTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = &PreferenceStore::OpenInMemory();
        // Rolls and camera shakes draw from separate generators, so both are seeded.
        Random::Seed(20270101);
        Tweens::SeedShakes(7);
    }
    void TearDown() override {
        // The world goes first, so that components are destroyed while the store is still open.
        h.reset();
        PreferenceStore::Close();
    }
    // A table case of its own: the old scene goes, a new world comes.
    void NewScene() {
        // Without this reset the new harness would be built while the old one still lives, because
        // make_unique runs before the assignment. The store is not reopened, so saved values carry
        // over from one case to the next.
        h.reset();
        h = std::make_unique<SceneHarness>();
    }

    // Builds the whole screen, then runs one frame so that the component has started: prices are
    // written and the catalogue is filled on return. The reference is valid until NewScene or
    // TearDown destroys the world.
    GachaLayangan& MakeGacha(std::vector<LayanganSkin> kites, int diamonds,
                             const std::function<void(GachaLayangan&)>& tune = {}) {
        // The balance is stored before the wallet component exists, so the wallet finds it when it
        // starts.
        store->SetInt("PlayerDiamonds", diamonds);
        h->Build([&] {
            h->Create("Wallet").AddComponent<game::CurrencyManager>();
            h->Create("Registry").AddComponent<game::SkinUnlockSystem>();
            Object& camObject = h->Create("Main Camera");
            camObject.transform().SetPosition({0, 1, -10});
            camera = &camObject.AddComponent<Camera>();
            Canvas& canvas = UiFactory::CreateCanvas(h->scene());
            RectTransform& screen =
                UiFactory::CreateRect(canvas.transform(), "Gacha", {1920, 1080});
            // Creates one stand-alone panel in its starting state; shown sets its own flag only,
            // so a part under a hidden parent stays out of sight even when it is true.
            auto part = [&](Transform& parent, const char* name, bool shown) {
                Object& o = UiFactory::CreateRect(parent, name, {1200, 600}).object();
                o.SetActive(shown);
                return &o;
            };
            gacha = &screen.object().AddComponent<GachaLayangan>();
            Transform& s = screen.transform();
            gacha->gachaMainUI = part(s, "GachaMain", true);
            gacha->primaryUI = part(s, "ButtonBack", true);
            // A child of the main panel, so the catalogue disappears together with it during a
            // draw.
            gacha->container = part(gacha->gachaMainUI->transform(), "Catalogue", true);
            gacha->notifDiamonKurang = part(s, "Notice", false);
            gacha->gachaResultPanel = part(s, "Result", false);
            // Active itself but inside the hidden result panel, so the cards become visible as
            // soon as the panel does.
            gacha->resultsContainer = part(gacha->gachaResultPanel->transform(), "Results", true);
            gacha->tombolOK = part(gacha->gachaResultPanel->transform(), "OK", false);
            gacha->btnSkipAnimasi = part(s, "SkipMeteor", false);
            gacha->btnSkipReveal = part(s, "SkipReveal", false);
            gacha->effectGacha1 = part(s, "Meteor1", false);
            gacha->effectGacha10 = part(s, "Meteor10", false);
            gacha->efekKuningLegendary = part(s, "Rays", false);
            gacha->mainCamera = camera;
            gacha->priceText1 = &UiFactory::CreateLabel(s, "Price1", "", 40);
            gacha->priceText10 = &UiFactory::CreateLabel(s, "Price10", "", 40);
            // One template serves catalogue cells and drawn cards alike, which is why KiteOf and
            // IsNew work on both.
            gacha->skinItemPrefab = game::SkinItemCellTemplate(game::SkinScreenLook{});
            gacha->gachaResultPrefab = gacha->skinItemPrefab;
            sound = &screen.object().AddComponent<AudioSource>();
            // A generated tone needs no sound file; the tests read only how often it was played.
            sound->clip = AudioClip::Tone("card", 880.0f, 0.1f);
            gacha->audioSource = sound;
            gacha->cardRevealSound = sound->clip;
            gacha->allSkins = std::move(kites);
            // Runs last, so a test can override anything set above, yet before the first frame, so
            // the component starts with the changed values.
            if (tune) tune(*gacha);
        });
        h->RunFrame(kStep);
        return *gacha;
    }

    // Objects marked for destruction can still be listed as children, so they are left out;
    // otherwise cards of an earlier draw would be counted.
    std::vector<Object*> Cards() const {
        std::vector<Object*> out;
        for (Transform* t : gacha->resultsContainer->transform().Children()) {
            if (!t->object().isBeingDestroyed()) out.push_back(&t->object());
        }
        return out;
    }
    static std::string KiteOf(const Object& card) {
        return card.GetComponent<game::SkinItemUI>()->icon->sprite.name;
    }
    // A card without the label counts as not new.
    static bool IsNew(const Object& card) {
        const Object* label = card.GetComponent<game::SkinItemUI>()->newLabel.Get();
        return label && label->activeSelf();
    }
    std::vector<std::string> CardKites() const {
        std::vector<std::string> out;
        for (Object* c : Cards()) out.push_back(KiteOf(*c));
        return out;
    }
    // Looks at the object's own flag, not at its parents, and treats an empty reference as not
    // shown.
    bool Shown(const Ref<Object>& o) const { return o.Get() && o->activeSelf(); }
    // Steps until the OK button shows: the whole meteor phase and reveal.
    void FinishShow() {
        // The limit of 4000 frames is 31.25 s. A full ten-draw needs a little over 600: 256 for
        // the meteor and nine gaps of 39 between cards.
        ASSERT_TRUE(h->RunUntil([&] { return Shown(gacha->tombolOK); }, 4000, kStep));
    }

    std::unique_ptr<SceneHarness> h = std::make_unique<SceneHarness>();
    PreferenceStore* store = nullptr;
    GachaLayangan* gacha = nullptr;
    Camera* camera = nullptr;
    AudioSource* sound = nullptr;
};

// --- Paying ---------------------------------------------------------------------

TEST_F(GachaLayanganTest, ADrawTheBalanceDoesNotCoverShowsTheNoticeAndChangesNothing) {
    struct Case {
        int diamonds;
        bool ten;
    };
    // 9 and 89 are one diamond short of the prices 10 and 90.
    const Case cases[] = {{9, false}, {89, true}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diamonds);
        NewScene();
        GachaLayangan& g = MakeGacha(OneOfEach(), c.diamonds);
        // Both calls are refused on the spot; the frames after them show that nothing is charged
        // late either.
        c.ten ? g.Perform10Gacha() : g.PerformSingleGacha();
        h->RunFrames(3, kStep);
        EXPECT_TRUE(Shown(g.notifDiamonKurang));
        EXPECT_EQ(store->GetInt("PlayerDiamonds"), c.diamonds);
        // A refused draw must not advance the pity counters, or a player could reach a forced draw
        // without paying.
        EXPECT_EQ(g.globalEpicPityCounter, 0);
        EXPECT_EQ(g.globalMythicPityCounter, 0);
        EXPECT_EQ(store->GetString("UnlockedSkins", ""), "");
        EXPECT_TRUE(Shown(g.gachaMainUI));
        EXPECT_FALSE(g.IsShowingDraw());
    }
}

TEST_F(GachaLayanganTest, ATenDrawPaysOnceAndShowsTenCards) {
    GachaLayangan& g = MakeGacha(OneOfEach(), 95);
    EXPECT_EQ(g.priceText1->text, "10");
    EXPECT_EQ(g.priceText10->text, "90");
    g.Perform10Gacha();
    // The price is taken by the call, before a frame has run: 95 - 90 = 5. The same balance after
    // the show proves that no card charges again.
    EXPECT_EQ(store->GetInt("PlayerDiamonds"), 5);
    FinishShow();
    EXPECT_EQ(Cards().size(), 10u);
    EXPECT_EQ(store->GetInt("PlayerDiamonds"), 5);
    EXPECT_FALSE(Shown(g.notifDiamonKurang));
}

TEST_F(GachaLayanganTest, ADrawThatCouldGiveNothingIsRefusedBeforePaying) {
    LogCapture log;
    // 100 diamonds would cover the draw, so the refusal comes from the empty catalogue alone. The
    // log is captured before the screen is built.
    GachaLayangan& g = MakeGacha({}, 100);
    g.Perform10Gacha();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the catalogue holds no kite"));
    EXPECT_EQ(store->GetInt("PlayerDiamonds"), 100);
    EXPECT_EQ(g.globalEpicPityCounter, 0);
    EXPECT_FALSE(g.IsShowingDraw());
}

TEST_F(GachaLayanganTest, ASecondDrawWhileOneIsShownIsRefusedAndNotPaid) {
    LogCapture log;
    GachaLayangan& g = MakeGacha(OneOfEach(), 100);
    g.PerformSingleGacha();
    h->RunFrames(10, kStep);
    // The first draw is still in its meteor phase after 10 of 256 frames.
    g.PerformSingleGacha();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "a draw is still being shown"));
    EXPECT_EQ(store->GetInt("PlayerDiamonds"), 90);
    // The counter stands at 1, so the refused call did not roll.
    EXPECT_EQ(g.globalMythicPityCounter, 1);
    FinishShow();
    // After the show has finished and been closed, a draw is accepted again and paid: 90 - 10 =
    // 80.
    g.CloseResult();
    g.PerformSingleGacha();
    EXPECT_EQ(store->GetInt("PlayerDiamonds"), 80);
}

// --- Rolls and pity -----------------------------------------------------------------

TEST_F(GachaLayanganTest, TheTenthDrawWithoutEpicIsForcedAndTheFiftiethIsMythic) {
    // 500 diamonds pay for exactly 50 single draws. The zero-length meteor keeps the loop short.
    GachaLayangan& g = MakeGacha(OneOfEach(), 500, [](GachaLayangan& x) {
        CommonUnlessForced(x);
        x.animationDuration = 0.0f;
    });
    for (int i = 1; i <= 50; ++i) {
        SCOPED_TRACE(i);
        g.PerformSingleGacha();
        FinishShow();
        g.CloseResult();
        // Draws 10, 20, 30 and 40 are forced to Epic. At 50 both counters are due and Mythic takes
        // precedence, which resets the two of them.
        const char* expected = i == 50 ? "m" : i % 10 == 0 ? "e" : "c";
        // Read after CloseResult: closing hides the panel but leaves the card in place. It is gone
        // once the next draw is shown, hence one card each time.
        EXPECT_EQ(CardKites(), std::vector<std::string>{expected});
        EXPECT_EQ(g.globalEpicPityCounter, i % 10);
    }
    EXPECT_EQ(g.globalMythicPityCounter, 0);
    EXPECT_EQ(store->GetInt("PlayerDiamonds"), 0);
}

TEST_F(GachaLayanganTest, PaidDrawsCountAcrossSingleAndTenDrawsAndAForcedRollRestartsTheCount) {
    // The balance is ample, 6 * 10 + 90 = 150 of 1000, so payment plays no part here.
    GachaLayangan& g = MakeGacha(OneOfEach(), 1000, CommonUnlessForced);
    for (int i = 0; i < 6; ++i) {
        g.PerformSingleGacha();
        FinishShow();
        g.CloseResult();
    }
    EXPECT_EQ(g.globalEpicPityCounter, 6);
    // Rolls 1 to 3 count 7 to 9; roll 4 is the 10th and is forced; 5 to 10 count again from 1.
    g.Perform10Gacha();
    FinishShow();
    const std::vector<std::string> expected{"c", "c", "c", "e", "c", "c", "c", "c", "c", "c"};
    EXPECT_EQ(CardKites(), expected);
    // The forced Epic on roll 4 sets the count to 0 and the six rolls after it bring it back to 6.
    EXPECT_EQ(g.globalEpicPityCounter, 6);
    // 6 singles and 10 rolls make 16: an Epic leaves the Mythic count running.
    EXPECT_EQ(g.globalMythicPityCounter, 16);
}

TEST_F(GachaLayanganTest, EachRarityResetsItsOwnCounters) {
    struct Case {
        const char* kite;  // "" for none
        int epic;
        int mythic;
    };
    // Epic and Legendary clear only the first counter, Mythic clears both, and Common, Rare or no
    // kite at all leave them as they are.
    const Case cases[] = {{"c", 7, 30}, {"r", 7, 30}, {"e", 0, 30},
                          {"l", 0, 30}, {"m", 0, 0},  {"", 7, 30}};
    GachaLayangan& g = MakeGacha(OneOfEach(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kite);
        // Set again for each case, since the call changes the counters in place.
        g.globalEpicPityCounter = 7;
        g.globalMythicPityCounter = 30;
        // Stays null when no id matches, which is how the case without a kite reaches the call.
        const LayanganSkin* kite = nullptr;
        for (const LayanganSkin& k : g.allSkins) {
            if (k.skinID == c.kite) kite = &k;
        }
        // The call only resets. It does not add the draw to the counters, as the Common case stays
        // at 7 and 30.
        g.EvaluatePityReset(kite);
        EXPECT_EQ(g.globalEpicPityCounter, c.epic);
        EXPECT_EQ(g.globalMythicPityCounter, c.mythic);
    }
}

TEST_F(GachaLayanganTest, RollsFollowTheWeightsOrdinaryAndForced) {
    GachaLayangan& g = MakeGacha(OneOfEach(), 0);
    // At 40000 rolls the standard error of a 60 % share is about 0.0025, so the tolerance of 0.012
    // is nearly five times that.
    constexpr int kRolls = 40000;
    auto shares = [&](bool forced) {
        std::array<double, 5> counts{};
        // The rarity is used as an array index, so this relies on Common to Mythic being numbered
        // 0 to 4.
        for (int i = 0; i < kRolls; ++i)
            counts[static_cast<size_t>(g.PerformSingleGachaLogic(forced, false)->kelangkaan)]++;
        for (double& c : counts) c /= kRolls;
        return counts;
    };
    const std::array<double, 5> ordinary = shares(false);
    const std::array<double, 5> expectOrdinary{0.60, 0.25, 0.10, 0.04, 0.01};
    const std::array<double, 5> forced = shares(true);
    // A forced roll leaves out Common and Rare and shares the rest of the weight, 10 + 4 + 1 = 15,
    // so Epic comes in 10 of 15 rolls.
    const std::array<double, 5> expectForced{0.0, 0.0, 10.0 / 15, 4.0 / 15, 1.0 / 15};
    for (size_t r = 0; r < 5; ++r) {
        SCOPED_TRACE(game::RarityName(static_cast<Rarity>(r)));
        EXPECT_NEAR(ordinary[r], expectOrdinary[r], 0.012);
        EXPECT_NEAR(forced[r], expectForced[r], 0.012);
    }
    // The bounds are inclusive from the rarest up: weights of 0 everywhere give Mythic.
    g.commonRate = g.rareRate = g.epicRate = g.legendaryRate = g.mythicRate = 0.0f;
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(g.PerformSingleGachaLogic(false, false)->kelangkaan, Rarity::Mythic);
}

TEST_F(GachaLayanganTest, AMissingRarityIsWarnedAndFallsBack) {
    struct Case {
        const char* name;
        std::vector<LayanganSkin> kites;
        float legendaryOnly;  // 1: ordinary rolls are Legendary
        bool forceEpic;
        bool forceMythic;
        const char* warned;  // the rarity the warning names
        Rarity drawn;
    };
    // The fallback goes to Common for an ordinary roll, even when an Epic kite exists. A forced
    // Mythic first tries Epic or better. Where no Common exists, whatever the catalogue holds is
    // taken, so a non-empty catalogue still yields a kite.
    const Case cases[] = {
        {"no Legendary: a Common kite",
         {Kite("c", Rarity::Common), Kite("e", Rarity::Epic)},
         1,
         false,
         false,
         "Legendary",
         Rarity::Common},
        {"no Mythic, forced: an Epic-or-better kite",
         {Kite("c", Rarity::Common), Kite("l", Rarity::Legendary)},
         0,
         false,
         true,
         "Mythic",
         Rarity::Legendary},
        {"nothing Epic or better, forced: a Common kite",
         {Kite("c", Rarity::Common), Kite("r", Rarity::Rare)},
         0,
         true,
         false,
         "tidak ditemukan",
         Rarity::Common},
        {"only Rare kites: any kite",
         {Kite("r", Rarity::Rare)},
         1,
         false,
         false,
         "Legendary",
         Rarity::Rare},
    };
    // One screen serves the whole table; only its catalogue and weights are changed between cases.
    GachaLayangan& g = MakeGacha({}, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.allSkins = c.kites;
        // Puts the entire weight on Legendary. Nothing restores the weights afterwards, so the
        // forced cases that follow the first one run with them as well.
        if (c.legendaryOnly > 0) {
            g.commonRate = g.rareRate = g.epicRate = g.mythicRate = 0.0f;
            g.legendaryRate = 100.0f;
        }
        LogCapture log;
        const LayanganSkin* kite = g.PerformSingleGachaLogic(c.forceEpic, c.forceMythic);
        ASSERT_NE(kite, nullptr);
        EXPECT_EQ(kite->kelangkaan, c.drawn);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warned));
        // The same ending is expected in each case; the case's own text above tells which rarity
        // was missing.
        EXPECT_TRUE(
            log.Contains(LogLevel::Warning, "tidak ditemukan di allSkins! Fallback aktif."));
    }
    LogCapture log;
    // Repeats the first situation with a single kite to pin down the full wording of the warning.
    g.allSkins = {Kite("c", Rarity::Common)};
    g.commonRate = g.rareRate = g.epicRate = g.mythicRate = 0.0f;
    g.legendaryRate = 100.0f;
    g.PerformSingleGachaLogic(false, false);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "Skin dengan Rarity Legendary tidak ditemukan di allSkins! Fallback aktif."));
}

TEST_F(GachaLayanganTest, WithNothingEpicOrBetterEveryDrawAfterTheNinthStaysForced) {
    GachaLayangan& g = MakeGacha({Kite("c", Rarity::Common)}, 1000);
    // The next draw counts as the 10th and is forced, but only a Common kite is there to give.
    // That does not reset the counter, so it goes on to 10 and 11 and the second draw is forced
    // too.
    g.globalEpicPityCounter = 9;
    for (int i = 0; i < 2; ++i) {
        LogCapture log;
        g.PerformSingleGacha();
        FinishShow();
        g.CloseResult();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Fallback aktif"));
        EXPECT_EQ(CardKites(), std::vector<std::string>{"c"});
    }
    EXPECT_EQ(g.globalEpicPityCounter, 11);
}

// --- New kites and unlocking --------------------------------------------------------

TEST_F(GachaLayanganTest, AnUnownedKiteDrawnTwiceIsNewOnBothCardsAndAnOwnedOneIsNot) {
    // With one kite in the catalogue all ten cards must show it. 100 diamonds pay for the ten-draw
    // and one single, 90 + 10.
    GachaLayangan& g = MakeGacha({Kite("Garuda", Rarity::Epic)}, 100);
    g.Perform10Gacha();
    // Owned from the payment on: closing the game during the show loses nothing.
    EXPECT_EQ(store->GetString("UnlockedSkins", ""), "Garuda");
    FinishShow();
    std::vector<Object*> cards = Cards();
    ASSERT_EQ(cards.size(), 10u);
    // Newness is judged by what was owned before the payment. Checking ownership while the cards
    // appear would mark none, as the kite is already unlocked by then.
    for (Object* card : cards) EXPECT_TRUE(IsNew(*card));
    g.CloseResult();

    g.PerformSingleGacha();
    FinishShow();
    cards = Cards();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_FALSE(IsNew(*cards[0]));
    EXPECT_EQ(store->GetInt("PlayerDiamonds"), 0);  // nothing is given back for a repeat
    // The stored text still holds the name once, so neither the repeats within the ten-draw nor
    // the later single added it again.
    EXPECT_EQ(store->GetString("UnlockedSkins", ""), "Garuda");
}

TEST_F(GachaLayanganTest, ClosingTheScreenDuringTheShowKeepsTheKitesAndReopensOnTheCatalogue) {
    GachaLayangan& g = MakeGacha({Kite("Merak", Rarity::Epic)}, 10);
    g.PerformSingleGacha();
    // 20 of 256 frames, so the screen is closed in the middle of the meteor phase.
    h->RunFrames(20, kStep);
    g.object().SetActive(false);
    h->RunFrames(2, kStep);
    // Reopening must not resume the show. Without a reset the catalogue and the back button would
    // stay hidden, as the draw had hidden them.
    g.object().SetActive(true);
    h->RunFrame(kStep);
    EXPECT_TRUE(Shown(g.gachaMainUI));
    EXPECT_TRUE(Shown(g.primaryUI));
    EXPECT_FALSE(Shown(g.gachaResultPanel));
    EXPECT_FALSE(Shown(g.effectGacha1));
    EXPECT_FALSE(g.IsShowingDraw());
    // The unlock was made at payment and does not depend on the show reaching its end.
    EXPECT_TRUE(game::SkinUnlockSystem::Instance()->IsSkinUnlocked("Merak"));
}

// --- The meteor phase and the reveal ------------------------------------------------------

TEST_F(GachaLayanganTest, TheMeteorPhaseLastsItsDurationThenTheCardsComeEveryPointThreeSeconds) {
    GachaLayangan& g = MakeGacha({Kite("c", Rarity::Common)}, 90);
    g.Perform10Gacha();
    EXPECT_TRUE(Shown(g.effectGacha10));
    EXPECT_FALSE(Shown(g.effectGacha1));
    EXPECT_TRUE(Shown(g.btnSkipAnimasi));
    EXPECT_FALSE(Shown(g.gachaMainUI));
    EXPECT_FALSE(Shown(g.primaryUI));
    // 255 frames are one step short of 2 s, so no card may exist yet.
    h->RunFrames(255, kStep);
    EXPECT_FALSE(Shown(g.gachaResultPanel));
    EXPECT_EQ(Cards().size(), 0u);
    h->RunFrame(kStep);  // 2 s of frame time, the draw's own frame counted
    EXPECT_TRUE(Shown(g.gachaResultPanel));
    EXPECT_FALSE(Shown(g.btnSkipAnimasi));
    EXPECT_TRUE(Shown(g.btnSkipReveal));
    // The first card comes in the same frame as the panel, without a gap before it.
    ASSERT_EQ(Cards().size(), 1u);
    EXPECT_EQ(sound->playCount(), 1u);
    EXPECT_LT(Cards()[0]->transform().localScale().x, 0.2f);  // it grows from nothing

    // 0.3 s is 39 frames of 1/128 s: the second card comes on the 39th.
    h->RunFrames(38, kStep);
    // 38 frames are 0.297 s, just under the gap of 0.3 s; 39 frames are 0.305 s.
    EXPECT_EQ(Cards().size(), 1u);
    h->RunFrame(kStep);
    EXPECT_EQ(Cards().size(), 2u);
    // The first card still grows for 0.1 s, past full size and back.
    EXPECT_GT(Cards()[0]->transform().localScale().x, 1.0f);
    // 13 frames are 0.102 s, enough for the 0.1 s of growth the first card had left.
    h->RunFrames(13, kStep);
    EXPECT_FLOAT_EQ(Cards()[0]->transform().localScale().x, 1.0f);
    FinishShow();
    EXPECT_EQ(Cards().size(), 10u);
    // One sound for each card when the reveal is not skipped.
    EXPECT_EQ(sound->playCount(), 10u);
    EXPECT_FALSE(Shown(g.btnSkipReveal));
    EXPECT_FALSE(g.IsShowingDraw());
}

TEST_F(GachaLayanganTest,
       SkippingTheMeteorShowsTheFirstCardOnTheNextFrameAndSkippingTheRevealShowsAll) {
    GachaLayangan& g = MakeGacha(OneOfEach(), 90);
    // An early skip must not be remembered either, or the draw below would jump past its meteor
    // phase; 30 frames later the result is still hidden.
    g.SkipAnimasiMeteor();  // before the phase begins: no effect
    g.Perform10Gacha();
    h->RunFrames(30, kStep);
    EXPECT_FALSE(Shown(g.gachaResultPanel));
    g.SkipAnimasiMeteor();
    h->RunFrame(kStep);
    EXPECT_TRUE(Shown(g.gachaResultPanel));
    EXPECT_EQ(Cards().size(), 1u);

    // Cards two and three arrive 39 and 78 frames after the first; the fourth would need 117.
    h->RunFrames(80, kStep);  // three cards
    ASSERT_EQ(Cards().size(), 3u);
    const uint64_t plays = sound->playCount();
    g.SkipRevealItem();
    // 40 frames cover one full gap of 39, in case the skip is noticed only when the current wait
    // ends.
    h->RunUntil([&] { return Shown(g.tombolOK); }, 40, kStep);
    const std::vector<Object*> cards = Cards();
    ASSERT_EQ(cards.size(), 10u);
    for (Object* card : cards) {
        // Cards that were still growing must be set to full size and their tweens ended, not left
        // to finish later.
        EXPECT_EQ(card->transform().localScale(), Vec3(1.0f));
        EXPECT_FALSE(Tweens::IsTweening(card));
    }
    // The seven remaining cards share a single sound.
    EXPECT_EQ(sound->playCount(), plays + 1);
    EXPECT_FALSE(Shown(g.btnSkipReveal));
}

TEST_F(GachaLayanganTest, ARareDrawTurnsTheCameraAndEveryDrawEndsWithAJoltThatComesBackToRest) {
    struct Case {
        Rarity rarity;
        bool rays;
    };
    // Rays and the camera turn belong to Legendary and Mythic; Epic, though it also resets a
    // counter, gets neither.
    const Case cases[] = {{Rarity::Common, false},
                          {Rarity::Epic, false},
                          {Rarity::Legendary, true},
                          {Rarity::Mythic, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(game::RarityName(c.rarity));
        NewScene();
        GachaLayangan& g = MakeGacha({Kite("k", c.rarity)}, 10);
        Object& cam = camera->object();
        // Taken before the draw, as the reference for the position the camera must return to.
        const Vec3 restPosition = cam.transform().localPosition();
        g.PerformSingleGacha();
        // 64 frames are 0.5 s, well inside the meteor phase, so a tween on the camera can only be
        // the turn.
        h->RunFrames(64, kStep);
        EXPECT_EQ(Shown(g.efekKuningLegendary), c.rays);
        EXPECT_EQ(Tweens::IsTweening(&cam), c.rays);
        // A skip cuts the turn short; the camera goes back to rest before the jolt.
        g.SkipAnimasiMeteor();
        h->RunFrame(kStep);
        // Now the tween is the jolt, which comes for each rarity in the table.
        EXPECT_TRUE(Tweens::IsTweening(&cam));
        // Longer than the jolt lasts, so the camera has to be still and back in place.
        h->RunSeconds(0.6, kStep);
        EXPECT_FALSE(Tweens::IsTweening(&cam));
        EXPECT_NEAR(glm::length(cam.transform().localPosition() - restPosition), 0.0f, 1e-4f);
        // The camera started without rotation, and Quat(1, 0, 0, 0) is the identity. A quaternion
        // and its negative describe the same rotation, so the absolute value of the dot product is
        // compared.
        EXPECT_NEAR(std::abs(glm::dot(cam.transform().localRotation(), Quat(1, 0, 0, 0))), 1.0f,
                    1e-5f);
    }
}

TEST_F(GachaLayanganTest, AZeroLengthMeteorShowsTheFirstCardOnTheDrawsOwnFrame) {
    GachaLayangan& g =
        MakeGacha(OneOfEach(), 10, [](GachaLayangan& x) { x.animationDuration = 0.0f; });
    g.PerformSingleGacha();
    // No frame is run after the call, so the panel and the first card must come from the call
    // itself, and the skip button must not be left showing.
    EXPECT_TRUE(Shown(g.gachaResultPanel));
    EXPECT_EQ(Cards().size(), 1u);
    EXPECT_FALSE(Shown(g.btnSkipAnimasi));
}

// --- The catalogue --------------------------------------------------------------------

TEST_F(GachaLayanganTest, TheCatalogueListsEveryKiteInTheChosenOrder) {
    struct Case {
        bool sortByRarity;
        bool descendingOrder;
        std::vector<std::string> expected;
    };
    // Kites of equal rarity go by name in ascending order whichever way the rarities run: Garuda
    // before Merak, Api before Zebra. Without sorting the authored order stays and descendingOrder
    // has no effect.
    const Case cases[] = {
        {true, true, {"m", "e1", "e2", "c2", "c1"}},
        {true, false, {"c2", "c1", "e1", "e2", "m"}},
        {false, true, {"c1", "e2", "m", "c2", "e1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sortByRarity << c.descendingOrder);
        NewScene();
        // The authored order matches neither sorted result, so a sort that did nothing would be
        // noticed.
        const std::vector<LayanganSkin> kites{
            Kite("c1", Rarity::Common, "Zebra"), Kite("e2", Rarity::Epic, "Merak"),
            Kite("m", Rarity::Mythic, "Surya"), Kite("c2", Rarity::Common, "Api"),
            Kite("e1", Rarity::Epic, "Garuda")};
        GachaLayangan& g = MakeGacha(kites, 0, [&](GachaLayangan& x) {
            x.sortByRarity = c.sortByRarity;
            x.descendingOrder = c.descendingOrder;
        });
        std::vector<std::string> order;
        for (Transform* t : g.container->transform().Children())
            order.push_back(KiteOf(t->object()));
        EXPECT_EQ(order, c.expected);
        // NEW belongs to drawn cards; the catalogue does not use it even for kites the player does
        // not own.
        for (Transform* t : g.container->transform().Children()) EXPECT_FALSE(IsNew(t->object()));
    }
}

// --- The authored values -------------------------------------------------------------

TEST(GachaContentTest, TheShippedFileLoadsCleanly) {
    LogCapture log;
    const GachaContent c =
        GachaContent::Load(std::filesystem::path(LAYANGAN_SOURCE_DIR) / "content");
    // The first log line is read only when the check fails, and then there is one, so front() is
    // not called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    EXPECT_EQ(c.crystalPrice1, 10);
    EXPECT_EQ(c.crystalPrice10, 90);
    // With a sum of 100 the weights can be read as percentages.
    EXPECT_FLOAT_EQ(c.commonRate + c.rareRate + c.epicRate + c.legendaryRate + c.mythicRate,
                    100.0f);
    EXPECT_FLOAT_EQ(c.mythicRate, 1.0f);
    EXPECT_FLOAT_EQ(c.animationDuration, 2.0f);
}

TEST(GachaContentTest, BadValuesAreLoggedAndTheBuiltInOnesKept) {
    struct Case {
        const char* text;
        const char* logged;
        int price1;
        int price10;
        float common;
        float mythic;
    };
    const char* goodRates =
        R"("rates": {"Common": 50, "Rare": 30, "Epic": 12, "Legendary": 6, "Mythic": 2})";
    // Named strings, because the table keeps pointers from c_str() and these must stay valid until
    // the loop is done.
    const std::string good =
        std::string("{\"crystalPrice1\": 15, \"crystalPrice10\": 120, ") + goodRates + "}";
    const std::string negative =
        std::string("{\"crystalPrice1\": -5, \"crystalPrice10\": 120, ") + goodRates + "}";
    const std::string fraction =
        std::string("{\"crystalPrice1\": 15, \"crystalPrice10\": 9.5, ") + goodRates + "}";
    // A bad price is replaced alone: -5 gives 10 while the other price and the weights are kept.
    // Weights are replaced as a set: one bad or missing entry brings back Common 60 and Mythic 1,
    // and the prices stay. An unknown field is logged but changes nothing else. Text that is not
    // JSON leaves only built-in values.
    const Case cases[] = {
        {good.c_str(), "", 15, 120, 50, 2},
        {negative.c_str(), "\"crystalPrice1\" must be", 10, 120, 50, 2},
        {fraction.c_str(), "\"crystalPrice10\" must be", 15, 90, 50, 2},
        {R"({"crystalPrice1": 15, "crystalPrice10": 120, "rates": {"Common": 50, "Rare": 30, "Epic": 12, "Legendary": 6}})",
         "the weight of Mythic", 15, 120, 60, 1},
        {R"({"crystalPrice1": 15, "crystalPrice10": 120, "rates": {"Common": 500, "Rare": 30, "Epic": 12, "Legendary": 6, "Mythic": 2}})",
         "the weight of Common", 15, 120, 60, 1},
        {R"({"crystalPrice1": 15, "crystalPrice10": 120, "rates": {"Common": 5, "Rare": 3, "Epic": 0, "Legendary": 0, "Mythic": 0}})",
         "the pity draws need", 15, 120, 60, 1},
        {R"({"crystalPrice1": 15, "crystalPrice10": 120, "rates": {"Common": 0, "Rare": 0, "Epic": 0, "Legendary": 0, "Mythic": 0}})",
         "every weight is 0", 15, 120, 60, 1},
        {R"({"crystalPrice1": 15, "crystalPrice10": 120, "rates": [60, 25, 10, 4, 1]})",
         "\"rates\" must be", 15, 120, 60, 1},
        {R"({"crystalPrice1": 15, "crystalPrice10": 120, "rates": {"Common": 50, "Rare": 30, "Epic": 12, "Legendary": 6, "Mythic": 2}, "pity": 3})",
         "unknown field \"pity\"", 15, 120, 50, 2},
        {"{\"crystalPrice1\": 15,", "not a JSON object", 10, 90, 60, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LogCapture log;
        const GachaContent g = GachaContent::Parse(c.text, "gacha.json");
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
        EXPECT_EQ(g.crystalPrice1, c.price1);
        EXPECT_EQ(g.crystalPrice10, c.price10);
        EXPECT_FLOAT_EQ(g.commonRate, c.common);
        EXPECT_FLOAT_EQ(g.mythicRate, c.mythic);
    }
}

// --- In the main menu ----------------------------------------------------------------------

class GachaScreenTest : public MenuFixture {};

TEST_F(GachaScreenTest, TheMenuOpensTheGachaAndADrawGoesFromTheButtonBackToTheCatalogue) {
    // 25 diamonds allow one single draw and then, with 15 left, fail to cover a ten-draw.
    PreferenceStore::Instance().SetInt("PlayerDiamonds", 25);
    LoadMenu();
    Click("ButtonGacha");
    Frame();  // the screen starts before its first frame and builds its catalogue then
    Object& screen = Panel("Gacha");
    ASSERT_TRUE(screen.activeInHierarchy());
    GachaLayangan* g = screen.GetComponent<GachaLayangan>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->container->transform().Children().size(), g->allSkins.size());
    EXPECT_GT(g->allSkins.size(), 0u);
    EXPECT_EQ(g->diamondText->text, "25");

    Click(screen, "GachaMain/ButtonDraw1");
    // The stored balance and the label on the screen both change with the click, before the show
    // is over.
    EXPECT_EQ(PreferenceStore::Instance().GetInt("PlayerDiamonds"), 15);
    EXPECT_EQ(g->diamondText->text, "15");
    EXPECT_FALSE(
        screen.transform().Find("ButtonBack")->object().activeSelf());  // no way out mid-draw
    Object* skip = Find("ButtonSkipAnimasi");
    ASSERT_NE(skip, nullptr);
    Click(*skip);
    // Half a second is enough for the single card to finish and the OK button to appear.
    Frame(60);
    Object* ok = Find("ButtonOK");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(ok->activeInHierarchy());

    // The card holds a kite of the catalogue, owned now; only a kite not
    // owned before the draw is NEW.
    const std::vector<Transform*> cards = g->resultsContainer->transform().Children();
    ASSERT_EQ(cards.size(), 1u);
    const game::SkinItemUI* card = cards[0]->object().GetComponent<game::SkinItemUI>();
    ASSERT_NE(card, nullptr);
    const LayanganSkin* drawn = nullptr;
    // Which kite comes is left to chance, so it is found again through the icon on the card.
    for (const LayanganSkin& k : g->allSkins) {
        if (k.icon.name == card->icon->sprite.name) drawn = &k;
    }
    ASSERT_NE(drawn, nullptr) << card->icon->sprite.name;
    EXPECT_TRUE(game::SkinUnlockSystem::Instance()->IsSkinUnlocked(drawn->skinID));
    EXPECT_NE(PreferenceStore::Instance().GetString("UnlockedSkins", "").find(drawn->skinID),
              std::string::npos);
    EXPECT_EQ(card->newLabel->activeSelf(),
              drawn->skinID != "Classic03");  // the one kite owned from the start

    Click(*ok);
    EXPECT_TRUE(g->gachaMainUI->activeInHierarchy());
    // The way out, hidden during the draw, has to return with the catalogue.
    EXPECT_TRUE(screen.transform().Find("ButtonBack")->object().activeSelf());
    EXPECT_FALSE(g->gachaResultPanel->activeInHierarchy());

    // 15 diamonds do not pay for ten draws.
    Click(screen, "GachaMain/ButtonDraw10");
    ASSERT_TRUE(g->notifDiamonKurang->activeInHierarchy());
    // The refusal took nothing, and its notice has to be closed before the screen can be left.
    EXPECT_EQ(PreferenceStore::Instance().GetInt("PlayerDiamonds"), 15);
    Click(screen, "NotifDiamonKurang/Box/ButtonClose");
    EXPECT_FALSE(g->notifDiamonKurang->activeInHierarchy());
    Click(screen, "ButtonBack");
    EXPECT_FALSE(screen.activeInHierarchy());
    EXPECT_TRUE(Panel("MainMenu").activeInHierarchy());
    // The main panel's wallet shows what the draw cost.
    EXPECT_EQ(Panel("MainMenu")
                  .transform()
                  .Find("WalletBadge/DiamondText")
                  ->object()
                  .GetComponent<Label>()
                  ->text,
              "15");
}

// The cards a draw brings stand centred: one alone in the middle, ten in two rows of five.
TEST_F(GachaScreenTest, DrawnCardsStandCentredOnTheResultPanel) {
    struct Case {
        const char* button;
        size_t cards;
        int columns;
    };
    const Case cases[] = {{"ButtonDraw1", 1, 1}, {"ButtonDraw10", 10, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The balance is filled up for each case, so the ten-draw is covered whatever the case
        // before it spent.
        PreferenceStore::Instance().SetInt("PlayerDiamonds", 1000);
        LoadMenu();
        Click("ButtonGacha");
        Frame();
        GachaLayangan* g = Panel("Gacha").GetComponent<GachaLayangan>();
        ASSERT_NE(g, nullptr);
        Click(Panel("Gacha"), (std::string("GachaMain/") + c.button).c_str());
        Object* results = g->resultsContainer.Get();
        Object* ok = g->tombolOK.Get();
        ASSERT_NE(results, nullptr);
        ASSERT_NE(ok, nullptr);
        // Allows up to 7200 frames, 60 s at 1/120 s a frame, as neither the meteor nor the reveal
        // is skipped here.
        ASSERT_TRUE(h.RunUntil([&] { return ok->activeInHierarchy(); }, 60 * 120));
        Frame(120);  // the last card has grown to its size
        ASSERT_EQ(results->transform().Children().size(), c.cards);
        const UiRect panel = g->gachaResultPanel->GetComponent<RectTransform>()->ScreenRect();
        // Start beyond any real position, so the first card sets both edges.
        float left = 1e9f, right = -1e9f;
        int firstRow = 0;
        const float firstY = results->transform().Children()[0]->object().GetComponent<RectTransform>()->ScreenRect().center().y;
        for (Transform* card : results->transform().Children()) {
            const UiRect r = card->object().GetComponent<RectTransform>()->ScreenRect();
            left = std::min(left, r.min.x);
            right = std::max(right, r.max().x);
            // Cards whose centres differ by less than one unit in height count as one row, so ten
            // cards in two rows give 5.
            if (std::fabs(r.center().y - firstY) < 1.0f) ++firstRow;
        }
        // Compares the middle of the whole group with the middle of the panel, so uneven margins
        // are found but the spacing between cards is not judged.
        EXPECT_NEAR((left + right) / 2, panel.center().x, 2.0f);
        EXPECT_EQ(firstRow, c.columns);
        Click(*ok);
    }
}

}  // namespace
}  // namespace engine::test
