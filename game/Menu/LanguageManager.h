#pragma once
// The language the tutorial speaks, for the whole run of the game: "EN"
// (English) or "ID" (Indonesian). Only a settings panel sets it from the
// stored choice; the story dialogue reads the stored choice itself.
#include <string>

namespace game {

class LanguageManager {
public:
    static std::string CurrentLanguage;                // "EN" or "ID"; "EN" when the game starts
    static void SetLanguage(const std::string& langCode);  // taken as it is
};

}  // namespace game
