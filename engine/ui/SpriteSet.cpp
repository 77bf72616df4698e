/*
 * Looks sprites up by index and holds the one default set that the whole program shares.
 */
#include "engine/ui/SpriteSet.h"

namespace engine {
namespace {
std::shared_ptr<SpriteSet>& DefaultSlot() {
    static std::shared_ptr<SpriteSet> set = std::make_shared<SpriteSet>();
    return set;
}
}  // namespace

const Sprite* SpriteSet::Find(int index) const {
    if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
    return &sprites[static_cast<size_t>(index)];
}

std::shared_ptr<SpriteSet> SpriteSet::Default() { return DefaultSlot(); }

void SpriteSet::SetDefault(std::shared_ptr<SpriteSet> set) {
    // A null set installs a fresh empty one, so Default() never returns null.
    DefaultSlot() = set ? std::move(set) : std::make_shared<SpriteSet>();
}

}  // namespace engine
