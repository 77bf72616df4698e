#pragma once
// What the player's and the AI's skin loaders share: the size-class values
// of a kite skin, the tail rule, the spin-speed tables and finding a record
// by id with a logged fallback.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Log.h"
#include "game/Kite/KiteFlight.h"
#include "game/Skin/SkinRecords.h"

namespace game {

// The kite's speeds, health and idle style from a kite skin; the sink while
// letting out is speed x sinkFactor. Entries 0 and 1 of both spin tables
// take the size class's values (entries from 2 on keep theirs) and the
// current spin and idle-circling speeds take the new entry 0, so the kite
// flies alike whether its own creation step ran before the loader or after.
void ApplyKiteSkinStats(KiteFlight& kite, const LayanganSkin& skin, float sinkFactor);

// A normal kite shows its normal tail; a big one its big tail, or none at
// all when it idles in the Bali style.
void ShowTailFor(const LayanganSkin& skin, engine::Object* ekorNormal, engine::Object* ekorBesar);

// The record with this id, else (logged) the one with fallbackId, else
// (logged) the first; null (logged) for an empty list. `what` and `owner`
// name the list in the log lines.
template <typename Record>
const Record* FindSkinRecord(const std::vector<Record>& list, const std::string& id,
                             const std::string& fallbackId, const char* what, const char* owner) {
    if (list.empty()) {
        engine::Log::Error("{}: the {} list is empty; the kite keeps its own values", owner, what);
        return nullptr;
    }
    auto find = [&](const std::string& wanted) -> const Record* {
        for (const Record& r : list) {
            if (r.skinID == wanted) return &r;
        }
        return nullptr;
    };
    if (const Record* r = find(id)) return r;
    if (const Record* r = find(fallbackId)) {
        engine::Log::Warning("{}: no {} '{}'; using the default '{}'", owner, what, id, fallbackId);
        return r;
    }
    engine::Log::Warning("{}: neither {} '{}' nor the default '{}' exists; using '{}'", owner, what, id,
                         fallbackId, list.front().skinID);
    return &list.front();
}

}  // namespace game
