#pragma once
// The authored flight tuning of the player's kite and the AI kites, read
// from content/tuning/kites.json. Values the skins overwrite at match start
// are here too, so a kite flies before any skin is applied. A missing or
// malformed file, or a value out of range, is logged and the built-in
// value is kept.
#include <filesystem>
#include <string>
#include <vector>

#include "game/Kite/KiteTuning.h"

namespace game {

struct KiteFlightTuning {
    JarakDanKecepatan kecepatan;
    IdleSettings idle;
    EfekTarikSettings efekTarik;
    EfekUlurSettings efekUlur;
    float durasiIntro = 1.5f;         // s
    float maxVerticalAngle = 80.0f;   // degrees
    float maxHorizontalAngle = 80.0f; // degrees
    float targetY = 50.0f;            // AI launch height, m
};

struct KiteTuningData {
    KiteFlightTuning player;
    KiteFlightTuning ai;
    float flyerHeight = 1.7f;         // m, the figure standing on the ground
    int stringSegments = 8;           // body points of each string (1-20)

    static KiteTuningData Defaults();
    // Reads the file over the defaults; every problem is logged with its key.
    static KiteTuningData Load(const std::filesystem::path& file);
    static KiteTuningData Parse(const std::string& json, const std::string& source);
};

}  // namespace game
