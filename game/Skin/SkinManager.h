#pragma once
// The selection store: which kite, string and tail skin the player uses,
// kept in the preference store under "SelectedSkin", "SelectedBenang" and
// "SelectedEkor" (each write saved at once). Apply stores the id as given;
// ownership and the catalogue are the callers' business. No fields; the
// parts that use it hold a reference to one.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class SkinManager : public engine::Component {
public:
    static constexpr const char* SKIN_KEY = "SelectedSkin";
    static constexpr const char* BENANG_KEY = "SelectedBenang";
    static constexpr const char* EKOR_KEY = "SelectedEkor";
    static constexpr const char* DEFAULT_SKIN_ID = "Classic03";
    static constexpr const char* DEFAULT_BENANG_ID = "b04";
    static constexpr const char* DEFAULT_EKOR_ID = "e04";

    // The stored ids, or the defaults when nothing was ever stored.
    static std::string GetCurrentSkinID();
    static std::string GetCurrentBenangID();
    static std::string GetCurrentEkorID();

    static void ApplySkin(std::string_view skinID);
    static void ApplyBenang(std::string_view skinID);
    static void ApplyEkor(std::string_view skinID);
};

}  // namespace game
