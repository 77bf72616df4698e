#pragma once
// The field shown until the real menu and match scenes exist: a gradient
// day sky, lit grassy ground with a pond, a few trees and houses, instanced
// grass, a flyer on the ground waving a hand, and a diamond kite with a tail
// swaying high up on a string drawn from the flyer's hand, so every drawing
// path of the front end has something to draw.
namespace engine {
class Scene;
}

namespace game {

struct PlaceholderScene {
    static void Build(engine::Scene& scene);
};

}  // namespace game
