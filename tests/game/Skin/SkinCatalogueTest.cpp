/*
 * Checks how skin records are read from JSON: the shipped content has to load without complaint,
 * while made-up damaged input has to lose just the bad part and say so in the log. Load reads the
 * three files under a `skins` directory and returns one catalogue, and the Parse functions take
 * the text and a file name used in messages. A LogCapture is created before the call under test,
 * since the messages are half of the result. The last test paints an icon directly and samples its
 * pixels.
 */
#include "game/Skin/SkinCatalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/core/Log.h"
#include "game/Skin/SkinArt.h"
#include "tests/support/TempDir.h"

namespace engine::test {
namespace {

using game::SkinCatalogue;

const std::filesystem::path kContent = std::filesystem::path(LAYANGAN_SOURCE_DIR) / "content";

// Supplies everything except the id, with valid values, so a rejected record can be blamed on
// `fields`. That text must not be empty, because a comma follows it.
std::string KiteRecord(const std::string& fields) {
    std::string base = R"("namaSkin": "N", "kelangkaan": "Rare", "isBig": false, "defaultIdleMode": "Sumbar",
        "harga": 10, "tipeMataUang": "Coin", "speed": 5, "health": 100, "regeneration": 10,
        "pattern": {"style": "split", "colours": ["#ff0000", "#0000ff"]})";
    return "{" + fields + ", " + base + "}";
}

TEST(SkinCatalogueTest, TheShippedCatalogueCoversEveryRaritySizeAndIdleStyle) {
    LogCapture log;
    SkinCatalogue c = SkinCatalogue::Load(kContent);
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, ""));
    EXPECT_GE(c.layangan.size(), 15u);
    EXPECT_GE(c.benang.size(), 8u);
    EXPECT_GE(c.ekor.size(), 8u);
    // Sets drop duplicates, so their sizes count distinct values.
    std::set<int> rarities;
    std::set<std::pair<bool, int>> kinds;
    std::set<const Texture*> textures;
    for (const auto& s : c.layangan) {
        rarities.insert(static_cast<int>(s.kelangkaan));
        kinds.insert({s.isBig, static_cast<int>(s.defaultIdleMode)});
        textures.insert(s.texture.get());
        EXPECT_TRUE(s.icon.valid()) << s.skinID;
    }
    EXPECT_EQ(rarities.size(), 5u);
    EXPECT_EQ(kinds.size(), 4u);  // big and normal, each in both idle styles
    // Equal sizes mean that no two kites share a texture object.
    EXPECT_EQ(textures.size(), c.layangan.size());
    ASSERT_NE(c.FindLayangan("Classic03"), nullptr);
    ASSERT_NE(c.FindBenang("b04"), nullptr);
    ASSERT_NE(c.FindEkor("e04"), nullptr);
    EXPECT_EQ(c.defaultLayanganIDs, std::vector<std::string>{"Classic03"});
    for (const auto& s : c.benang) EXPECT_TRUE(s.material && s.icon.valid()) << s.skinID;
    for (const auto& s : c.ekor) EXPECT_TRUE(s.material && s.icon.valid()) << s.skinID;
}

TEST(SkinCatalogueTest, ADamagedRecordIsNamedInTheLogAndLeftOutWhileTheOthersLoad) {
    struct Case {
        std::string record;
        std::string logged;
    };
    // Numeric limits are tested just outside, as with a speed of 11 against a top of 10. The
    // second "Good" shows that of two equal ids the earlier record stays and the later one is
    // dropped. The final two cases have no usable id, so the log can name them by position alone.
    const Case cases[] = {
        {R"({"skinID": "Bad", "namaSkin": "N", "kelangkaan": "Uncommon"})", "'kelangkaan' has the unknown value 'Uncommon'"},
        {R"({"skinID": "Bad", "namaSkin": "N", "kelangkaan": "Rare", "isBig": false,
             "defaultIdleMode": "Sumbar", "harga": 10, "tipeMataUang": "Coin", "speed": 11,
             "health": 100, "regeneration": 10})",
         "'speed' = 11 is outside [0, 10]"},
        {R"({"skinID": "Bad", "namaSkin": "N", "kelangkaan": "Rare", "isBig": false,
             "defaultIdleMode": "Sumbar", "harga": 10, "tipeMataUang": "Coin", "speed": 1,
             "health": 100, "regeneration": 10, "pattern": {"style": "spiral"}})",
         "'pattern.style' \"spiral\""},
        {KiteRecord(R"("skinID": "a,b")"), "empty or holds ','"},
        {KiteRecord(R"("skinID": "")"), "empty or holds ','"},
        {KiteRecord(R"("skinID": "Good")"), "an earlier record of this file already has"},
        {R"({"namaSkin": "No id"})", "has no 'skinID'"},
        {R"(42)", "is not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        LogCapture log;
        // A good record comes first in each list, at position 0, so the damaged one is "record 1"
        // and counting starts from zero. The good one surviving shows that an error does not end
        // the whole file.
        std::string text = R"({"skins": [)" + KiteRecord(R"("skinID": "Good")") + ", " + c.record + "]}";
        auto list = SkinCatalogue::ParseLayangan(text, "layangan.json");
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].skinID, "Good");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "layangan.json: record 1")) << "names file and record";
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.logged;
    }
}

