/*
 * Drives the redeem popup the way a player does, by typing into the field and clicking the button,
 * then compares the message, its colour, the wallet labels and the stored balances. The fixture
 * opens the popup and gathers the components that the tests read afterwards. A second group of
 * tests needs no menu: it loads code lists from files and checks how list entries are matched
 * against typed codes. Balances and used-code markers live in the shared preference store, so a
 * case that needs empty balances opens a new store before the menu.
 */
#include "game/Economy/RedeemSystem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "tests/game/Menu/MenuFixture.h"
#include "tests/support/TempDir.h"

namespace engine::test {
namespace {

using game::RedeemCodes;
using game::RedeemSystem;

constexpr const char* kSmall = "MANGOTREE4815";
constexpr const char* kLarge = "BRIGHTKOALAHARVESTMOONS";
constexpr const char* kFailed = "Invalid code. Please try again!";
const Vec4 kRed{1, 0, 0, 1};
const Vec4 kGreen{0, 1, 0, 1};

// The menu's redeem popup, opened from the main panel's Redeem button.
class RedeemSystemTest : public MenuFixture {
protected:
    // Must run before Redeem, which uses the pointers filled in here. Calling it again loads the
    // menu anew and fetches them all afresh, so pointers from an earlier menu are not carried
    // over.
    void OpenPopup() {
        LoadMenu();
        Click("ButtonRedeem");
        ASSERT_TRUE(Panel("Redeem").activeSelf());
        redeem = Panel("Redeem").GetComponent<RedeemSystem>();
        ASSERT_NE(redeem, nullptr);
        field = redeem->codeInputField.Get();
        status = redeem->statusText.Get();
        coins =
            Find("CanvasMenu/MenuContainer/MainMenu/WalletBadge/CoinText")->GetComponent<Label>();
        diamonds = Find("CanvasMenu/MenuContainer/MainMenu/WalletBadge/DiamondText")
                       ->GetComponent<Label>();
    }
    // Looks for the button inside the popup because the main panel has a button of the same name,
    // the one that opens the popup.
    void Redeem(const std::string& typed) {
        field->SetText(typed);
        Click(Panel("Redeem"), "ButtonRedeem");
    }
    // Reads the stored balance rather than the label, so a test can tell a wrong payment from a
    // label that was not refreshed.
    int Coins() const { return PreferenceStore::Instance().GetInt("PlayerCoins"); }
    int Diamonds() const { return PreferenceStore::Instance().GetInt("PlayerDiamonds"); }

