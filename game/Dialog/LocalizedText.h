#pragma once
// A text the game shows in both of its languages: every dialogue line and
// every tutorial step carries one. Stored inline where it is used.
#include <string>

namespace game {

struct LocalizedText {
    std::string english;    // UTF-8, may hold line breaks and rich-text tags
    std::string indonesia;  // UTF-8, the same text in Indonesian
};

}  // namespace game
