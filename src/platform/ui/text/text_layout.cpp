/*
 * Lays out styled letters in two steps. Shape cuts them into runs of one style and one font and
 * stores a flat list of glyphs with advances in text units; a line break becomes a glyph without a
 * font. Break then divides that list into lines for a given width, asking EndOfLine for each end,
 * and changes nothing, so it can be called again for other widths.
 */
#include "platform/ui/text/text_layout.h"

namespace tactics {
namespace {

constexpr float kBoldWidening = 0.03f;  // ems
/// A rectangle sized to its text must not wrap it over a rounding error.
constexpr float kWidthTolerance = 0.01f;

constexpr std::u32string_view kNeverFirst = U",.!?:;)]}%，。、！？：；）》〉」』】〕”’…—～·％";
constexpr std::u32string_view kNeverLast = U"([{（《〈「『【〔“‘";

bool IsBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == U'\u3000';
}

/// Of the scripts that break between any two characters.
bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // The prohibitions come first and win over the permissions below. A blank never starts a
    // wrapped line but stays at the end of the one before, and "well-known" may break after its
    // hyphen.
    if (IsBlank(after) || kNeverFirst.find(after) != std::u32string_view::npos ||
        kNeverLast.find(before) != std::u32string_view::npos) {
        return false;
    }
    return IsBlank(before) || before == '-' || IsWide(before) || IsWide(after);
}

}  // namespace

const Font* TextLayout::FontFor(char32_t character) const {
    if (character == '\n') {
        return nullptr;
    }
    // A character that neither font has stays with the main one, which then supplies its glyph for
    // missing characters. Calling this requires a main font.
    const bool borrows =
        fallback_ && fallback_ != font_ && !font_->Has(character) && fallback_->Has(character);
    return borrows ? fallback_.Get() : font_.Get();
}

void TextLayout::Shape(std::vector<Letter> letters, Ref<Font> font, float plainSize) {
    letters_ = std::move(letters);
    font_ = std::move(font);
    fallback_ = Font::Default();
    plainSize_ = plainSize;
    glyphs_.clear();
    // Without a font there are no glyphs at all, and Break then gives a single line of no height.
    for (size_t begin = 0, end = 0; font_ && begin < letters_.size(); begin = end) {
        const Font* runFont = FontFor(letters_[begin].character);
        end = begin + 1;
        if (!runFont) {
            glyphs_.push_back({nullptr, 0, static_cast<int>(begin), 0, {}});
            continue;
        }
        const LetterStyle& style = letters_[begin].style;
        // Kerning and ligatures work only within a run, so it is made as long as style and font
        // allow.
        while (end < letters_.size() && letters_[end].style == style &&
               FontFor(letters_[end].character) == runFont) {
            ++end;
        }
        ShapeRun(begin, end, *runFont);
    }
}

void TextLayout::ShapeRun(size_t begin, size_t end, const Font& font) {
    constexpr char32_t kZeroWidthSpace = 0x200B;
    std::vector<uint32_t> characters;
    for (size_t i = begin; i < end; ++i) {
        const char32_t character = letters_[i].character;
        // Control characters are replaced one for one, never dropped, so that positions in the run
        // still match the letters.
        characters.push_back(character == '\t' ? ' '
                             : character < ' ' ? kZeroWidthSpace
                                               : character);
    }
    const LetterStyle& style = letters_[begin].style;
    for (const Font::ShapedGlyph& glyph : font.Shape(characters)) {
        // Bold strokes need more room: 0.5 em at size 20 advances by 10.6 and not 10. Marks
        // without an advance of their own keep 0.
        const float advance =
            glyph.advance + (style.isBold && glyph.advance > 0 ? kBoldWidening : 0);
        // The shaped index counts from the start of the run: index 2 in a run that begins at
        // letter 10 is letter 12.
        glyphs_.push_back({&font, glyph.id, static_cast<int>(begin) + glyph.character,
                           advance * style.size, glyph.offset * style.size});
    }
}

size_t TextLayout::EndOfLine(size_t begin, float maxWidth) const {
    size_t lastChance = begin;
    float width = 0;
    for (size_t i = begin; i < glyphs_.size(); ++i) {
        if (!glyphs_[i].font) {
            return i + 1;
        }
        width += glyphs_[i].advance;
        // The first glyph is taken whatever its width, so each line makes progress. Glyphs of one
        // letter are never separated.
        if (i == begin || glyphs_[i].letter == glyphs_[i - 1].letter) {
            continue;
        }
        if (CanBreakBetween(CharacterOf(i - 1), CharacterOf(i))) {
            lastChance = i;
        }
        // With five glyphs "ab cd" of 10 each and a width of 35, the c reaches 40 and the line
        // ends at 3, after the blank. A word with no earlier chance is cut before the glyph that
        // overflows. Blanks may stick out.
        if (width > maxWidth + kWidthTolerance && !IsBlank(CharacterOf(i))) {
            return lastChance > begin ? lastChance : i;
        }
    }
    return glyphs_.size();
}

std::vector<TextLayout::Line> TextLayout::Break(float maxWidth, float lineSpacing) const {
    const float ascent = font_ ? font_->Ascent() : 0;
    const float height = font_ ? ascent + font_->Descent() : 0;
    std::vector<Line> lines;
    float top = 0;
    for (size_t begin = 0;;) {
        const size_t end = EndOfLine(begin, maxWidth);
        const bool endsInBreak = end > begin && !glyphs_[end - 1].font;
        const bool isWrapped = !endsInBreak && end < glyphs_.size();
        // An empty line has no letters to take a size from, as after a final line break, so it
        // gets the plain size.
        float size = end == begin ? plainSize_ : 0;
        float pen = 0;
        float width = 0;
        for (size_t i = begin; i < end; ++i) {
            size = std::max(size, letters_[glyphs_[i].letter].style.size);
            pen += glyphs_[i].advance;
            // Blanks at the end of a wrapped line do not count, or they would push it off centre.
            width = isWrapped && IsBlank(CharacterOf(i)) ? width : pen;
        }
        lines.push_back({begin, end, width, top, top + ascent * size, top + height * size});
        if (!endsInBreak && !isWrapped) {
            return lines;
        }
        // Spacing moves only the next line's top. With a height of 1.2 em, size 20 and spacing
        // 1.5, this line is 24 high and the next starts 36 below its top.
        top += height * size * lineSpacing;
        begin = end;
    }
}

}  // namespace tactics
