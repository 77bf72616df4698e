#pragma once
// One line of a story dialogue: who says it (the player's character on the
// left panel, the opponent on the right), the speaker's name and portrait,
// and the line in English and Indonesian.
#include <string>

#include "engine/ui/Sprite.h"
#include "game/Dialog/LocalizedText.h"

namespace game {

enum class SpeakerType : int { Player = 0, Opponent = 1 };

struct ChatMessage {
    SpeakerType speaker = SpeakerType::Player;  // Player: left panel; any other value: right
    std::string characterName;                  // shown in the speaker panel's name label
    engine::Sprite characterAvatar;             // shown in the speaker panel's avatar image
    LocalizedText messageContent;               // the line itself
};

}  // namespace game
