#pragma once

#include <string>

#include "platform/ui/graphics/graphic.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/text/text_layout.h"

namespace tactics {

/// What decides a text's glyphs.
struct TextContent {
    std::string text;
    /// None means the default font.
    Ref<Font> font;
    int fontSize = 24;
    bool bold = false;
    bool italic = false;
    /// Whether tags count: see ReadLetters.
    bool richText = true;

    bool operator==(const TextContent&) const = default;
};

/// What decides where they go.
struct TextFlowSettings {
    Alignment alignment = Alignment::TopLeft;
    /// A factor of the font's line height.
    float lineSpacing = 1;
    /// Whether lines break at the rectangle's width.
    bool wrap = true;
    /// Whether lines that do not fit its height are left out.
    bool truncate = false;

    bool operator==(const TextFlowSettings&) const = default;
};

/// Shows a text: one quad for each glyph that is not blank, in reading order.
class Text : public Graphic, public TextContent, public TextFlowSettings, public LayoutSource {
public:
    void OnRefresh() override;
    void OnPopulateMesh(Geometry& mesh) override;
    const Texture* MainTexture() const override { return page_.Get(); }
    LayoutSizes Measure(int axis) override;

    /// Of its longest line when nothing wraps.
    float PreferredWidth();
    /// At the rectangle's present width.
    float PreferredHeight() { return Lines().back().bottom; }
    int LineCount() { return static_cast<int>(Lines().size()); }

    /// The upright stroke before that character, in the object's space; its width is 0.
    Rect CaretAt(int character);
    /// The character whose caret is nearest to a point in the object's space.
    int CharacterAt(Vector2 point);

private:
    void Reshape();
    /// Up to date with the fields and the rectangle.
    const std::vector<TextLayout::Line>& Lines();
    size_t ShownLineCount() const;
    /// Where the line's baseline begins.
    Vector2 PenOf(const TextLayout::Line& line, size_t shownLines) const;
    /// False if the atlas had no room for some glyph.
    bool AddGlyphs(Geometry& mesh);

    std::optional<TextContent> shaped_;
    TextFlowSettings seenFlow_;
    TextLayout layout_;
    std::vector<TextLayout::Line> lines_;  // empty when out of date
    float brokenAt_ = 0;
    Ref<Texture> page_;
};

}  // namespace tactics
