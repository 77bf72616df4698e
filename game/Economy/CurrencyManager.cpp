/*
 * Adds and spends by reading a balance from the preference store, testing the amount, then writing
 * and saving the result. Coins and diamonds share the same two helpers and differ only in the key.
 * The static add needs no wallet object and so leaves the labels alone; the wallet's own methods
 * refresh them after a successful change.
 */
#include "game/Economy/CurrencyManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/store/PreferenceStore.h"

namespace game {

namespace {
engine::PreferenceStore& Store() { return engine::PreferenceStore::Instance(); }
}  // namespace

void CurrencyManager::OnCreate() {
    // The wallet already alive wins. The newcomer returns with registered still false, so its
    // OnStart leaves the labels untouched.
    if (CurrencyManager* live = Instance.Get(); live && live != this) {
        engine::Destroy(&object());
        return;
    }
    Instance = this;
    registered = true;
}

void CurrencyManager::OnStart() {
    if (registered) UpdateUI();
}

int CurrencyManager::GetCoins() const { return Store().GetInt(COIN_KEY, 0); }
int CurrencyManager::GetDiamonds() const { return Store().GetInt(DIAMOND_KEY, 0); }

bool CurrencyManager::AddToStoredBalance(const char* key, int amount) {
    if (amount < 0) {
        engine::Log::Error("{}: refused to add a negative amount ({})", key, amount);
        return false;
    }
    engine::PreferenceStore& store = Store();
    // A balance never wraps round: it stops at the largest storable value.
    long long sum = static_cast<long long>(store.GetInt(key, 0)) + amount;
    // The sum is formed in 64 bits so it can be clamped before narrowing: 2147483600 plus 50 is
    // stored as 2147483647.
    sum = std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    store.SetInt(key, static_cast<int>(sum));
    store.Save();
    return true;
}

void CurrencyManager::AddCoins(int amount) {
    if (AddToStoredBalance(COIN_KEY, amount)) UpdateUI();
}

void CurrencyManager::AddDiamonds(int amount) {
    if (AddToStoredBalance(DIAMOND_KEY, amount)) UpdateUI();
}

bool CurrencyManager::TrySpend(const char* key, int amount) {
    if (amount < 0) {
        // Spending a negative amount would pay out.
        engine::Log::Error("{}: refused to spend a negative amount ({})", key, amount);
        return false;
    }
    engine::PreferenceStore& store = Store();
    int balance = store.GetInt(key, 0);
    // Spending the exact balance is allowed: 50 out of 50 leaves 0. As the amount is neither
    // negative nor above the balance, the subtraction cannot overflow or go below zero.
    if (balance < amount) return false;
    store.SetInt(key, balance - amount);
    store.Save();
    UpdateUI();
    return true;
}

bool CurrencyManager::TrySpendCoins(int amount) { return TrySpend(COIN_KEY, amount); }
bool CurrencyManager::TrySpendDiamonds(int amount) { return TrySpend(DIAMOND_KEY, amount); }

void CurrencyManager::UpdateUI() {
    if (engine::Label* coins = coinText.Get()) coins->text = engine::FormatNumber(GetCoins(), "N0");
    if (engine::Label* diamonds = diamondText.Get()) {
        diamonds->text = engine::FormatNumber(GetDiamonds(), "N0");
    }
}

}  // namespace game
