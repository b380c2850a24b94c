/*
 * Turns the fields of a text into a mesh of glyph quads and answers questions about carets. Work
 * runs in stages that are redone only when their input changes: Reshape shapes the letters, Lines
 * breaks them at the rectangle's width, and OnPopulateMesh places them with pictures from the
 * shared atlas. ShownLineCount, PenOf and AddGlyphs read the stored lines as they are, so Lines
 * has to be called before them. Lines measure downwards from the top of the text, while the
 * rectangle's y axis points up.
 */
#include "platform/ui/text/text.h"

#include <glm/common.hpp>

#include "platform/ui/text/glyph_atlas.h"
#include "platform/ui/ui_system.h"

namespace tactics {
namespace {

// Sideways shift for each unit of height: a point 10 above the baseline moves 2 to the right, and
// one below it moves left.
constexpr float kItalicSlant = 0.2f;

}  // namespace

void Text::OnRefresh() {
    Graphic::OnRefresh();
    Reshape();
}

void Text::Reshape() {
    // The fields are public and change without notice, so they are compared with a copy of those
    // last shaped.
    const bool isNew = !shaped_ || *shaped_ != static_cast<TextContent&>(*this);
    if (isNew) {
        shaped_ = static_cast<TextContent&>(*this);
        ++Service<UiSystem>().counts.shapedTexts;
        const auto size = static_cast<float>(std::max(fontSize, 1));
        // A font that could not be had shows nothing, where none shows the default one.
        const Ref<Font> shown = !font ? Font::Default() : font->IsStandIn() ? nullptr : font;
        layout_.Shape(ReadLetters(text, {size, bold, italic}, richText), shown, size);
    }
    // Update stands first so that it runs even when the content is new.
    if (Update<TextFlowSettings>(seenFlow_, *this) || isNew) {
        lines_.clear();
        SetVerticesDirty();
        MarkLayoutDirty(Owner());
    }
}

const std::vector<TextLayout::Line>& Text::Lines() {
    Reshape();
    // Without wrapping the width is infinite, so resizing the rectangle breaks nothing anew. Break
    // gives at least one line even for an empty text, so an empty list can only mean out of date.
    if (Update(brokenAt_, wrap ? Rectangle().Size().x : INFINITY) || lines_.empty()) {
        lines_ = layout_.Break(brokenAt_, lineSpacing);
    }
    return lines_;
}

float Text::PreferredWidth() {
    Reshape();
    float width = 0;
    // Breaks into a temporary list and leaves the stored lines alone. At infinite width only the
    // text's own line breaks count.
    for (const TextLayout::Line& line : layout_.Break(INFINITY, lineSpacing)) {
        width = std::max(width, line.width);
    }
    return width;
}

LayoutSizes Text::Measure(int axis) {
    return {.preferred = axis == kHorizontal ? PreferredWidth() : PreferredHeight()};
}

size_t Text::ShownLineCount() const {
    size_t count = lines_.size();
    // The first line stays however low the rectangle is. With bottoms at 30, 60 and 90 and a
    // height of 70, two lines are shown.
    while (truncate && count > 1 && lines_[count - 1].bottom > Rectangle().Size().y + 0.01f) {
        --count;
    }
    return count;
}

Vector2 Text::PenOf(const TextLayout::Line& line, size_t shownLines) const {
    const Rect area = Rectangle().GetRect();
    const Vector2 size(line.width, lines_[shownLines - 1].bottom);
    return area.Min() + (area.Size() - size) * FractionOf(alignment) +
           Vector2(0, size.y - line.baseline);
}

void Text::OnPopulateMesh(Geometry& mesh) {
    Lines();
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    // First a fresh page; only a text that overflows one by itself gets a larger one.
    for (bool isFresh = false; !AddGlyphs(mesh) && (!isFresh || atlas.CanGrow()); isFresh = true) {
        // The first failure gives an empty page of the same size, and later ones double it up to
        // the limit. The mesh must be cleared too, since its quads point into the page before. If
        // even the largest page is too small, the glyphs that fitted remain.
        atlas.TurnPage(isFresh);
        mesh.Clear();
    }
    // Taken last, because turning the page replaces the texture.
    page_ = atlas.Page();
}

bool Text::AddGlyphs(Geometry& mesh) {
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    const float density = PixelDensity() > 0 ? PixelDensity() : 1;
    const Vector2 corner = Rectangle().GetRect().Min();
    const size_t shownLines = ShownLineCount();
    for (const TextLayout::Line& line : std::span(lines_).first(shownLines)) {
        Vector2 pen = PenOf(line, shownLines);
        // A glyph without a font stands for a line break and can only be the last of its line.
        for (size_t i = line.begin; i < line.end && layout_.Glyphs()[i].font; ++i) {
            const TextLayout::Glyph& glyph = layout_.Glyphs()[i];
            const LetterStyle& style = layout_.Letters()[glyph.letter].style;
            // At size 24 and density 1.5 the glyph is drawn with 36 pixels and scaled back by 24 /
            // 36 below. Size 300 at density 1 stops at 255 and is magnified.
            const float pixels =
                Clamp<float>(std::round(style.size * density), 1, GlyphAtlas::kMaxPixelSize);
            const GlyphAtlas::Entry* entry =
                atlas.Find(*glyph.font, glyph.id, static_cast<int>(pixels), style.isBold);
            if (!entry) {
                return false;
            }
            // On whole pixels, as long as the rectangle's corner is on one.
            const Vector2 origin =
                corner + glm::round((pen + glyph.offset - corner) * density) / density;
            // The pen itself is never rounded, so rounding errors do not add up along the line. It
            // moves before the blank test so that spaces take up room.
            pen.x += glyph.advance;
            if (entry->area.width == 0) {
                continue;
            }
            // A tag's colour still fades with the alpha of the whole text.
            const Color ink = style.color ? *style.color * Color{1, 1, 1, color.a} : color;
            mesh.AddQuad(entry->area, entry->uv, Color32::From(ink));
            for (Vertex& vertex : std::span(mesh.vertices).last(4)) {
                // Slanted first, while y is still measured from the baseline.
                vertex.position.x += style.isItalic ? vertex.position.y * kItalicSlant : 0;
                vertex.position = Vector3(origin, 0) + vertex.position * (style.size / pixels);
            }
        }
    }
    return true;
}

Rect Text::CaretAt(int character) {
    const std::vector<TextLayout::Line>& lines = Lines();
    const std::vector<TextLayout::Glyph>& glyphs = layout_.Glyphs();
    auto line = lines.begin();
    // A line gives way to the next when the next one's first glyph is not past the character. In
    // "ab\ncd" character 2, the break, stays on the first line and 3 goes to the second. The other
    // branch serves the empty line after a final break, which has no glyph to compare.
    while (line + 1 != lines.end() &&
           (line->end < glyphs.size() ? glyphs[line->end].letter <= character
                                      : glyphs.back().letter < character)) {
        ++line;
    }
    Vector2 pen = PenOf(*line, ShownLineCount());
    for (size_t i = line->begin; i < line->end && glyphs[i].letter < character; ++i) {
        pen.x += glyphs[i].advance;
    }
    return {pen.x, pen.y + line->baseline - line->bottom, 0, line->bottom - line->top};
}

int Text::CharacterAt(Vector2 point) {
    const std::vector<TextLayout::Line>& lines = Lines();
    const std::vector<TextLayout::Glyph>& glyphs = layout_.Glyphs();
    const size_t shownLines = ShownLineCount();
    auto line = lines.begin();
    while (line + 1 != lines.end() &&
           point.y < PenOf(*line, shownLines).y + line->baseline - line->bottom) {
        ++line;
    }
    float x = PenOf(*line, shownLines).x;
    for (size_t i = line->begin; i < line->end; x += glyphs[i++].advance) {
        // The left half of a glyph means the caret before it, the right half the one after. With
        // advances of 10, x = 14 gives the second glyph and x = 16 the third. The last glyph of a
        // line that has another below it gives itself, because the caret after it belongs to that
        // next line.
        if (point.x < x + glyphs[i].advance / 2 ||
            (i + 1 == line->end && line + 1 != lines.end())) {
            return glyphs[i].letter;
        }
    }
    return static_cast<int>(layout_.Letters().size());
}

}  // namespace tactics
