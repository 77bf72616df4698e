/*
 * Turns a JSON table of rarity ceilings into a skin catalogue cut down for one AI level. Load
 * reads the text and Parse builds one Level per array entry, so the position in the array is the
 * AI level. Dress later filters the shared catalogue against that entry. Trouble at any stage
 * widens the choice instead of stopping the game: a table that could not be read stays empty, and
 * Dress then hands back the full catalogue.
 */
#include "game/LayanganAI/AIWardrobe.h"


#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"

namespace game {

using json = nlohmann::json;

AIWardrobe AIWardrobe::Parse(const std::string& text, const std::string& source) {
    AIWardrobe w;
    w.source = source;
    // With exceptions switched off, malformed text comes back as a discarded value, which has to
    // be tested before any lookup.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("levels") ||
        !root["levels"].is_array()) {
        engine::Log::Error(
            "{}: not an object with a 'levels' list; every AI level wears every skin", source);
        return w;
    }
    int index = 0;
    for (const json& node : root["levels"]) {
        Level level;
        // A missing key, a non-string value and an unknown name all end up as nullopt, and out
        // then keeps the Mythic default it got from Level.
        auto ceiling = [&](const char* key, Rarity& out) {
            const json* v = node.is_object() && node.contains(key) ? &node[key] : nullptr;
            auto rarity =
                v && v->is_string() ? RarityFromName(v->get<std::string>()) : std::nullopt;
            if (rarity) {
                out = *rarity;
            } else {
                engine::Log::Error(
                    "{}: level {}: '{}' must name a rarity (Common to Mythic); using Mythic",
                    source, index, key);
            }
        };
        ceiling("maxKite", level.maxKite);
        ceiling("maxBenang", level.maxBenang);
        // Pushed even when both ceilings failed; skipping a bad entry would shift every later
        // level down by one.
        w.levels.push_back(level);
        ++index;
    }
    return w;
}

AIWardrobe AIWardrobe::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadTextFile(file);
    if (!text) {
        engine::Log::Error("AI skins '{}' could not be read; every AI level wears every skin",
                           file.string());
        AIWardrobe w;
        w.source = file.string();
        return w;
    }
    return Parse(*text, file.string());
}

namespace {
template <typename Record>
std::vector<Record> UpTo(const std::vector<Record>& all, Rarity ceiling, const std::string& source,
                         int level, const char* what) {
    std::vector<Record> out;
    for (const Record& r : all) {
        // Compares the enum's numbers, so Rarity has to stay ordered from commonest to rarest.
        if (static_cast<int>(r.kelangkaan) <= static_cast<int>(ceiling)) out.push_back(r);
    }
    if (out.empty() && !all.empty()) {
        engine::Log::Warning(
            "{}: no {} is {} or commoner for AI level {}; that level wears them all", source, what,
            RarityName(ceiling), level);
        return all;
    }
    return out;
}
}  // namespace

std::shared_ptr<const SkinCatalogue> AIWardrobe::Dress(
    const std::shared_ptr<const SkinCatalogue>& all, int level) const {
    if (!all) return all;
    if (level < 0 || level >= static_cast<int>(levels.size())) {
        // A failed load has already logged its error, so an empty table stays quiet here instead
        // of warning for each kite.
        if (!levels.empty()) {
            engine::Log::Warning("{}: no entry for AI level {}; that level wears every skin",
                                 source, level);
        }
        return all;
    }
    const Level& l = levels[static_cast<size_t>(level)];
    auto dressed = std::make_shared<SkinCatalogue>();
    dressed->layangan = UpTo(all->layangan, l.maxKite, source, level, "kite skin");
    dressed->benang = UpTo(all->benang, l.maxBenang, source, level, "string skin");
    dressed->ekor = all->ekor;
    dressed->defaultLayanganIDs = all->defaultLayanganIDs;
    dressed->defaultBenangIDs = all->defaultBenangIDs;
    dressed->defaultEkorIDs = all->defaultEkorIDs;
    return dressed;
}

}  // namespace game
