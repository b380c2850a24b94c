/*
 * Checks text at two depths. The Markup tests call ReadLetters directly and compare the letters
 * and styles it returns. The Written tests put a Text on a canvas, run a frame so that a change is
 * drawn, and then count the pixels near a colour within a part of the screen. Glyph shapes are not
 * compared, so many of the counts are lower limits or comparisons between two areas.
 */
#include "platform/ui/text/text.h"

#include "platform/core/number.h"
#include "platform/render/graphics.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/outline.h"
#include "platform/ui/text/markup.h"
#include "support/drawn_test.h"

namespace tactics {
namespace {

/// A screen of 160 by 64 under an overlay canvas, on which a unit is a pixel.
class Written : public DrawnTest {
protected:
    Written() : DrawnTest(160, 64) {
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }

    /// A text over the whole screen, in white on nothing.
    Handle<Text> Write(const std::string& content, int size) {
        const Handle<SceneObject> object = SceneObject::Create("Text", *canvas);
        const Handle<RectTransform> box = object->AddComponent<RectTransform>();
        box->SetAnchors(Vector2(0), Vector2(1));
        box->SetOffsets(Vector2(0), Vector2(0));
        const Handle<Text> text = object->AddComponent<Text>();
        text->text = content;
        text->fontSize = size;
        text->color = kWhite;
        return text;
    }

    /// The pixels of `area` that look like `hex`, counted on one read of the screen.
    static int Count(const char* hex, Rect area = {0, 0, 160, 64}) {
        const Ref<Texture> shot = Service<Graphics>().ScreenTexture()->ReadPixels();
        const Color wanted = Color::FromHex(hex);
        int count = 0;
        for (int x = ToInt(area.x); x < ToInt(area.x + area.width); ++x) {
            for (int y = ToInt(area.y); y < ToInt(area.y + area.height); ++y) {
                const Color seen = shot->GetPixel(x, y);
                // Alpha is ignored. The tolerance is a distance in RGB: a grey of 0.95 is 0.087
                // from white and counts, one of 0.9 is 0.17 away and does not, which leaves out
                // the darker smoothed edges.
                count += glm::length(Vector3(seen.r - wanted.r, seen.g - wanted.g,
                                             seen.b - wanted.b)) < 0.1f;
            }
        }
        return count;
    }

