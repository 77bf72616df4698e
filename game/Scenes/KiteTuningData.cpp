/*
 * Turns the kite tuning JSON into a KiteTuningData that stays complete even when the file is
 * missing or partly wrong. Load reads the text and hands it to Parse; Parse starts from Defaults
 * and lets a Reader overwrite single fields, so a rejected value leaves the built-in one in place.
 * Problems are reported through the log, not through the return value.
 */
#include "game/Scenes/KiteTuningData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"

namespace game {

using nlohmann::json;

// The brace lists fill the settings structs by position, so reordering fields in those structs
// would move these numbers without a compile error. The AI set is copied from the player's and
// then changed, so a new player default reaches the AI too, except in the fields overwritten after
// the copy.
KiteTuningData KiteTuningData::Defaults() {
    KiteTuningData d;
    KiteFlightTuning& p = d.player;
    p.kecepatan = {120.0f, 60.0f, 300.0f, 25.0f, 6.0f, 10.0f, 3.0f, 6.0f};
    p.idle = {0.6f, 2.0f};
    p.efekTarik = {6.0f, 4.0f, 1.5f, 2.0f, 3.0f};
    p.efekUlur = {6.0f, 2.0f, 2.0f};
    p.durasiIntro = 1.5f;
    d.ai = p;
    d.ai.kecepatan.distance = 120.0f;
    d.ai.targetY = 80.0f;
    d.ai.durasiIntro = 2.0f;
    return d;
}

namespace {

struct Reader {
    const std::string& source;
    bool ok = true;

    // Reads one optional number. A missing key returns silently, which lets a file list just the
    // values it changes; out is written only after the type and range checks, so it still holds
    // the earlier value on failure.
    void Float(const json& node, const char* key, float& out, float lo, float hi) {
        if (!node.contains(key)) return;
        const json& v = node[key];
        if (!v.is_number()) {
            engine::Log::Error("{}: '{}' must be a number; keeping {}", source, key, out);
            ok = false;
            return;
        }
        float f = v.get<float>();
        // Written as a negated in-range test so that NaN, which fails both comparisons, is
        // rejected as well.
        if (!(f >= lo && f <= hi)) {
            engine::Log::Error("{}: '{}' = {} is outside [{}, {}]; keeping {}", source, key, f, lo,
                               hi, out);
            ok = false;
            return;
        }
        out = f;
    }

    void Flight(const json& node, KiteFlightTuning& t) {
        if (!node.is_object()) {
            engine::Log::Error("{}: a kite's tuning must be an object", source);
            ok = false;
            return;
        }
        // The JSON object is flat while the settings are nested, hence the prefixed keys where a
        // field name occurs twice: tarikLiukSpeed and ulurLiukSpeed fill liukSpeed in efekTarik
        // and efekUlur.
        Float(node, "distance", t.kecepatan.distance, 1.0f, 1000.0f);
        Float(node, "minDistance", t.kecepatan.minDistance, 0.0f, 1000.0f);
        Float(node, "maxDistance", t.kecepatan.maxDistance, 1.0f, 1000.0f);
        Float(node, "tarikSpeed", t.kecepatan.tarikSpeed, 0.0f, 100.0f);
        Float(node, "naikTarikSpeed", t.kecepatan.naikTarikSpeed, 0.0f, 100.0f);
        Float(node, "ulurSpeed", t.kecepatan.ulurSpeed, 0.0f, 100.0f);
        Float(node, "turunUlurSpeed", t.kecepatan.turunUlurSpeed, 0.0f, 100.0f);
        Float(node, "naikSpeed", t.kecepatan.naikSpeed, 0.0f, 100.0f);
        Float(node, "balikKepalaWaktu", t.idle.balikKepalaWaktu, 0.001f, 10.0f);
        Float(node, "idleNaikSpeed", t.idle.naikSpeed, 0.0f, 100.0f);
        Float(node, "liukAmplitudeMax", t.efekTarik.liukAmplitudeMax, 0.0f, 100.0f);
        Float(node, "tarikLiukSpeed", t.efekTarik.liukSpeed, 0.0f, 100.0f);
        Float(node, "liukDecayTime", t.efekTarik.liukDecayTime, 0.01f, 100.0f);
        Float(node, "tarikYLiukMultiplier", t.efekTarik.yLiukMultiplier, -100.0f, 100.0f);
        Float(node, "tiltMultiplier", t.efekTarik.tiltMultiplier, -100.0f, 100.0f);
        Float(node, "ulurLiukAmplitude", t.efekUlur.liukAmplitude, 0.0f, 100.0f);
        Float(node, "ulurLiukSpeed", t.efekUlur.liukSpeed, 0.0f, 100.0f);
        Float(node, "ulurYLiukMultiplier", t.efekUlur.yLiukMultiplier, -100.0f, 100.0f);
        Float(node, "durasiIntro", t.durasiIntro, 0.1f, 10.0f);
        Float(node, "maxVerticalAngle", t.maxVerticalAngle, 0.0f, 90.0f);
        Float(node, "maxHorizontalAngle", t.maxHorizontalAngle, 0.0f, 180.0f);
        Float(node, "targetY", t.targetY, 50.0f, 100.0f);
        // Checked after the reads because each bound can pass its own range and still clash with
        // the other: a minimum of 200 and a maximum of 100 are both accepted above, then replaced
        // here as a pair.
        if (t.kecepatan.minDistance >= t.kecepatan.maxDistance) {
            engine::Log::Error("{}: minDistance must be below maxDistance; using 25 and 150", source);
            t.kecepatan.minDistance = 25.0f;
            t.kecepatan.maxDistance = 150.0f;
            ok = false;
        }
    }
};

}  // namespace

KiteTuningData KiteTuningData::Parse(const std::string& text, const std::string& source) {
    KiteTuningData d = Defaults();
    // With exceptions turned off, bad syntax yields a discarded value instead of a throw.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error("{}: not a JSON object; using the built-in kite tuning", source);
        return d;
    }
    Reader r{source};
    if (root.contains("player")) r.Flight(root["player"], d.player);
    if (root.contains("ai")) r.Flight(root["ai"], d.ai);
    r.Float(root, "flyerHeight", d.flyerHeight, 0.5f, 5.0f);
    if (root.contains("stringSegments")) {
        const json& n = root["stringSegments"];
        // 8 is accepted but 8.0 is not, since the library stores that as a floating-point number;
        // the default then stays.
        if (n.is_number_integer() && n.get<int>() >= 1 && n.get<int>() <= 20) {
            d.stringSegments = n.get<int>();
        } else {
            engine::Log::Error("{}: 'stringSegments' must be a whole number from 1 to 20", source);
        }
    }
    return d;
}

KiteTuningData KiteTuningData::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadTextFile(file);
    if (!text) {
        engine::Log::Error("Kite tuning '{}' could not be read; using the built-in tuning",
                           file.string());
        return Defaults();
    }
    return Parse(*text, file.string());
}

}  // namespace game
