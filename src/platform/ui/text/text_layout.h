#pragma once

#include <vector>

#include "platform/ui/text/font.h"
#include "platform/ui/text/markup.h"

namespace tactics {

/// A text as glyphs, and as lines for one width. It does not depend on the screen's resolution.
class TextLayout {
public:
    struct Glyph {
        /// Null for a line break.
        const Font* font;
        uint32_t id;
        int letter;
        float advance;
        Vector2 offset;
    };

    struct Line {
        /// Its glyphs.
        size_t begin, end;
        /// Without the blanks at which it was broken.
        float width;
        // Down from the top of the text.
        float top, baseline, bottom;
    };

    /// Characters that `font` lacks come from the default font. Without a font there are no glyphs.
    void Shape(std::vector<Letter> letters, Ref<Font> font, float plainSize);
    /// There is always at least one line.
    std::vector<Line> Break(float maxWidth, float lineSpacing) const;

    const std::vector<Letter>& Letters() const { return letters_; }
    const std::vector<Glyph>& Glyphs() const { return glyphs_; }

private:
    const Font* FontFor(char32_t character) const;
    void ShapeRun(size_t begin, size_t end, const Font& font);
    char32_t CharacterOf(size_t glyph) const { return letters_[glyphs_[glyph].letter].character; }
    size_t EndOfLine(size_t begin, float maxWidth) const;

    Ref<Font> font_;
    Ref<Font> fallback_;
    float plainSize_ = 0;
    std::vector<Letter> letters_;
    std::vector<Glyph> glyphs_;
};

}  // namespace tactics
