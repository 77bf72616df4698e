/*
 * Reads a regular and a bold typeface with stb_truetype and measures text from them. Load fills
 * both faces through ReadFace, and Get runs LoadDefault first if no load was attempted. The
 * measuring methods go through FaceFor, which lends one face for the other and gives null when
 * neither exists; fixed fractions of the size then stand in. FileData, FilePath and hasRealMetrics
 * look only at the style asked for. Metrics stay in font units and are scaled on each call.
 */
#include "engine/ui/UiFont.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

#include <stb/stb_truetype.h>

namespace engine {

struct UiFont::Face {
    // info keeps pointers into these bytes, so they must stay unchanged for as long as the face
    // lives.
    std::vector<uint8_t> data;
    std::filesystem::path path;
    stbtt_fontinfo info{};
    float unitsPerPixelHeight = 1.0f;  // 1 / (ascent - descent) in font units
    float ascent = 0.0f;               // font units
    float descent = 0.0f;              // font units, positive below the baseline
    float lineGap = 0.0f;              // font units
    // Filled on demand by const methods; held in the face, so a new load drops them with the font
    // they came from.
    mutable std::unordered_map<char32_t, float> advances;  // font units
    mutable std::unordered_map<char32_t, bool> present;
};

namespace {
// The two fractions add up to 1, matching LineHeight, which returns the plain size when there is
// no face.
constexpr float kApproxAscent = 0.78f;
constexpr float kApproxDescent = 0.22f;

// Fractions of the size: an 'i' at size 50 is 14 wide.
float ApproxAdvance(char32_t cp) {
    if (cp == ' ') return 0.32f;
    if (cp == 'i' || cp == 'l' || cp == 'j' || cp == '.' || cp == ',' || cp == '\'' ||
        cp == '!' || cp == '|' || cp == ':' || cp == ';')
        return 0.28f;
    if (cp == 'm' || cp == 'w' || cp == 'M' || cp == 'W') return 0.86f;
    if (cp >= 'A' && cp <= 'Z') return 0.68f;
    return 0.56f;
}
}  // namespace

std::unique_ptr<UiFont::Face> UiFont::ReadFace(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    auto face = std::make_unique<Face>();
    face->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    face->path = path;
    const unsigned char* bytes = face->data.data();
    int offset = stbtt_GetFontOffsetForIndex(bytes, 0);
    if (face->data.empty() || offset < 0 || !stbtt_InitFont(&face->info, bytes, offset)) {
        return nullptr;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
    face->ascent = static_cast<float>(ascent);
    // The font gives descent as a negative number; flipping it lets Descent and LineHeight add
    // plain positives.
    face->descent = static_cast<float>(-descent);
    face->lineGap = static_cast<float>(gap);
    // Scale for a height of one pixel, multiplied by the size later. With ascent 1900 and descent
    // -500 it is 1/2400, so at size 24 the ascent is 19.
    face->unitsPerPixelHeight = stbtt_ScaleForPixelHeight(&face->info, 1.0f);
    return face;
}

UiFont::UiFont() = default;
UiFont::~UiFont() = default;

UiFont& UiFont::Get() {
    static UiFont font;
    // Load sets attempted even when it fails, so missing files are not searched for again on every
    // call.
    if (!font.attempted) font.LoadDefault();
    return font;
}

bool UiFont::Load(const std::filesystem::path& regular, const std::filesystem::path& bold) {
    attempted = true;
    warnedApproximate = false;
    // Counts failed loads too, since the old faces are replaced either way and cached measurements
    // no longer hold.
    ++loadGeneration;
    regularFace = ReadFace(regular);
    boldFace = ReadFace(bold);
    if (!regularFace) Log::Warning("UI font '{}' could not be read", regular.string());
    if (!boldFace) Log::Warning("UI bold font '{}' could not be read", bold.string());
    return regularFace && boldFace;
}

bool UiFont::LoadDefault() {
    std::vector<std::filesystem::path> dirs;
    if (const char* env = std::getenv("LAYANGAN_FONT_DIR")) dirs.emplace_back(env);
    dirs.emplace_back("content/fonts");
    dirs.emplace_back("/usr/share/fonts/truetype/dejavu");
    for (const auto& dir : dirs) {
        std::error_code ec;
        // Only the regular file decides the folder; a missing bold there does not move the search
        // on. The error code keeps exists from throwing.
        if (std::filesystem::exists(dir / "DejaVuSans.ttf", ec)) {
            return Load(dir / "DejaVuSans.ttf", dir / "DejaVuSans-Bold.ttf");
        }
    }
    // Nothing was found, but loading anyway marks the attempt and logs the paths.
    return Load(dirs.back() / "DejaVuSans.ttf", dirs.back() / "DejaVuSans-Bold.ttf");
}

const UiFont::Face* UiFont::FaceFor(FontStyle style) const {
    const Face* f = style == FontStyle::Bold ? boldFace.get() : regularFace.get();
    if (!f) f = style == FontStyle::Bold ? regularFace.get() : boldFace.get();
    if (!f && !warnedApproximate) {
        warnedApproximate = true;
        Log::Warning("No UI font is loaded: text is measured with approximate metrics");
    }
    return f;
}

// Ignores the substitution in FaceFor: with only the regular face loaded, Bold gives false
// although its text is measured with real metrics.
bool UiFont::hasRealMetrics(FontStyle style) const {
    return (style == FontStyle::Bold ? boldFace : regularFace) != nullptr;
}

char32_t UiFont::Resolve(char32_t cp, FontStyle style) const {
    const Face* f = FaceFor(style);
    auto has = [&](char32_t c) {
        if (!InRanges(c)) return false;
        // With no face to ask, every code point in the ranges counts as present.
        if (!f) return true;
        auto it = f->present.find(c);
        if (it != f->present.end()) return it->second;
        bool p = stbtt_FindGlyphIndex(&f->info, static_cast<int>(c)) != 0;
        f->present.emplace(c, p);
        return p;
    };
    if (has(cp)) return cp;
    if (has(0xFFFD)) return 0xFFFD;
    // Reached only when a loaded face lacks U+FFFD, because that code point is itself in the
    // ranges.
    return '?';
}

float UiFont::Advance(char32_t cp, FontStyle style, float size) const {
    const Face* f = FaceFor(style);
    if (!f) return ApproxAdvance(cp) * size;
    // One entry in font units serves every size: 1200 units at a scale of 1/2400 and size 24 give
    // 12.
    auto it = f->advances.find(cp);
    if (it == f->advances.end()) {
        int adv = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&f->info, static_cast<int>(cp), &adv, &lsb);
        it = f->advances.emplace(cp, static_cast<float>(adv)).first;
    }
    return it->second * f->unitsPerPixelHeight * size;
}

float UiFont::Ascent(FontStyle style, float size) const {
    const Face* f = FaceFor(style);
    return f ? f->ascent * f->unitsPerPixelHeight * size : kApproxAscent * size;
}

float UiFont::Descent(FontStyle style, float size) const {
    const Face* f = FaceFor(style);
    return f ? f->descent * f->unitsPerPixelHeight * size : kApproxDescent * size;
}

float UiFont::LineHeight(FontStyle style, float size) const {
    const Face* f = FaceFor(style);
    return f ? (f->ascent + f->descent + f->lineGap) * f->unitsPerPixelHeight * size : size;
}

const std::vector<uint8_t>& UiFont::FileData(FontStyle style) const {
    static const std::vector<uint8_t> none;
    // No substitution here, so a caller can tell that a face is missing. The returned reference is
    // good until the next Load replaces the face.
    const Face* f = style == FontStyle::Bold ? boldFace.get() : regularFace.get();
    return f ? f->data : none;
}

const std::filesystem::path& UiFont::FilePath(FontStyle style) const {
    static const std::filesystem::path none;
    const Face* f = style == FontStyle::Bold ? boldFace.get() : regularFace.get();
    return f ? f->path : none;
}

const std::vector<std::pair<char32_t, char32_t>>& UiFont::GlyphRanges() {
    static const std::vector<std::pair<char32_t, char32_t>> ranges = {
        {0x0020, 0x007E},  // Basic Latin
        {0x00A0, 0x00FF},  // Latin-1 Supplement
        {0x0100, 0x017F},  // Latin Extended-A
        {0x2010, 0x2027},  // dashes, quotes, bullet, ellipsis
        {0x2030, 0x203A},  // per mille, primes, angle quotes
        {0x20AC, 0x20AC},  // euro
        {0x2190, 0x2193},  // arrows
        {0x25A0, 0x25A1},  // squares
        {0x25B2, 0x25C0},  // triangles
        {0x25CB, 0x25CF},  // circles
        {0x2605, 0x2606},  // stars
        {0x2713, 0x2714},  // check marks
        {0x2715, 0x2717},  // crosses
        {0xFFFD, 0xFFFD},  // replacement character
    };
    return ranges;
}

bool UiFont::InRanges(char32_t cp) {
    for (const auto& [lo, hi] : GlyphRanges()) {
        if (cp >= lo && cp <= hi) return true;
    }
    return false;
}

}  // namespace engine