    Handle<SceneObject> canvas;
};

TEST_F(Written, ChineseWrapsBetweenCharactersAndLinesAlign) {
    // Ten characters of about 24 units need some 240, so at 160 they take two lines; there is no
    // space to break at.
    const Handle<Text> text = Write("战术战术战术战术战术", 24);
    RunFrames(1);
    EXPECT_EQ(text->LineCount(), 2);
    EXPECT_GT(text->PreferredWidth(), 160);
    text->wrap = false;
    RunFrames(1);
    EXPECT_EQ(text->LineCount(), 1);

    text->text = "术";
    for (const auto& [alignment, left, right] :
         {std::tuple(Alignment::TopLeft, true, false), std::tuple(Alignment::Right, false, true),
          std::tuple(Alignment::Center, false, false)}) {
        text->alignment = alignment;
        RunFrames(1);
        SCOPED_TRACE(static_cast<int>(alignment));
        EXPECT_EQ(Count("#FFFFFF", {0, 0, 40, 64}) > 0, left);
        EXPECT_EQ(Count("#FFFFFF", {120, 0, 40, 64}) > 0, right);
        // Keeps the two zero counts of the centred case from passing with nothing drawn.
        EXPECT_GT(Count("#FFFFFF"), 20);
    }
}

TEST_F(Written, TagsStyleWhatTheyEncloseAndOutlinesGoBehind) {
    const Handle<Text> text = Write("<color=#FF0000>术</color>术", 32);
    RunFrames(1);
    SaveScreenshot("text_tags");
    EXPECT_GT(Count("#FF0000", {0, 0, 40, 64}), 20);
    EXPECT_EQ(Count("#FFFFFF", {0, 0, 32, 64}), 0);
    EXPECT_GT(Count("#FFFFFF", {32, 0, 40, 64}), 20);

    text->text = "<size=16>术</size>术";
    RunFrames(1);
    // The small glyph ends near 16 and the large one starts there, so 18 parts them. Twice the
    // size gives about four times the area, and the check asks for more than double the pixels.
    const int small = Count("#FFFFFF", {0, 0, 18, 64});
    const int large = Count("#FFFFFF", {18, 0, 40, 64});
    EXPECT_GT(small, 10);
    EXPECT_GT(large, small * 2);

    text->text = "<b>术</b>术";
    RunFrames(1);
    // The bold glyph has to win although the plain one gets two more columns.
    EXPECT_GT(Count("#FFFFFF", {0, 0, 32, 64}), Count("#FFFFFF", {32, 0, 34, 64}));

    text->text = "术";
    const Handle<Outline> outline = text->Owner().AddComponent<Outline>();
    outline->effectColor = Color::FromHex("#00FF00");
    outline->effectDistance = Vector2(2, 2);
    RunFrames(1);
    EXPECT_GT(Count("#00FF00"), 20);
    // White must remain: copies of the outline laid over the letter would hide much of it.
    EXPECT_GT(Count("#FFFFFF"), 20);
}

TEST(Markup, BrokenTagsAndBytesStayAsText) {
    const LetterStyle plain{.size = 10};
    const auto characters = [&](std::string_view text) {
        std::u32string read;
        for (const Letter& letter : ReadLetters(text, plain, true)) {
            read += letter.character;
        }
        return read;
    };
    EXPECT_EQ(characters("<b>bold"), U"<b>bold");
    EXPECT_EQ(characters("<b>x</i>"), U"<b>x</i>");
    EXPECT_EQ(characters("<color=nothing>x</color>"), U"<color=nothing>x</color>");
    EXPECT_EQ(characters("<size=20>x"), U"<size=20>x");
    EXPECT_EQ(characters("a<b"), U"a<b");
    EXPECT_EQ(characters("<b>x</b>"), U"x");
    // The literal is split because b is a hex digit and would join the escape before it. FF can
    // start no character and gives one replacement mark; E6 88 is the start of a three-byte
    // character cut short and gives one for each byte.
    EXPECT_EQ(characters("a\xFF"
                         "b\xE6\x88"),
              U"a\uFFFDb\uFFFD\uFFFD");
    // The closing b passes over the i opened inside it, so both i tags stay as text: 3 letters, x
    // and 4 more make 8, with x at index 3.
    const std::vector<Letter> crossed = ReadLetters("<b><i>x</b></i>", plain, true);
    ASSERT_EQ(crossed.size(), 8u);
    EXPECT_TRUE(crossed[3].style.isBold);
    EXPECT_FALSE(crossed[3].style.isItalic);
}

/// The letters as runs of one style: a styled run is followed by its style in brackets, "b" bold,
/// "i" italic, a size, a colour's red as a byte.
std::string Runs(std::string_view markup) {
    const LetterStyle plain{.size = 10};
    std::string runs;
    // Points at plain or into letters, never at a copy, so both must outlive the last call of
    // close.
    const LetterStyle* last = &plain;
    const auto close = [&] {
        if (*last == plain) {
            return;
        }
        runs +=
            fmt::format("[{}{}{}{}]", last->isBold ? "b" : "", last->isItalic ? "i" : "",
                        last->size != plain.size ? fmt::format("{}", last->size) : "",
                        last->color ? fmt::format("r{}", std::lround(last->color->r * 255)) : "");
    };
    const std::vector<Letter> letters = ReadLetters(markup, plain, true);
    for (const Letter& letter : letters) {
        if (!(letter.style == *last)) {
            close();
            last = &letter.style;
        }
        runs += static_cast<char>(letter.character);
    }
    close();
    return runs;
}

TEST(Markup, TagsPairWithTheInnermostOpenTagOfTheirName) {
    // A closing tag takes the nearest open tag of its name, and tags opened after that one can no
    // longer be closed. In the case with size=3, the b tags pair across an open i and an open
    // size, so those two and their closing tags turn to text. Names are matched by case, the
    // unknown u is kept as text, and a closing tag with a value closes nothing.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<b>x</b>", "x[b]"},
        {"a<b>x<i>y</i>z</b>c", "ax[b]y[bi]z[b]c"},
        {"<b><i>x</b></i>", "<i>x[b]</i>"},
        {"<i><b>x</i>y</b>", "<b>x[i]y</b>"},
        {"<b>x</i>y</b>", "x</i>y[b]"},
        {"</b><b>x</b></b>", "</b>x[b]</b>"},
        {"<b>a<i><b>x</b>y</i></b>", "a[b]xy[bi]"},
        {"<b>x<b>y</b>", "<b>xy[b]"},
        {"<size=20>x<color=#ff0000>y</size>z</color>", "x<color=#ff0000>y[20]z</color>"},
        {"<color=red>x<size=5>y</size></color>", "x[r255]y[5r255]"},
        {"<size=20>x</size=20></size>", "x</size=20>[20]"},
        {"<u>x</u><b>y</b>", "<u>x</u>y[b]"},
        {"<b>a<i>b<size=3>c</b>d</size>e</i>", "a<i>b<size=3>c[b]d</size>e</i>"},
        {"<i>x</I></i>", "x</I>[i]"},
    };
    for (const auto& [markup, runs] : cases) {
        EXPECT_EQ(Runs(markup), runs) << markup;
    }
}

TEST_F(Written, BadBytesAndUnclosedTagsAreDrawn) {
    const Handle<Text> text = Write("<b>", 32);
    RunFrames(1);
    EXPECT_GT(Count("#FFFFFF"), 20);
    text->text = "\xFF\xFE";
    RunFrames(1);
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(Written, BrokenPicturesAndFontsAreNamedAndShowNothing) {
    // Forty bytes keep the PNG signature of 8 and the header chunk of 25 but end before the
    // picture data.
    AddToPackage("Torn.png", New<Texture>(9, 9)->EncodeToPng().substr(0, 40));
    AddToPackage("Torn.ttf", "no font at all");
    const Handle<SceneObject> shown = Spawn(R"({"name": "Shown", "children": [
        {"name": "Picture", "rect": {"anchorMin": [0, 0], "anchorMax": [0.3, 1]},
         "components": [{"type": "Image", "sprite": "Torn.png"}]},
        {"name": "Texture", "rect": {"anchorMin": [0.3, 0], "anchorMax": [0.6, 1]},
         "components": [{"type": "RawImage", "texture": "Gone.png"}]},
        {"name": "Words", "rect": {"anchorMin": [0.6, 0], "anchorMax": [1, 1]},
         "components": [{"type": "Text", "font": "Torn.ttf", "fontSize": 32, "text": "术"}]}]})");
    const std::string log = TakeLog();
    EXPECT_THAT(log, HasSubstr("Torn.png: "));
    EXPECT_THAT(log, HasSubstr("Torn.ttf: "));
    EXPECT_THAT(log, HasSubstr("\"Gone.png\""));
    // The tree was spawned outside the canvas; stretched over it, its children lie at x 0 to 48,
    // 48 to 96 and 96 to 160.
    const Handle<RectTransform> box = shown->AddComponent<RectTransform>();
    shown->SetParent(canvas, false);
    box->SetAnchors(Vector2(0), Vector2(1));
    box->SetOffsets(Vector2(0), Vector2(0));
    RunFrames(1);
    // A failed picture must not fall back to the plain white box that an image without a sprite
    // shows below, nor a failed font to the one used when none is given.
    EXPECT_EQ(Count("#FFFFFF"), 0);
    EXPECT_EQ(Count("#000000"), 160 * 64);

    // A picture or a font that simply is not given shows as always.
    shown->Find("Picture")->GetComponent<Image>()->sprite = nullptr;
    shown->Find("Words")->GetComponent<Text>()->font = nullptr;
    RunFrames(1);
    EXPECT_EQ(Count("#FFFFFF", {0, 0, 48, 64}), 48 * 64);
    EXPECT_GT(Count("#FFFFFF", {96, 0, 64, 64}), 20);
    EXPECT_EQ(TakeLog(), "");
}

}  // namespace
}  // namespace tactics