TEST(SkinCatalogueTest, AStringOrTailOutsideItsRangesIsLeftOut) {
    LogCapture log;
    // The other fields are acceptable, so the length of 90, below the minimum of 100, is what
    // costs this record its place.
    auto strings = SkinCatalogue::ParseBenang(
        R"({"skins": [{"skinID": "b1", "namaSkin": "S", "kelangkaan": "Epic", "colour": "#ff0000",
            "sharpness": 3, "maxLength": 90, "durability": 2, "harga": 5, "tipeMataUang": "Diamond"}]})",
        "benang.json");
    EXPECT_TRUE(strings.empty());
    EXPECT_TRUE(log.Contains("'maxLength' = 90 is outside [100, 500]"));
    // The rarity is written as a number here, yet the complaint is about the colour: "red" is a
    // name and not a hex value like those used elsewhere.
    auto tails = SkinCatalogue::ParseEkor(
        R"({"skins": [{"skinID": "e1", "namaSkin": "T", "kelangkaan": 4, "colour": "red",
            "harga": 5, "tipeMataUang": "Coin"}]})",
        "ekor.json");
    EXPECT_TRUE(tails.empty());
    EXPECT_TRUE(log.Contains("ekor.json: record 0 ('e1') 'colour' must be a colour"));
}

TEST(SkinCatalogueTest, AMissingOrMalformedFileGivesAnEmptyListAndAnError) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "skins");
    // The unnamed stream closes at the end of the statement, so the text is on disk before Load
    // reads it.
    std::ofstream(dir.path() / "skins" / "layangan.json") << "{ not json";
    // Valid JSON, but `skins` is an object and not a list. The third file, ekor.json, is never
    // written, so each kind fails in its own way and one failure must not stop the next file from
    // being tried.
    std::ofstream(dir.path() / "skins" / "benang.json") << R"({"skins": {}})";
    LogCapture log;
    SkinCatalogue c = SkinCatalogue::Load(dir.path());
    EXPECT_TRUE(c.layangan.empty());
    EXPECT_TRUE(c.benang.empty());
    EXPECT_TRUE(c.ekor.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "layangan.json: not a JSON object"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "benang.json: has no 'skins' list"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ekor.json' could not be read"));
}

TEST(SkinCatalogueTest, AnIdSharedByTwoKindsIsWarnedAbout) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "skins");
    std::ofstream(dir.path() / "skins" / "benang.json")
        << R"({"skins": [{"skinID": "x1", "namaSkin": "S", "kelangkaan": "Common", "colour": "#ffffff",
              "sharpness": 3, "maxLength": 150, "durability": 2, "harga": 5, "tipeMataUang": "Coin"}]})";
    // "x1" repeats the id of the string above, and "gone" matches no record at all. Both lead to
    // warnings, and neither costs a record, as the two sizes below show.
    std::ofstream(dir.path() / "skins" / "ekor.json")
        << R"({"defaultOwned": ["x1", "gone"], "skins": [{"skinID": "x1", "namaSkin": "T",
              "kelangkaan": "Common", "colour": "#ffffff", "harga": 5, "tipeMataUang": "Coin"}]})";
    LogCapture log;
    SkinCatalogue c = SkinCatalogue::Load(dir.path());
    EXPECT_EQ(c.benang.size(), 1u);
    EXPECT_EQ(c.ekor.size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'x1' is both a string skin and a tail skin"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "default id 'gone' names no record"));
}

TEST(SkinCatalogueTest, AKiteIconShowsTheKiteOnAClearBackground) {
    game::KitePattern pattern;
    pattern.style = "split";
    pattern.colours = {Vec4(1, 0, 0, 1), Vec4(0, 0, 1, 1)};
    Sprite icon = game::PaintKiteIcon("Icon", pattern, 64);
    ASSERT_TRUE(icon.valid());
    // Opposite corners lie outside the kite, and their alpha has to be exactly zero.
    EXPECT_EQ(icon.texture->GetPixel(0, 0).w, 0.0f);
    EXPECT_EQ(icon.texture->GetPixel(63, 63).w, 0.0f);
    // The two samples sit 10 pixels either side of the middle column, 32, so the first colour
    // fills the left half and the second the right. Comparing red with blue, and not with exact
    // values, leaves room for shading.
    Vec4 left = icon.texture->GetPixel(22, 30);
    Vec4 right = icon.texture->GetPixel(42, 30);
    EXPECT_GT(left.x, left.z);   // red half
    EXPECT_GT(right.z, right.x); // blue half
}

}  // namespace
}  // namespace engine::test