    RedeemSystem* redeem = nullptr;
    InputField* field = nullptr;
    Label* status = nullptr;
    Label* coins = nullptr;
    Label* diamonds = nullptr;
};

TEST_F(RedeemSystemTest, EachCodePaysItsRewardOnceAndTheLabelsFollowAtOnce) {
    OpenPopup();
    // Capturing starts before the first code is typed, so the check at the end covers the lines of
    // all four attempts.
    LogCapture log;
    Redeem(kSmall);
    EXPECT_EQ(status->text, "Success! You got 2,000 Coins & 100 Diamonds!");
    EXPECT_EQ(status->colour, kGreen);
    EXPECT_EQ(Coins(), 2000);
    EXPECT_EQ(Diamonds(), 100);
    EXPECT_EQ(coins->text, "2,000");
    EXPECT_EQ(diamonds->text, "100");
    // The marker key is the prefix followed by the code itself, and the value 1 records that the
    // code was used.
    EXPECT_EQ(PreferenceStore::Instance().GetInt(std::string("Redeemed_") + kSmall), 1);

    Redeem(kSmall);
    EXPECT_EQ(status->text, "This code has already been redeemed.");
    EXPECT_EQ(status->colour, kRed);
    // The repeat must leave the balance alone: a second payment would make it 4,000.
    EXPECT_EQ(Coins(), 2000);

    Redeem(kLarge);  // the other code still works once
    EXPECT_EQ(status->text, "Success! You got 100,000 Coins & 1,000 Diamonds!");
    // The rewards add up across codes: 2,000 + 100,000 coins here and 100 + 1,000 diamonds below.
    EXPECT_EQ(Coins(), 102000);
    EXPECT_EQ(Diamonds(), 1100);
    EXPECT_EQ(coins->text, "102,000");
    Redeem(kLarge);
    EXPECT_EQ(status->text, "This code has already been redeemed.");
    EXPECT_EQ(Diamonds(), 1100);
    // The typed codes are never written to the log.
    for (const LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find(kSmall), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(kLarge), std::string::npos) << line.text;
    }
}

// Blanks are cut only at the ends, so a blank inside a code makes it a different text that matches
// nothing. Matching covers the whole text, so a listed code with one more letter is refused as
// well.
TEST_F(RedeemSystemTest, TypedTextIsTrimmedAndUpperCasedAndBadInputIsRefusedUnpaid) {
    const struct {
        const char* name;
        std::string typed;
        const char* status;
        int coins;
    } cases[] = {
        {"lower case with blanks", "  mangotree4815 \t",
         "Success! You got 2,000 Coins & 100 Diamonds!", 2000},
        {"mixed case", "BrightKoalaHarvestMoons",
         "Success! You got 100,000 Coins & 1,000 Diamonds!", 100000},
        {"empty", "", "Please enter a code first!", 0},
        {"blanks only", "   \t ", "Please enter a code first!", 0},
        {"unknown", "FREECOINS", kFailed, 0},
        {"inner blank", "MANGO TREE4815", kFailed, 0},
        {"a listed code with more after it", "MANGOTREE4815X", kFailed, 0},
        {"store key lookalike", "Redeemed_MANGOTREE4815", kFailed, 0},
        {"longer than any code", std::string(30, 'A'), kFailed, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each case keeps payments apart. With a shared one the second row would
        // read 102,000 coins instead of 100,000.
        PreferenceStore::OpenInMemory();
        OpenPopup();
        Redeem(c.typed);
        EXPECT_EQ(status->text, c.status);
        EXPECT_EQ(status->colour, c.coins > 0 ? kGreen : kRed);
        EXPECT_EQ(Coins(), c.coins);
        if (c.coins == 0) {
            // Checks for the key and not for its value, so writing a balance of zero on a refused
            // code would fail too.
            EXPECT_FALSE(PreferenceStore::Instance().HasKey("PlayerDiamonds"));
        }
    }
}

TEST_F(RedeemSystemTest, TheListDecidesWhatIsValid) {
    OpenPopup();
    // A removed code is invalid even though it was never used.
    redeem->validCodes = {kLarge};
    Redeem(kSmall);
    EXPECT_EQ(status->text, kFailed);
    // An entry with lower-case letters can never match the upper-cased input.
    redeem->validCodes = {"mangotree4815"};
    Redeem("mangotree4815");
    EXPECT_EQ(status->text, kFailed);
    // Input longer than the longest code is never looked up.
    const std::string huge(RedeemSystem::kMaxCodeLength + 1, 'A');
    // The long text is itself in the list, so a plain lookup would accept it and only the length
    // limit can refuse it.
    redeem->validCodes = {huge};
    // Lifts the field's own limit. Text cut short by the field would miss the list entry and be
    // refused for that reason, and the length rule would go untested.
    field->characterLimit = 0;
    Redeem(huge);
    EXPECT_EQ(status->text, kFailed);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(PreferenceStore::Instance().HasKey(std::string("Redeemed_") + kSmall));
}

// The used marker may be written only when the reward can be paid. Otherwise the player would lose
// the code and get nothing for it.
TEST_F(RedeemSystemTest, WithoutAWalletTheCodeIsNotUsedUp) {
    OpenPopup();
    // Both the component's reference and the wallet object itself are taken away, so the code can
    // be reached by neither route.
    redeem->currencyManager = nullptr;
    Destroy(Find("CurrencyManager"));
    Frame();
    LogCapture log;
    Redeem(kSmall);
    EXPECT_EQ(status->colour, kRed);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no wallet"));
    EXPECT_FALSE(PreferenceStore::Instance().HasKey(std::string("Redeemed_") + kSmall));
}

TEST_F(RedeemSystemTest, AUsedCodeStaysUsedAfterARestart) {
    TempDir dir;
    // This test needs a store backed by a file, since the marker has to outlive Close.
    PreferenceStore::Open(dir.path() / PreferenceStore::kFileName);
    OpenPopup();
    Redeem(kLarge);
    ASSERT_EQ(Coins(), 100000);
    PreferenceStore::Close();  // the game ends

    PreferenceStore::Open(dir.path() / PreferenceStore::kFileName);
    // The menu is loaded again as well, so the refusal must come from the saved marker and not
    // from anything the earlier popup remembered.
    OpenPopup();
    Redeem(kLarge);
    EXPECT_EQ(status->text, "This code has already been redeemed.");
    EXPECT_EQ(Coins(), 100000);
    EXPECT_EQ(Diamonds(), 1000);
}

// The order of the list matters here: the first entry must match the small code and the second the
// large one. The large reward is named by a separate entry, which must match the large code alone,
// or the small code would pay 100,000 coins.
TEST(RedeemCodesTest, TheShippedListNamesBothCodesOnlyByDigest) {
    const auto file =
        std::filesystem::path(LAYANGAN_SOURCE_DIR) / "content" / "redeem" / "codes.json";
    LogCapture log;
    const RedeemCodes codes = RedeemCodes::Load(file);
    ASSERT_EQ(codes.validCodes.size(), 2u);
    EXPECT_TRUE(RedeemSystem::EntryMatches(codes.validCodes[0], kSmall));
    EXPECT_TRUE(RedeemSystem::EntryMatches(codes.validCodes[1], kLarge));
    EXPECT_TRUE(RedeemSystem::EntryMatches(codes.largeRewardCode, kLarge));
    EXPECT_FALSE(RedeemSystem::EntryMatches(codes.largeRewardCode, kSmall));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Redeem"));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "Redeem"));
    // Nobody reading the game's files finds a code.
    std::ifstream in(file);
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find(kSmall), std::string::npos);
    EXPECT_EQ(text.find(kLarge), std::string::npos);
}

// SHA-256 works on blocks of 64 bytes and adds at least 9 bytes of padding and length, so inputs
// near a block's end take different paths through the padding. The repeated letters of 40 to 64
// characters cover those lengths.
TEST(RedeemCodesTest, DigestsAreSaltedSha256AndMatchOnlyTheirOwnCode) {
    const struct {
        std::string code;
        const char* digest;
    } cases[] = {
        {kSmall, "99553d16d2e77a997aac4dc934f38535ba598914a5ba9ed6d233fd7e910ab51f"},
        {kLarge, "6fb386707fcaee6e4514d44a4e03151dbf755afaf7fcc96274d091c34768dc98"},
        // Salt and code filling a block's length field, its end and more than one block.
        {std::string(40, 'A'), "e0c6bc076bc1dfebd139699d14f45f5f1a89571686e5b68d71f7e8d9cee10495"},
        {std::string(47, 'A'), "6dad597dedb58f376e359a8eded10af37781c33284c0408009310bdafcc91107"},
        {std::string(48, 'A'), "ec32b5344a3aff212a6182f021cb0d507ff19c9f595ce5069c6440d5a5eff764"},
        {std::string(64, 'A'), "3f5d765d5d23db5b10d94e1f11668907f47333547425f23c13f90313a525887b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.size());
        EXPECT_EQ(RedeemSystem::CodeDigest(c.code), c.digest);
        // The prefix decides how an entry is compared: with it the digest of the typed code must
        // match, without it the entry is taken as the code itself.
        EXPECT_TRUE(RedeemSystem::EntryMatches(std::string("sha256:") + c.digest, c.code));
        EXPECT_FALSE(RedeemSystem::EntryMatches(std::string("sha256:") + c.digest, c.code + "X"));
        EXPECT_FALSE(
            RedeemSystem::EntryMatches(c.digest, c.code));  // without the prefix it is a plain code
    }
    EXPECT_TRUE(RedeemSystem::EntryMatches("PLAIN1", "PLAIN1"));
    // An entry with the prefix never falls back to a plain comparison, even when the rest of it
    // equals the typed code.
    EXPECT_FALSE(RedeemSystem::EntryMatches("sha256:PLAIN1", "PLAIN1"));
}

TEST(RedeemCodesTest, BadFilesAcceptNoCodeAndBadEntriesAreSkippedWithoutShowingThem) {
    TempDir dir;
    const std::string good = std::string("sha256:") + RedeemSystem::CodeDigest("GOOD2");
    // Of these eight entries two survive, GOOD1 and the digest of GOOD2. The others are a number,
    // an empty text, lower-case letters, a leading blank, a digest that is too short and one of
    // the right length in upper case.
    const std::string json =
        R"({"validCodes": ["GOOD1", 7, "", "mango", " PAD", "sha256:abc", "sha256:)" +
        std::string(64, 'F') + R"(", ")" + good + R"("], "largeRewardCode": ")" + good + R"("})";
    const struct {
        const char* name;
        std::string json;  // empty: no file at all
        std::vector<std::string> codes;
        const char* logged;
    } cases[] = {
        {"missing", "", {}, "cannot be read; no code can be redeemed"},
        {"not json", "{ validCodes: ", {}, "no \"validCodes\" list"},
        {"list not an array", R"({"validCodes": "ABC"})", {}, "no \"validCodes\" list"},
        {"bad entries", json, {"GOOD1", good}, "could never match"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir.path() / (std::string(c.name) + ".json");
        // The temporary stream is destroyed at the end of this statement, which closes and flushes
        // the file before it is loaded.
        if (!c.json.empty()) std::ofstream(file) << c.json;
        LogCapture log;
        const RedeemCodes codes = RedeemCodes::Load(file);
        EXPECT_EQ(codes.validCodes, c.codes);
        EXPECT_TRUE(log.Contains(c.logged));
        // The log may say that an entry was skipped but must not quote it, whether it was bad or
        // good.
        EXPECT_FALSE(log.Contains("mango"));
        EXPECT_FALSE(log.Contains("GOOD"));
    }
    LogCapture log;
    // Reads the file that the last case above left in the directory. The two digest complaints are
    // for the short one and the upper-case one.
    RedeemCodes::Load(dir.path() / "bad entries.json");
    EXPECT_EQ(log.Count("64 lower-case hex digits"), 2);
}

}  // namespace
}  // namespace engine::test
