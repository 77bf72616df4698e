#pragma once
// Switches on the boss of a boss level when the match starts: entry
// bosLevel - 1 of the match scene's inactive boss objects. Start callback.
#include <vector>

#include "engine/core/Component.h"

namespace game {

class BosLevelLoad : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> bosLayangan;  // boss n is entry n - 1

private:
    // Lifecycle
    void OnStart() override;
};

}  // namespace game
