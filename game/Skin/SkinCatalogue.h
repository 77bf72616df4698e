#pragma once
// Every kite, string and tail skin of the game, read from three content
// files: skins/layangan.json, skins/benang.json and skins/ekor.json. Each
// file holds {"defaultOwned": [ids], "skins": [records]}. A record that is
// damaged (a missing or mistyped field, an unknown rarity, currency, idle
// style or pattern, a stat outside its authoring range, an id that is empty
// or holds ",", an id already used in the same file) is logged with the file
// and the record and left out; the valid records load. A missing or
// malformed file gives an empty list, logged.
//
// Kite record: skinID, namaSkin, kelangkaan, isBig, defaultIdleMode, harga,
// tipeMataUang, speed, health, regeneration, and "pattern" {style, colours,
// border, count} painting the texture and icon; an optional "texture" (a
// PNG under content/) replaces the painted texture.
// String record: skinID, namaSkin, kelangkaan, colour, sharpness, maxLength,
// durability, harga, tipeMataUang. Tail record: skinID, namaSkin,
// kelangkaan, colour, harga, tipeMataUang.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/Skin/SkinRecords.h"

namespace game {

struct SkinCatalogue {
    std::vector<LayanganSkin> layangan;
    std::vector<BenangSkin> benang;
    std::vector<EkorSkin> ekor;
    // Owned from the first launch (the unlock registry's defaults).
    std::vector<std::string> defaultLayanganIDs;
    std::vector<std::string> defaultBenangIDs;
    std::vector<std::string> defaultEkorIDs;

    // Reads the three files of contentDir/skins. An id used by two kinds is
    // warned about: one unlock owns both items.
    static SkinCatalogue Load(const std::filesystem::path& contentDir);
    // The catalogue of contentDir, loaded and painted once per process.
    static std::shared_ptr<const SkinCatalogue> Shared(const std::filesystem::path& contentDir);

    // One file's text; `source` names it in the log lines. contentDir
    // resolves a kite's "texture".
    static std::vector<LayanganSkin> ParseLayangan(const std::string& text, const std::string& source,
                                                   const std::filesystem::path& contentDir = {},
                                                   std::vector<std::string>* defaultOwned = nullptr);
    static std::vector<BenangSkin> ParseBenang(const std::string& text, const std::string& source,
                                               std::vector<std::string>* defaultOwned = nullptr);
    static std::vector<EkorSkin> ParseEkor(const std::string& text, const std::string& source,
                                           std::vector<std::string>* defaultOwned = nullptr);

    const LayanganSkin* FindLayangan(const std::string& id) const;
    const BenangSkin* FindBenang(const std::string& id) const;
    const EkorSkin* FindEkor(const std::string& id) const;
};

}  // namespace game
