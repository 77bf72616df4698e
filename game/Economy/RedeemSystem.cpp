/*
 * Loads the list of accepted redeem codes and pays out for a typed one. A click trims and
 * upper-cases the text, looks it up in validCodes, asks the preference store whether it was used
 * before and makes sure a wallet exists; only then is it marked as used and paid. List entries are
 * plain codes or salted SHA-256 digests, and EntryMatches hides the difference from both the
 * lookup and the choice of reward. Loading drops an unusable entry on its own, so one bad entry
 * does not cost the rest of the list.
 */
#include "game/Economy/RedeemSystem.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/UiActions.h"

namespace game {
namespace {

// The message spells the amounts out, so changing coins or diamonds means changing its text too.
struct Reward {
    int coins;
    int diamonds;
    const char* message;
};
constexpr Reward kLargeReward{100000, 1000, "Success! You got 100,000 Coins & 1,000 Diamonds!"};
constexpr Reward kOrdinaryReward{2000, 100, "Success! You got 2,000 Coins & 100 Diamonds!"};

// Lists the ASCII blanks itself instead of asking the locale. Bytes of multi-byte UTF-8 characters
// do not count, so a no-break space stays part of the code.
bool IsBlank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Put in front of every code before it is digested, so that lists of digests
// of common words made for other games do not fit ours.
constexpr std::string_view kDigestSalt = "layangan-redeem:";
// A digest is 32 bytes, written as two hex digits per byte.
constexpr size_t kDigestHexLength = 64;

// n must lie between 1 and 31: with 0 the left shift would be by 32, which is undefined. The
// callers here pass constants from 2 to 25.
uint32_t RotateRight(uint32_t v, int n) { return (v >> n) | (v << (32 - n)); }

// SHA-256 of `bytes`, as lower-case hex.
std::string Sha256Hex(std::string_view bytes) {
    // These constants and the start values in h are fixed by the SHA-256 standard. A single
    // changed digit would stop listed digests from matching.
    static constexpr uint32_t k[64] = {
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4,
        0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe,
        0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f,
        0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7,
        0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc,
        0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b,
        0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116,
        0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7,
        0xc67178f2};
    uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                     0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

    std::vector<uint8_t> message(bytes.begin(), bytes.end());
    // Taken from the input before padding, because the trailer must state the length of the
    // original text in bits.
    const uint64_t bitLength = static_cast<uint64_t>(bytes.size()) * 8;
    // Padding is one 0x80 byte, zeros up to 56 bytes past a multiple of 64, then the length in
    // eight bytes, highest first. The 16-byte salt with an 8-byte code makes 24 bytes: 0x80 brings
    // it to 25, 31 zeros to 56 and the length to 64, one block.
    message.push_back(0x80);
    while (message.size() % 64 != 56) message.push_back(0);
    for (int i = 7; i >= 0; --i) message.push_back(static_cast<uint8_t>(bitLength >> (i * 8)));

    for (size_t block = 0; block < message.size(); block += 64) {
        uint32_t w[64];
        for (int i = 0; i < 16; ++i) {
            const uint8_t* b = &message[block + static_cast<size_t>(i) * 4];
            // Words are read highest byte first, whatever the device's byte order. Widening before
            // the shift keeps a byte of 0x80 or more from being shifted into the sign bit of an
            // int.
            w[i] = (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) |
                   uint32_t{b[3]};
        }
        // Stretches the 16 words of the block to one word per round. The sums rely on unsigned
        // arithmetic wrapping at 32 bits.
        for (int i = 16; i < 64; ++i) {
            const uint32_t s0 =
                RotateRight(w[i - 15], 7) ^ RotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const uint32_t s1 =
                RotateRight(w[i - 2], 17) ^ RotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
        for (int i = 0; i < 64; ++i) {
            const uint32_t s1 = RotateRight(e, 6) ^ RotateRight(e, 11) ^ RotateRight(e, 25);
            const uint32_t ch = (e & f) ^ (~e & g);
            const uint32_t t1 = hh + s1 + ch + k[i] + w[i];
            const uint32_t s0 = RotateRight(a, 2) ^ RotateRight(a, 13) ^ RotateRight(a, 22);
            const uint32_t maj = (a & b) ^ (a & c) ^ (b & c);
            const uint32_t t2 = s0 + maj;
            // The order matters: going from hh back to a, a variable is copied on before it is
            // overwritten.
            hh = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        // Adds the block's result to the running state, from which the next block starts.
        h[0] += a;
        h[1] += b;
        h[2] += c;
        h[3] += d;
        h[4] += e;
        h[5] += f;
        h[6] += g;
        h[7] += hh;
    }
    std::string hex;
    hex.reserve(kDigestHexLength);
    // The width of 8 keeps leading zeros; without it a small word would shorten the digest and no
    // entry could match.
    for (uint32_t v : h) hex += fmt::format("{:08x}", v);
    return hex;
}

// Upper-case hex is refused because CodeDigest writes lower case and the comparison is exact. The
// second substr is reached only when the prefix matched, so its start is never past the end of the
// entry.
bool IsDigestEntry(std::string_view entry) {
    const std::string_view prefix = RedeemSystem::kDigestPrefix;
    if (entry.substr(0, prefix.size()) != prefix) return false;
    const std::string_view hex = entry.substr(prefix.size());
    return hex.size() == kDigestHexLength && std::all_of(hex.begin(), hex.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Whether a list entry could ever match a typed code; `why` says what is wrong when not.
bool UsableEntry(const std::string& entry, const char*& why) {
    // The prefix alone decides the kind: a malformed digest is rejected here rather than kept as a
    // plain code.
    if (entry.rfind(RedeemSystem::kDigestPrefix, 0) == 0) {
        why = "is not \"sha256:\" and 64 lower-case hex digits";
        return IsDigestEntry(entry);
    }
    why = "has lower-case letters or blanks at its ends and could never match";
    // Typed codes are normalised before they are compared, so a plain entry has to be in that form
    // already: "kite10" would become "KITE10", differs from itself and is dropped.
    return entry.size() <= RedeemSystem::kMaxCodeLength &&
           RedeemSystem::NormaliseCode(entry) == entry;
}

}  // namespace

RedeemCodes RedeemCodes::Load(const std::filesystem::path& file) {
    RedeemCodes codes;
    const std::optional<std::string> text = engine::ReadTextFile(file);
    if (!text) {
        engine::Log::Error("Redeem: {} cannot be read; no code can be redeemed", file.string());
        return codes;
    }
    // With exceptions switched off, broken JSON comes back as a discarded value, which the next
    // test catches.
    const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    // The order of the tests matters: j is const, and reading a missing key from a const object
    // with [] is not allowed, so contains comes first.
    if (j.is_discarded() || !j.is_object() || !j.contains("validCodes") ||
        !j["validCodes"].is_array()) {
        engine::Log::Error("Redeem: {} has no \"validCodes\" list; no code can be redeemed",
                           file.string());
        return codes;
    }
    // Entries are reported by their place in the list, never by their text.
    for (size_t i = 0; i < j["validCodes"].size(); ++i) {
        // The logged place counts from 0: the second entry is reported as code 1.
        const auto& v = j["validCodes"][i];
        if (!v.is_string() || v.get<std::string>().empty()) {
            engine::Log::Error("Redeem: code {} of {} is not a text; skipped", i,
                               file.filename().string());
            continue;
        }
        const std::string code = v.get<std::string>();
        const char* why = "";
        if (!UsableEntry(code, why)) {
            engine::Log::Error("Redeem: code {} of {} {}; skipped", i, file.filename().string(),
                               why);
            continue;
        }
        codes.validCodes.push_back(code);
    }
    // A missing key is no error here; largeRewardCode stays empty and ends in the warning below.
    if (auto it = j.find("largeRewardCode"); it != j.end()) {
        if (it->is_string()) {
            codes.largeRewardCode = it->get<std::string>();
        } else {
            engine::Log::Error(
                "Redeem: \"largeRewardCode\" of {} is not a text; every code pays the ordinary "
                "reward",
                file.filename().string());
        }
    }
    // Compares the texts as written, so a plain large-reward code and its digest in the list count
    // as different. The codes are returned either way.
    if (std::find(codes.validCodes.begin(), codes.validCodes.end(), codes.largeRewardCode) ==
        codes.validCodes.end()) {
        engine::Log::Warning("Redeem: the large-reward code is not among the valid codes of {}",
                             file.filename().string());
    }
    return codes;
}

// " kite10 " becomes "KITE10", and text of blanks alone becomes empty. Letters outside ASCII keep
// their case.
std::string RedeemSystem::NormaliseCode(std::string_view typed) {
    size_t begin = 0;
    size_t end = typed.size();
    while (begin < end && IsBlank(static_cast<unsigned char>(typed[begin]))) ++begin;
    while (end > begin && IsBlank(static_cast<unsigned char>(typed[end - 1]))) --end;
    std::string code(typed.substr(begin, end - begin));
    for (char& c : code) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return code;
}

// The code must be normalised first, since "kite10" and "KITE10" give different digests.
std::string RedeemSystem::CodeDigest(std::string_view code) {
    std::string salted(kDigestSalt);
    salted += code;
    return Sha256Hex(salted);
}

bool RedeemSystem::EntryMatches(std::string_view entry, std::string_view code) {
    // A malformed digest falls through to the plain comparison, where its lower-case "sha256:"
    // cannot equal a normalised code.
    if (IsDigestEntry(entry))
        return entry.substr(std::string_view(kDigestPrefix).size()) == CodeDigest(code);
    return entry == code;
}

// The wallet assigned in the scene wins over the shared instance. It can be null, so callers must
// check.
CurrencyManager* RedeemSystem::Wallet() const {
    if (CurrencyManager* w = currencyManager.Get()) return w;
    return CurrencyManager::Instance.Get();
}

void RedeemSystem::OnRedeemButtonClick() {
    // Without an input field the text counts as empty and the player is asked for a code.
    engine::InputField* field = codeInputField.Get();
    const std::string typed = field ? field->text() : std::string();
    // The lookup, the store key and the reward all use this form, so different spellings of one
    // code share a single used mark.
    const std::string code = NormaliseCode(typed);
    if (code.empty()) {
        SetStatusMessage("Please enter a code first!", kErrorColour);
        return;
    }
    // No listed code is longer than kMaxCodeLength: longer input is refused before any lookup.
    const bool listed =
        code.size() <= kMaxCodeLength &&
        std::any_of(validCodes.begin(), validCodes.end(),
                    [&](const std::string& entry) { return EntryMatches(entry, code); });
    if (!listed) {
        SetStatusMessage("Invalid code. Please try again!", kErrorColour);
        return;
    }
    engine::PreferenceStore& store = engine::PreferenceStore::Instance();
    // Built from the typed code, not from the list entry, so the mark still holds when an entry
    // changes from plain text to a digest.
    const std::string key = kRedeemedKeyPrefix + code;
    if (store.HasKey(key)) {
        SetStatusMessage("This code has already been redeemed.", kErrorColour);
        return;
    }
    if (!Wallet()) {
        // Marking the code without a wallet to pay into would lose the reward for good.
        engine::Log::Error("RedeemSystem: no wallet in the scene; the code is left unused");
        SetStatusMessage("Redeeming is not available right now.", kErrorColour);
        return;
    }
    // Marked before paying, so the code already counts as used when the wallet changes. A failed
    // save is logged and the reward is still paid.
    store.SetInt(key, 1);
    if (!store.Save())
        engine::Log::Error(
            "RedeemSystem: the used code could not be saved yet; it stays marked for this session");
    GiveReward(code);
}

// Neither checks the list nor marks the code; the caller must have done both.
void RedeemSystem::GiveReward(const std::string& code) {
    // An empty largeRewardCode means that no code pays the large reward.
    const Reward& reward = !largeRewardCode.empty() && EntryMatches(largeRewardCode, code)
                               ? kLargeReward
                               : kOrdinaryReward;
    SetStatusMessage(reward.message, kSuccessColour);
    if (CurrencyManager* wallet = Wallet()) {
        wallet->AddCoins(reward.coins);
        wallet->AddDiamonds(reward.diamonds);
    } else {
        engine::Log::Error(
            "RedeemSystem: no wallet in the scene; the reward of a code was not paid");
    }
}

void RedeemSystem::SetStatusMessage(const std::string& message, engine::Vec4 colour) {
    engine::Label* label = statusText.Get();
    // The label is optional; redeeming works the same without it.
    if (!label) return;
    label->text = message;
    label->colour = colour;
}

void RedeemSystem::RegisterActions() {
    engine::UiActions::Register<RedeemSystem>("RedeemSystem.OnRedeemButtonClick",
                                              &RedeemSystem::OnRedeemButtonClick);
}

}  // namespace game
