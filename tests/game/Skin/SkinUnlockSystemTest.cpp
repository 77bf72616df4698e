/*
 * Checks skin ownership and skin selection against an in-memory preference store, judging results
 * by the saved "UnlockedSkins" string, the registry's ID set and captured log lines. Most
 * ownership tests share one path: the fixture opens the store, MakeRegistry builds a scene with
 * default items and runs a frame, and the test then acts on the returned registry. That reference
 * is useful only while the harness and the registry's object live. The selection tests at the end
 * use no scene or registry and open a store themselves.
 */
#include "game/Skin/SkinUnlockSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/Skin/SkinManager.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

using game::SkinUnlockSystem;

// A screen that asks the registry what is owned when it starts, as the shop
// and the equipment screen do.
class OwnershipProbe : public Component {
public:
    std::string id;
    bool sawOwned = false;
    bool sawRegistry = false;

private:
    // Records what it saw instead of asserting, so a test can tell a missing registry from an ID
    // that is not owned.
    void OnStart() override {
        SkinUnlockSystem* registry = SkinUnlockSystem::Instance();
        sawRegistry = registry != nullptr;
        sawOwned = registry && registry->IsSkinUnlocked(id);
    }
};

class SkinUnlockSystemTest : public ::testing::Test {
protected:
    void SetUp() override { store = &PreferenceStore::OpenInMemory(); }

    // A registry with the shipped starter items as defaults, in a fresh scene.
    SkinUnlockSystem& MakeRegistry(SceneHarness& harness) {
        SkinUnlockSystem* made = nullptr;
        // The defaults are filled in inside the build callback, so they are in place before the
        // frame below runs.
        harness.Build([&] {
            made = &harness.Create("Registry").AddComponent<SkinUnlockSystem>();
            made->defaultLayanganIDs = {"Classic03"};
            made->defaultBenangIDs = {"b04"};
            made->defaultEkorIDs = {"e04"};
        });
        harness.RunFrame();
        return *made;
    }

    PreferenceStore* store = nullptr;
};

TEST_F(SkinUnlockSystemTest, TheStoredListLoadsOnlyItsNonEmptyPieces) {
    struct Case {
        const char* stored;
        std::set<std::string> expected;
    };
    // Splitting ",Classic01,,b02," at the commas gives five pieces, three of them empty, so two
    // IDs remain. "e01,e01" collapses to one entry because the IDs are held in a set.
    const Case cases[] = {
        {",Classic01,,b02,", {"Classic01", "b02"}},
        {"", {}},
        {",,,", {}},
        {"e01,e01", {"e01"}},
        {" e01", {" e01"}},  // nothing is trimmed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        store->SetString("UnlockedSkins", c.stored);
        SceneHarness h;
        SkinUnlockSystem* registry = nullptr;
        // No frame runs here: the list must already be loaded when Build returns. The default
        // lists stay empty, so the set holds exactly what was stored.
        h.Build([&] { registry = &h.Create("Registry").AddComponent<SkinUnlockSystem>(); });
        EXPECT_EQ(registry->unlockedSkinIDs, c.expected);
    }
}

TEST_F(SkinUnlockSystemTest, FirstLaunchSavesTheDefaultsOnceAndLaterStartsSaveNothing) {
    {
        // The capture has to exist before the registry is built, or the message logged during
        // startup would be missed.
        LogCapture log;
        SceneHarness h;
        SkinUnlockSystem& registry = MakeRegistry(h);
        EXPECT_EQ(log.Count("Default skins, threads, and tails unlocked!"), 1);
        EXPECT_TRUE(registry.IsSkinUnlocked("b04"));
    }
    // The first scene has ended, so only the store carries ownership over to the second registry.
    EXPECT_EQ(store->GetString("UnlockedSkins"), "Classic03,b04,e04");
    LogCapture log;
    SceneHarness again;
    SkinUnlockSystem& registry = MakeRegistry(again);
    EXPECT_EQ(log.Count("Default skins"), 0);
    // A default added to the authored list later is owned at the next start.
    registry.defaultEkorIDs.push_back("e09");
    // This registry has already started, so the check is called by hand; only "e09" is new, which
    // gives one log line and one more saved ID.
    registry.CheckDefaultUnlocks();
    EXPECT_EQ(log.Count("Default skins"), 1);
    EXPECT_EQ(store->GetString("UnlockedSkins"), "Classic03,b04,e04,e09");
}

TEST_F(SkinUnlockSystemTest, AScreenStartingBeforeTheRegistryAlreadySeesTheDefaultsOwned) {
    SceneHarness h;
    OwnershipProbe* probe = nullptr;
    h.Build([&] {
        // Creation order matters: the probe must come before the registry for this test to prove
        // anything.
        probe = &h.Create("Shop").AddComponent<OwnershipProbe>();  // starts first
        probe->id = "Classic03";
        auto& registry = h.Create("Registry").AddComponent<SkinUnlockSystem>();
        registry.defaultLayanganIDs = {"Classic03"};
    });
    h.RunFrame();
    EXPECT_TRUE(probe->sawRegistry);
    EXPECT_TRUE(probe->sawOwned);
}

