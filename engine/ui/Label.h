#pragma once
// A line or block of text with the rich-text subset of RichText.h: colours,
// bold, sizes and inline sprites from a sprite set. Wraps words to its
// rectangle's width, aligns in its rectangle, and measures itself with the
// real font metrics (UiFont) so layouts and marquees can size to it. A
// typewriter either appends to `text` (a tag cut short shows nothing) or
// raises maxVisibleCharacters over a full text (no reflow while typing).
// Bad markup and bad UTF-8 are logged once per text and drawn as best it can.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/SpriteSet.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Label : public UiGraphic {
public:
    Label() { raycastTarget = false; }

    std::string text;                          // UTF-8 with markup
    float fontSize = 36.0f;                    // canvas units; also the line height
    FontStyle fontStyle = FontStyle::Regular;  // <b> switches to bold
    Alignment alignment = Alignment::UpperLeft;
    bool wordWrap = true;                      // break lines at the rectangle's width
    bool richText = true;                      // false shows tags as written
    int maxVisibleCharacters = -1;             // characters shown (tags excluded); -1 all
    float lineSpacing = 0.0f;                  // extra canvas units between lines
    std::shared_ptr<const SpriteSet> spriteSet;  // for <sprite=N>; none uses SpriteSet::Default()
    Vec4 shadowColour{0.0f};                   // drop shadow when alpha > 0
    Vec2 shadowOffset{2.0f, -3.0f};            // canvas units
    Vec4 outlineColour{0.0f};                  // outline when alpha > 0 and outlineWidth > 0
    float outlineWidth = 0.0f;                 // canvas units

    // Width of the widest line without wrapping, canvas units (any length of text).
    float preferredWidth() const;
    // Height of all lines when wrapped at the current width.
    float preferredHeight() const;
    // Characters the text shows (tags excluded): the typewriter's end.
    int visibleCharacterCount() const;
    // The lines as drawn at the current rectangle.
    const TextLayoutResult& Layout() const;
    // Where a caret after the last shown character stands, in rect() frame:
    // the baseline point and the line height.
    Vec2 EndOfTextPosition(float* lineHeight = nullptr) const;
    // Layout is computed on demand; this only drops the cache.
    void ForceMeshUpdate() const { cacheValid = false; }

    void Paint(UiPaintContext& context) const override;

private:
    const TextLayoutResult& LayoutFor(float wrapWidth, float boxWidth) const;
    float BlockTop(const UiRect& r, float height) const;
    void ReportProblems(const std::vector<std::string>& problems) const;

    struct CacheKey {
        std::string text;
        float fontSize = 0.0f;
        FontStyle style = FontStyle::Regular;
        bool rich = true;
        float wrapWidth = 0.0f;
        float boxWidth = 0.0f;
        Alignment alignment = Alignment::UpperLeft;
        float lineSpacing = 0.0f;
        const SpriteSet* sprites = nullptr;
        int fontGeneration = 0;
        bool operator==(const CacheKey&) const = default;
    };
    mutable CacheKey cacheKey;
    mutable TextLayoutResult cache;
    mutable bool cacheValid = false;
    mutable CacheKey wideKey;         // the unwrapped layout behind preferredWidth
    mutable TextLayoutResult wide;
    mutable bool wideValid = false;
    mutable std::string reportedText;  // problems of this text were logged
};

}  // namespace engine
