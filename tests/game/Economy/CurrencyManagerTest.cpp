/*
 * Tests the coin and diamond wallet, whose balances are kept in PreferenceStore and copied to two
 * optional labels. Each test gets an empty in-memory store, sets balances in it if needed, builds
 * a wallet in a scene and compares its answers with the store and the labels. The last two tests
 * cover the shared Instance, which belongs to the first wallet for as long as that wallet's object
 * lives.
 */
#include "game/Economy/CurrencyManager.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

using game::CurrencyManager;

class CurrencyManagerTest : public ::testing::Test {
protected:
    void SetUp() override { store = &PreferenceStore::OpenInMemory(); }

    // Passing false leaves both label references unset, for tests that need no display. The frame
    // at the end lets the wallet start, so its labels are filled before the test looks at them.
    CurrencyManager& MakeWallet(bool labels = true) {
        CurrencyManager* made = nullptr;
        h.Build([&] {
            Object& o = h.Create("Wallet");
            made = &o.AddComponent<CurrencyManager>();
            if (labels) {
                coins = &h.Create("Coins").AddComponent<Label>();
                diamonds = &h.Create("Diamonds").AddComponent<Label>();
                made->coinText = coins;
                made->diamondText = diamonds;
            }
        });
        h.RunFrame();
        return *made;
    }

    PreferenceStore* store = nullptr;
    SceneHarness h;
    Label* coins = nullptr;
    Label* diamonds = nullptr;
};

TEST_F(CurrencyManagerTest, FirstLaunchReadsZeroAndTheLabelsShowZero) {
    CurrencyManager& wallet = MakeWallet();
    EXPECT_EQ(wallet.GetCoins(), 0);
    EXPECT_EQ(wallet.GetDiamonds(), 0);
    EXPECT_EQ(coins->text, "0");
    EXPECT_EQ(diamonds->text, "0");
    // Reading a missing balance gives 0 without writing the key; the first add creates it.
    EXPECT_FALSE(store->HasKey("PlayerCoins"));
    wallet.AddCoins(1234567);
    EXPECT_EQ(store->GetInt("PlayerCoins"), 1234567);
    EXPECT_EQ(coins->text, "1,234,567");
}

TEST_F(CurrencyManagerTest, ASpendOfTheWholeBalanceSucceedsAndLeavesZero) {
    store->SetInt("PlayerDiamonds", 80);
    CurrencyManager& wallet = MakeWallet();
    // One more than the balance is refused and takes nothing, while the exact balance goes
    // through.
    EXPECT_FALSE(wallet.TrySpendDiamonds(81));
    EXPECT_EQ(wallet.GetDiamonds(), 80);
    EXPECT_TRUE(wallet.TrySpendDiamonds(80));
    EXPECT_EQ(wallet.GetDiamonds(), 0);
    EXPECT_EQ(diamonds->text, "0");
}

TEST_F(CurrencyManagerTest, ASpendOfZeroAlwaysSucceedsAndRefreshesTheLabels) {
    CurrencyManager& wallet = MakeWallet();
    // Written behind the wallet's back, so the label is out of date until the zero spend refreshes
    // it.
    store->SetInt("PlayerCoins", 40);  // changed elsewhere, not yet shown
    EXPECT_EQ(coins->text, "0");
    EXPECT_TRUE(wallet.TrySpendCoins(0));
    EXPECT_EQ(wallet.GetCoins(), 40);
    EXPECT_EQ(coins->text, "40");
}

TEST_F(CurrencyManagerTest, AddingStopsAtTheLargestBalanceInsteadOfWrapping) {
    struct Case {
        int stored;
        int amount;
        int expected;
    };
    // INT_MAX - 5 plus 10 would overflow an int, so the balance stops at INT_MAX. The last row
    // shows that ordinary sums are left alone. The function is static and needs no wallet in the
    // scene.
    for (Case c : {Case{INT_MAX - 5, 10, INT_MAX}, Case{INT_MAX, INT_MAX, INT_MAX}, Case{10, 5, 15}}) {
        SCOPED_TRACE(testing::Message() << c.stored << " + " << c.amount);
        store->SetInt("PlayerCoins", c.stored);
        EXPECT_TRUE(CurrencyManager::AddToStoredBalance(CurrencyManager::COIN_KEY, c.amount));
        EXPECT_EQ(store->GetInt("PlayerCoins"), c.expected);
    }
}

TEST_F(CurrencyManagerTest, ANegativeAmountIsRefusedAndNeverPaysOut) {
    store->SetInt("PlayerCoins", 100);
    store->SetInt("PlayerDiamonds", 100);
    CurrencyManager& wallet = MakeWallet();
    LogCapture log;
    wallet.AddCoins(-50);
    EXPECT_FALSE(wallet.TrySpendCoins(-50));
    // INT_MIN has no positive counterpart in an int, so the amount must be refused before anything
    // negates or subtracts it.
    EXPECT_FALSE(wallet.TrySpendDiamonds(INT_MIN));
    wallet.AddDiamonds(-1);
    EXPECT_EQ(wallet.GetCoins(), 100);
    EXPECT_EQ(wallet.GetDiamonds(), 100);
    // One message for each of the four refused calls, spends and adds alike.
    EXPECT_EQ(log.Count("negative amount"), 4);
}

TEST_F(CurrencyManagerTest, WithoutLabelsEveryOperationStillWorks) {
    CurrencyManager& wallet = MakeWallet(false);
    wallet.AddDiamonds(7);
    EXPECT_TRUE(wallet.TrySpendDiamonds(2));
    wallet.UpdateUI();
    EXPECT_EQ(wallet.GetDiamonds(), 5);
}

TEST_F(CurrencyManagerTest, ASecondWalletRemovesItselfAndTheFirstStaysInstance) {
    CurrencyManager& first = MakeWallet(false);
    Object* second = nullptr;
    h.Build([&] {
        second = &h.Create("Wallet2");
        second->AddComponent<CurrencyManager>();
    });
    // Taken while the object is still alive: the Ref reads as empty once the object is destroyed,
    // where the plain pointer would dangle.
    Ref<Object> secondRef = second;
    h.RunFrame();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(CurrencyManager::Instance.Get(), &first);
}

TEST_F(CurrencyManagerTest, InstanceReadsAbsentOnceItsObjectIsGoneAndTheNextWalletRegisters) {
    CurrencyManager& first = MakeWallet(false);
    Destroy(&first.object());
    // The object is gone once this frame has run, so first must not be used after it. Instance
    // then reads null, which leaves room for the next wallet to register.
    h.RunFrame();
    EXPECT_EQ(CurrencyManager::Instance.Get(), nullptr);
    CurrencyManager& next = MakeWallet(false);
    EXPECT_EQ(CurrencyManager::Instance.Get(), &next);
}

}  // namespace
}  // namespace engine::test
