#pragma once
// The UI's typeface: DejaVu Sans and DejaVu Sans Bold, read with
// stb_truetype so that labels measure text headless with the same metrics
// the front end draws it with. A size is a pixel height in the
// stb_truetype sense (ascent minus descent), the same number Dear ImGui
// takes, and it is also the label's line height. Without the font files
// the metrics fall back to an approximation (logged once).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

enum class FontStyle { Regular, Bold };

class UiFont {
public:
    static UiFont& Get();  // loads the default files on first use

    // Loads both faces. False (logged) when a file cannot be read: a missing
    // bold face uses the regular one; with neither, approximate metrics.
    bool Load(const std::filesystem::path& regular, const std::filesystem::path& bold);
    // The standard places: $LAYANGAN_FONT_DIR, content/fonts beside the
    // working folder, then the system's DejaVu folder.
    bool LoadDefault();
    bool hasRealMetrics(FontStyle style) const;
    int generation() const { return loadGeneration; }  // bumps on every load, for layout caches

    // Horizontal advance of a code point at a size, in the size's units.
    float Advance(char32_t codepoint, FontStyle style, float size) const;
    float Ascent(FontStyle style, float size) const;   // above the baseline
    float Descent(FontStyle style, float size) const;  // below the baseline, positive
    float LineHeight(FontStyle style, float size) const;
    // The code point that is measured and drawn for `codepoint`: itself when
    // it lies in GlyphRanges() and the face has it, else U+FFFD (or '?').
    char32_t Resolve(char32_t codepoint, FontStyle style) const;

    // The TTF bytes and where they came from, for the front end's font atlas
    // (empty when the face is not loaded).
    const std::vector<uint8_t>& FileData(FontStyle style) const;
    const std::filesystem::path& FilePath(FontStyle style) const;
    // Inclusive code point ranges the toolkit draws: Latin with its
    // supplements (English and Indonesian), general punctuation, a few symbols.
    static const std::vector<std::pair<char32_t, char32_t>>& GlyphRanges();
    static bool InRanges(char32_t codepoint);

    UiFont();
    ~UiFont();
    UiFont(const UiFont&) = delete;
    UiFont& operator=(const UiFont&) = delete;

private:
    struct Face;
    static std::unique_ptr<Face> ReadFace(const std::filesystem::path& path);
    const Face* FaceFor(FontStyle style) const;
    std::unique_ptr<Face> regularFace;
    std::unique_ptr<Face> boldFace;
    bool attempted = false;
    mutable bool warnedApproximate = false;
    int loadGeneration = 0;
};

}  // namespace engine