TEST_F(SkinUnlockSystemTest, UnlockingAnOwnedIdWritesAndLogsNothing) {
    SceneHarness h;
    SkinUnlockSystem& registry = MakeRegistry(h);
    LogCapture log;
    registry.UnlockSkin("Garuda");
    EXPECT_TRUE(log.Contains("Item unlocked: Garuda"));
    // Overwrites the saved list behind the registry's back. A save would replace "marker" with the
    // joined IDs, so its survival shows that nothing was written.
    store->SetString("UnlockedSkins", "marker");
    log.Clear();
    registry.UnlockSkin("Garuda");
    EXPECT_EQ(store->GetString("UnlockedSkins"), "marker");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SkinUnlockSystemTest, UnlockingSeveralAddsEachNewIdOnce) {
    SceneHarness h;
    SkinUnlockSystem& registry = MakeRegistry(h);
    LogCapture log;
    registry.UnlockMultipleSkins({"Merak", "b04", "Merak"});
    // Three defaults plus "Merak"; the owned "b04" and the repeated "Merak" add nothing. The saved
    // order is the set's byte order, with capitals before lower case.
    EXPECT_EQ(registry.unlockedSkinIDs.size(), 4u);
    EXPECT_EQ(store->GetString("UnlockedSkins"), "Classic03,Merak,b04,e04");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SkinUnlockSystemTest, IdsDifferingOnlyInCaseAreDifferentItems) {
    SceneHarness h;
    SkinUnlockSystem& registry = MakeRegistry(h);
    EXPECT_TRUE(registry.IsSkinUnlocked("Classic03"));
    EXPECT_FALSE(registry.IsSkinUnlocked("classic03"));
    EXPECT_FALSE(registry.IsSkinUnlocked("never-stored"));
}

TEST_F(SkinUnlockSystemTest, IdsThatCannotBeStoredAreRejectedWithALogLine) {
    SceneHarness h;
    SkinUnlockSystem& registry = MakeRegistry(h);
    const std::string before = store->GetString("UnlockedSkins");
    // A comma separates IDs in the saved list, so "a,b" would load back as two items, and an empty
    // ID would be dropped on loading.
    for (const char* id : {"", "a,b", ","}) {
        SCOPED_TRACE(id);
        LogCapture log;
        registry.UnlockSkin(id);
        registry.UnlockMultipleSkins({id});
        // One line from each of the two unlock calls; the capture is new on each pass.
        EXPECT_EQ(log.Count("cannot be owned"), 2);
        EXPECT_FALSE(registry.IsSkinUnlocked(id));
    }
    EXPECT_EQ(store->GetString("UnlockedSkins"), before);
}

TEST_F(SkinUnlockSystemTest, ResetKeepsOnlyTheDefaults) {
    SceneHarness h;
    SkinUnlockSystem& registry = MakeRegistry(h);
    registry.UnlockSkin("Api");
    LogCapture log;
    registry.ResetAllUnlocks();
    EXPECT_FALSE(registry.IsSkinUnlocked("Api"));
    EXPECT_EQ(store->GetString("UnlockedSkins"), "Classic03,b04,e04");
    EXPECT_TRUE(log.Contains("All unlocks reset to default!"));
}

TEST_F(SkinUnlockSystemTest, ASecondRegistryRemovesItselfWithoutLoadingOrSaving) {
    SceneHarness h;
    SkinUnlockSystem& first = MakeRegistry(h);
    // Makes the store differ from what the first registry holds. A load by the second would put
    // "Classic03" in its set, and a save of its default would bring in "Api".
    store->SetString("UnlockedSkins", "Classic03");
    SkinUnlockSystem* second = nullptr;
    Ref<Object> secondObject;
    h.Build([&] {
        Object& o = h.Create("Registry2");
        second = &o.AddComponent<SkinUnlockSystem>();
        second->defaultLayanganIDs = {"Api"};
        secondObject = &o;
    });
    // Must be read before the frame runs, because the second object is gone afterwards. From then
    // on only the Ref may be tested, not the raw pointer.
    EXPECT_TRUE(second->unlockedSkinIDs.empty());
    h.RunFrame();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(SkinUnlockSystem::Instance(), &first);
    EXPECT_EQ(store->GetString("UnlockedSkins"), "Classic03");
}

TEST_F(SkinUnlockSystemTest, InstanceReadsAbsentOnceItsObjectIsGone) {
    SceneHarness h;
    SkinUnlockSystem& registry = MakeRegistry(h);
    Destroy(&registry.object());
    // The removal is expected to have taken effect once this frame has run, so the registry
    // reference must not be used after it.
    h.RunFrame();
    EXPECT_EQ(SkinUnlockSystem::Instance(), nullptr);
}

TEST(SkinManagerTest, WithNothingStoredTheDefaultsAreSelected) {
    PreferenceStore::OpenInMemory();
    EXPECT_EQ(game::SkinManager::GetCurrentSkinID(), "Classic03");
    EXPECT_EQ(game::SkinManager::GetCurrentBenangID(), "b04");
    EXPECT_EQ(game::SkinManager::GetCurrentEkorID(), "e04");
}

// Selection does not consult ownership: no registry exists here, yet each ID is stored and read
// back unchanged.
TEST(SkinManagerTest, ApplyStoresTheIdAsGivenOwnedOrNot) {
    PreferenceStore& store = PreferenceStore::OpenInMemory();
    game::SkinManager::ApplySkin("NotOwned");
    game::SkinManager::ApplyBenang("b08");
    game::SkinManager::ApplyEkor("e09");
    EXPECT_EQ(store.GetString("SelectedSkin"), "NotOwned");
    EXPECT_EQ(game::SkinManager::GetCurrentBenangID(), "b08");
    EXPECT_EQ(game::SkinManager::GetCurrentEkorID(), "e09");
}

}  // namespace
}  // namespace engine::test
