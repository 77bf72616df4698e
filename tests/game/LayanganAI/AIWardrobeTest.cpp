/*
 * Checks which skins an AI opponent may wear at its level. A wardrobe is read from a JSON file
 * with a rarity ceiling for kites and one for strings per level, and dressing a level yields a
 * catalogue cut down to those ceilings. When the file, the level or the matching skins are
 * missing, the full list is used and the log says so. The tests compare the dressed catalogue with
 * the complete one.
 */
#include "game/LayanganAI/AIWardrobe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

namespace engine::test {
namespace {

using game::AIWardrobe;
using game::Rarity;

const std::filesystem::path kContent = std::filesystem::path(LAYANGAN_SOURCE_DIR) / "content";

std::string Text(const LogCapture& log) {
    std::string out;
    for (const LogLine& l : log.Lines()) out += l.text + "\n";
    return out;
}

// Compares rarities by their enum values, where a higher value is rarer. An empty list gives -1.
int Rarest(const std::vector<game::LayanganSkin>& list) {
    int r = -1;
    for (const auto& s : list) r = std::max(r, static_cast<int>(s.kelangkaan));
    return r;
}
int Rarest(const std::vector<game::BenangSkin>& list) {
    int r = -1;
    for (const auto& s : list) r = std::max(r, static_cast<int>(s.kelangkaan));
    return r;
}

TEST(AIWardrobeTest, EachShippedLevelWearsItsOwnGearAndTheLastLevelTheRarest) {
    LogCapture log;
    const AIWardrobe wardrobe = AIWardrobe::Load(kContent / "tuning" / "aiskins.json");
    auto all = game::SkinCatalogue::Shared(kContent);
    ASSERT_EQ(wardrobe.levels.size(), 3u);
    struct Case {
        int level;
        Rarity rarest;
    };
    for (const Case c :
         {Case{0, Rarity::Common}, Case{1, Rarity::Rare}, Case{2, Rarity::Legendary}}) {
        SCOPED_TRACE(c.level);
        auto dressed = wardrobe.Dress(all, c.level);
        // Equality checks the ceiling from both sides. Level 1 must hold at least one Rare kite
        // and nothing rarer, so an ceiling that is too strict fails as well as one that is too
        // loose.
        EXPECT_EQ(Rarest(dressed->layangan), static_cast<int>(c.rarest));
        EXPECT_EQ(Rarest(dressed->benang), static_cast<int>(c.rarest));
        EXPECT_EQ(dressed->ekor.size(), all->ekor.size());  // tails only dress
    }
    // The starting string is among a first-level opponent's.
    auto first = wardrobe.Dress(all, 0);
    EXPECT_TRUE(std::any_of(first->benang.begin(), first->benang.end(),
                            [](const game::BenangSkin& b) { return b.skinID == "b04"; }));
    // A warning here would mean that the shipped file has a gap or that a ceiling emptied a list,
    // even if the lists above came out right.
    for (const LogLine& l : log.Lines()) EXPECT_EQ(l.level, LogLevel::Info) << l.text;
}

TEST(AIWardrobeTest, ADamagedFileIsNamedAndEveryLevelWearsEverything) {
    auto all = game::SkinCatalogue::Shared(kContent);
    TempDir dir;
    struct Case {
        const char* what;
        const char* text;  // null: no file
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"garbage", "{\"levels\": [{"},
        {"no list", "{\"levels\": 3}"},
        {"not a rarity", "{\"levels\": [{\"maxKite\": 0, \"maxBenang\": \"Shiny\"}]}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = dir.path() / "aiskins.json";
        // All cases use the same file name, so the previous file is removed first. For the case
        // without text this leaves no file at all.
        std::filesystem::remove(file);
        if (c.text) std::ofstream(file) << c.text;
        LogCapture log;
        const AIWardrobe wardrobe = AIWardrobe::Load(file);
        EXPECT_TRUE(log.Contains("aiskins.json")) << Text(log);
        auto dressed = wardrobe.Dress(all, 0);
        EXPECT_EQ(dressed->layangan.size(), all->layangan.size());
        EXPECT_EQ(dressed->benang.size(), all->benang.size());
    }
}

// The only string is Rare and the ceiling is Common, so filtering would leave nothing to draw
// from. The whole list is kept instead, as an opponent still needs a string.
TEST(AIWardrobeTest, AnUnlistedLevelOrAnEmptyingCeilingKeepsTheWholeList) {
    auto all = std::make_shared<game::SkinCatalogue>();
    game::BenangSkin rare;
    rare.skinID = "r";
    rare.kelangkaan = Rarity::Rare;
    all->benang = {rare};
    game::LayanganSkin common;
    common.skinID = "c";
    all->layangan = {common};
    const AIWardrobe wardrobe = AIWardrobe::Parse(
        R"({"levels": [{"maxKite": "Common", "maxBenang": "Common"}]})", "test.json");
    // Starts after parsing, so the messages checked below can come only from dressing.
    LogCapture log;
    auto level0 = wardrobe.Dress(all, 0);
    EXPECT_EQ(level0->layangan.size(), 1u);
    ASSERT_EQ(level0->benang.size(), 1u);  // no common string: all of them, said once
    EXPECT_TRUE(log.Contains("no string skin is Common or commoner for AI level 0")) << Text(log);
    // The parsed list has a single entry, for level 0, so level 5 has no ceiling to apply.
    auto level5 = wardrobe.Dress(all, 5);
    EXPECT_EQ(level5->benang.size(), 1u);
    EXPECT_TRUE(log.Contains("no entry for AI level 5")) << Text(log);
}

}  // namespace
}  // namespace engine::test
