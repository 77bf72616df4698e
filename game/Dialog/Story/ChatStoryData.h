#pragma once
// One story dialogue: the lines shown, in order, before a story match. The
// dialogues are authored in content/dialogues/: cast.json names the
// speakers and paints their portraits, and every other file there holds one
// dialogue with the place ("index") it takes in the dialogue list.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/Dialog/Story/ChatMessage.h"

namespace game {

struct ChatStoryData {
    std::string title;                     // for the log and the authors
    std::vector<ChatMessage> chatTimelines;  // the lines in the order they are shown
};

using ChatStoryDatabase = std::vector<std::shared_ptr<const ChatStoryData>>;

// Every dialogue of `directory`, entry i the one authored with index i; an
// index no file takes stays empty. Bad files and bad lines are logged and
// left out; a missing directory logs an error and gives an empty list.
ChatStoryDatabase LoadChatStoryDatabase(const std::filesystem::path& directory);

}  // namespace game
