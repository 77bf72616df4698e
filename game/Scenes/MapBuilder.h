#pragma once
// The match's places and skies: three maps (a rice field under a volcano, a
// beach, a village square), each a root object with its ground and props
// around the flyer's field, and one sky per time of day (morning, midday,
// evening, night) with the sun's colour for it. All maps are built; the map
// loader shows the chosen one.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/media/Material.h"

namespace game {

struct MatchMaps {
    std::vector<engine::Object*> maps;                      // in map-index order
    std::vector<std::shared_ptr<engine::Material>> skies;  // in time-of-day order
    std::vector<engine::Object*> water;                     // water surfaces, for the wave scroller
};

MatchMaps BuildMatchMaps(engine::Scene& scene);
std::vector<std::shared_ptr<engine::Material>> TimeOfDaySkies();

}  // namespace game
