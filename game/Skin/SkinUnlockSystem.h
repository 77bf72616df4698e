#pragma once
// The unlock registry: every owned id of kites, strings and tails in one
// set, stored as "UnlockedSkins" (the ids joined with ","). One per scene:
// a second registry removes its own object when it is created and takes no
// further part. The registered one loads the stored set and adds the
// default ids in its creation step, so screens that start before it already
// see the defaults as owned; it checks the defaults again when it starts.
// Every change that adds an id is saved before the operation returns.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

struct SkinCatalogue;

class SkinUnlockSystem : public engine::Component {
public:
    static constexpr const char* UNLOCK_KEY = "UnlockedSkins";

    // The registry of the current scene, or null once its object is gone.
    static SkinUnlockSystem* Instance() { return instance.Get(); }

    // Owned from the first launch (scene data; the catalogue's defaultOwned).
    std::vector<std::string> defaultLayanganIDs;
    std::vector<std::string> defaultBenangIDs;
    std::vector<std::string> defaultEkorIDs;
    std::set<std::string> unlockedSkinIDs;
    // Every record "Unlock Everything" owns.
    std::shared_ptr<const SkinCatalogue> catalogue;

    bool IsSkinUnlocked(std::string_view skinID) const;
    void UnlockSkin(std::string_view skinID);
    void UnlockMultipleSkins(const std::vector<std::string>& skinIDs);
    void LoadUnlockData();
    void SaveUnlockData();
    void CheckDefaultUnlocks();
    // Developer commands.
    void ResetAllUnlocks();
    void UnlockEverything();

private:
    static inline engine::Ref<SkinUnlockSystem> instance;
    bool registered = false;

    // Lifecycle
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace game
