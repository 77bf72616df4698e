#pragma once
// The redeem popup of the main menu: the player types a promotional code
// and presses Redeem. A listed code this device has not used yet pays
// coins and diamonds once through the scene's wallet and is remembered in
// the store as "Redeemed_" + the code; empty, unknown and used codes are
// refused in the status line. Typed codes are never logged. Sits on the
// popup beside its input field and status label; no lifecycle callbacks,
// only the button action.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/Economy/CurrencyManager.h"

namespace game {

// The codes a build accepts: content/redeem/codes.json. The shipped file
// lists each code only as "sha256:" + CodeDigest(code), so the codes cannot
// be read out of the game's files; an entry without that prefix is a code
// compared as it is. Nothing is built in: without a readable list no code
// is accepted.
struct RedeemCodes {
    std::vector<std::string> validCodes;
    std::string largeRewardCode;  // an entry of validCodes, in the same form

    // A missing or bad file is logged and accepts no code; bad entries are logged and skipped.
    static RedeemCodes Load(const std::filesystem::path& file);
};

class RedeemSystem : public engine::Component {
public:
    static constexpr const char* kRedeemedKeyPrefix = "Redeemed_";
    static constexpr size_t kMaxCodeLength = 64;  // bytes; longer input is never looked up
    static inline const engine::Vec4 kErrorColour{1.0f, 0.0f, 0.0f, 1.0f};
    static inline const engine::Vec4 kSuccessColour{0.0f, 1.0f, 0.0f, 1.0f};

    static constexpr const char* kDigestPrefix = "sha256:";

    std::vector<std::string>
        validCodes;  // codes or "sha256:" digests, matched exactly; from the redeem settings
    std::string largeRewardCode;  // the entry that pays the large reward; the rest pay the ordinary
    engine::Ref<engine::InputField> codeInputField;
    engine::Ref<engine::Label> statusText;
    engine::Ref<CurrencyManager> currencyManager;  // the scene's wallet

    // Button: checks the typed code and pays.
    void OnRedeemButtonClick();
    void GiveReward(const std::string& code);
    void SetStatusMessage(const std::string& message, engine::Vec4 colour);

    // Blanks trimmed at both ends, letters upper-cased (ASCII).
    static std::string NormaliseCode(std::string_view typed);
    // Lower-case hex SHA-256 of the game's salt followed by a normalised code.
    static std::string CodeDigest(std::string_view code);
    // True when a normalised code is the one an entry of the list names.
    static bool EntryMatches(std::string_view entry, std::string_view code);

    // "RedeemSystem.OnRedeemButtonClick".
    static void RegisterActions();

private:
    CurrencyManager* Wallet() const;
};

}  // namespace game
