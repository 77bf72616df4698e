#pragma once
// The wallet of the main menu: coins and diamonds, kept only in the
// preference store ("PlayerCoins", "PlayerDiamonds"). Every read goes to the
// store and every change is written and saved at once; two optional labels
// show the balances. One per scene: a second wallet removes its own object
// when it is created. Creation and start callbacks. Amounts are never
// negative (refused and logged) and a balance stops at the largest 32-bit
// value instead of wrapping round.
#include "engine/core/Component.h"
#include "engine/ui/Label.h"

namespace game {

class CurrencyManager : public engine::Component {
public:
    static constexpr const char* COIN_KEY = "PlayerCoins";
    static constexpr const char* DIAMOND_KEY = "PlayerDiamonds";
    // The wallet of the current scene (empty once its object is gone).
    static inline engine::Ref<CurrencyManager> Instance;

    engine::Ref<engine::Label> coinText;     // optional
    engine::Ref<engine::Label> diamondText;  // optional

    int GetCoins() const;
    int GetDiamonds() const;
    void AddCoins(int amount);
    void AddDiamonds(int amount);
    bool TrySpendCoins(int amount);
    bool TrySpendDiamonds(int amount);
    void UpdateUI();

    // The same read, add, write and save, for the match's end panels, which
    // have no wallet of their own. Saturates; false (logged, nothing
    // written) for a negative amount.
    static bool AddToStoredBalance(const char* key, int amount);

private:
    bool registered = false;  // this wallet is the scene's Instance

    bool TrySpend(const char* key, int amount);

    // Lifecycle
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace game
