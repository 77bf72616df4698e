#pragma once
// The pictures of the skin catalogue, painted in code from the patterns the
// records describe: a kite's texture (laid out for the kite body's diamond,
// whose uv fills its bounding box: the top tip at the texture's last row),
// and the upright icons of kites, strings and tails for lists and the HUD.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/media/Texture.h"
#include "engine/ui/Sprite.h"

namespace game {

// How a kite's paper is painted. Styles: "solid", "split", "quarters",
// "stripes", "chevron", "rings", "sun", "star", "checker", "eye", "flame".
struct KitePattern {
    std::string style = "solid";
    std::vector<engine::Vec4> colours{engine::Vec4(1.0f)};  // at least one
    engine::Vec4 border{0.12f, 0.1f, 0.08f, 1.0f};          // the paper's hem
    int count = 4;                                          // bands, rays, points or cells
};

bool IsKnownPatternStyle(std::string_view style);
// "#rrggbb" or "#rrggbbaa".
std::optional<engine::Vec4> ParseHexColour(std::string_view text);

// The paper's colour at a point of the kite, x across (-0.5..0.5 of the
// width), y up (-0.5..0.5 of the height); alpha 0 outside the diamond.
engine::Vec4 KitePaperColour(const KitePattern& pattern, float x, float y);

std::shared_ptr<engine::Texture> PaintKiteTexture(const std::string& name, const KitePattern& pattern,
                                                  int size = 128);
engine::Sprite PaintKiteIcon(const std::string& name, const KitePattern& pattern, int size = 64);
engine::Sprite PaintStringIcon(const std::string& name, engine::Vec4 thread, int size = 64);
engine::Sprite PaintTailIcon(const std::string& name, engine::Vec4 colour, int size = 64);

}  // namespace game
