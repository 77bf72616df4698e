/*
 * Holds one process-wide language code, which SetLanguage replaces without checking it.
 */
#include "game/Menu/LanguageManager.h"

namespace game {

std::string LanguageManager::CurrentLanguage = "EN";

void LanguageManager::SetLanguage(const std::string& langCode) { CurrentLanguage = langCode; }

}  // namespace game
