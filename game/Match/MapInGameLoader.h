#pragma once
// Dresses the match from the match configuration when it starts: shows the
// chosen map (map 0 when the index is out of range), puts the sky of the
// chosen time of day up and refreshes the ambient light from it, and
// switches on the point game or the opening dialogue when the level asks.
// Sits on a match-scene object; start callback only.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/Material.h"

namespace game {

class MapInGameLoader : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> gameplayMaps;         // in map-index order
    std::vector<std::shared_ptr<engine::Material>> timeSkyboxes;  // in time-of-day order
    engine::Ref<engine::Object> TitikGamePlay;        // the point game's root, inactive
    engine::Ref<engine::Object> panelChatPercakapan;  // the dialogue panel, inactive

    // The map shown for a configured index.
    int ShownMapIndex() const;

private:
    // Lifecycle
    void OnStart() override;
};

}  // namespace game
