/*
 * Checks the components that animate or react to a Text: scrolling, typing, random reveals,
 * placeholders, stars added by typed numbers and small helpers. Each case builds its objects in
 * code, advances simulated time with RunFrames or RunSeconds and compares the text or position
 * with what the elapsed time should give. Components that read their fields when enabled are added
 * to an inactive object, set up, and then shown. Objects made by NewText are also Lua globals, so
 * scripts can reach them by name.
 */
#include "widgets/texts/text_effects.h"

#include "platform/render/sprite.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/masks.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/text.h"
#include "support/game_test.h"
#include "widgets/texts/input_texts.h"

namespace tactics {
namespace {

// Supplies text objects of a known width, since the scrolling cases derive their expected
// positions from it.
class TextEffects : public GameTest {
protected:
    /// A text of that width, below `parent` when one is given.
    Handle<Text> NewText(const char* name, float width, Handle<SceneObject> parent = nullptr) {
        const Handle<SceneObject> object =
            parent ? SceneObject::Create(name, *parent) : SceneObject::Create(name);
        object->AddComponent<RectTransform>()->SetSizeDelta({width, 30});
        // The global holds the object and not its Text, so scripts go through GetComponent to
        // reach the text.
        SetGlobal(name, object);
        return object->AddComponent<Text>();
    }

    static float X(const Handle<Text>& text) {
        return text->Owner().GetComponent<RectTransform>()->AnchoredPosition().x;
    }
};

TEST_F(TextEffects, ANoticeScrollsAcrossItsMaskAndAsksForTheNext) {
    const Handle<SceneObject> bar = SceneObject::Create("Notice");
    // Inactive until SysMsg and Speed are set, so that the component does not start with empty
    // fields.
    bar->SetActive(false);
    const Handle<SceneObject> mask = SceneObject::Create("Mask", *bar);
    mask->AddComponent<RectTransform>()->SetSizeDelta({200, 30});
    const Handle<Text> message = NewText("message", 100, mask);
    const Handle<NoticeMove> notice = bar->AddComponent<NoticeMove>();
    notice->SysMsg = message;
    notice->Speed = -100;
    bar->SetActive(true);
    SetGlobal("notice", notice);
    // The callback supplies the next text itself, which is what lets the scroll begin again after
    // a finish.
    Lua("notices = 0  notice:BindFinish(function() notices = notices + 1  message:GetComponent("
        "Engine.Text).text = 'next' end)");
    RunSeconds(1);
    EXPECT_FLOAT_EQ(X(message), 200) << "no text, no movement";

    message->text = "first";
    RunSeconds(2.4);
    // The text starts at 200, the width of the mask, and moves left at 100 a second: 200 - 100 *
    // 2.4 = -40.
    EXPECT_NEAR(X(message), -40, 2);
    EXPECT_EQ(Eval<int>("notices"), 0);
    RunSeconds(0.2);
    EXPECT_EQ(Eval<int>("notices"), 1);
    EXPECT_EQ(message->text, "next");
    EXPECT_LE(X(message), 200);
    // The finish falls between 2.4 and 2.6 seconds. Having moved less than 15 units since the
    // restart, the text began again less than 0.15 seconds ago.
    EXPECT_GT(X(message), 185) << "starts again from the right";
}

TEST_F(TextEffects, AMarqueeScrollsOnlyATextWiderThanItsMask) {
    const Handle<SceneObject> flow = SceneObject::Create("Flow");
    flow->AddComponent<RectTransform>()->SetSizeDelta({100, 30});
    flow->AddComponent<RectMask>();
    const Handle<Text> text = NewText("flowing", 80, flow);
    text->text = "short";
    const Handle<TextFlow> marquee = flow->AddComponent<TextFlow>();
    RunSeconds(1);
    EXPECT_TRUE(marquee->InitSuccessed);
    // A text 80 wide fits the mask of 100, so initialisation succeeds without creating a tween.
    EXPECT_FALSE(marquee->PosTween.IsAlive());
    EXPECT_FLOAT_EQ(X(text), 0);

    // 1.5 wider at a unit a second takes the shortest time, 3 seconds; 10 wider takes 10.
    const std::pair<float, float> cases[] = {{101.5f, 3}, {110, 10}};
    for (const auto& [width, seconds] : cases) {
        // The width is set before the text, because the scroll distance is the text's width minus
        // the mask's and must be right when the new text is noticed.
        text->Owner().GetComponent<RectTransform>()->SetSizeDelta({width, 30});
        text->text = fmt::format("{} wide", width);
        // Runs to the middle of the scroll, with 0.12 seconds allowed for the new text to be
        // noticed. At width 110 that is half of 10, so x is -5. The second case begins while the
        // first tween is alive, so the scroll must also start over from 0.
        RunSeconds(0.12 + seconds / 2);
        EXPECT_NEAR(X(text), -(width - 100) / 2, 0.1f) << width;
        EXPECT_TRUE(marquee->PosTween.IsAlive());
    }
}

TEST_F(TextEffects, TypingGoesOnFromThePlaceReachedAndDisablingShowsAll) {
    const Handle<Text> text = NewText("typed", 100);
    const Handle<TextEffect> typing = text->Owner().AddComponent<TextEffect>();
    typing->charsPerSecond = 0;
    RunFrames(1);
    typing->TxtInit("héllo");
    // A zero interval is replaced by 0.02 when a text is given. The value works as seconds for
    // each character, whatever the field is called: three frames of 0.02 show three characters.
    EXPECT_FLOAT_EQ(typing->charsPerSecond, 0.02f);
    RunFrames(3, 0.02);
    // The cut counts characters and not bytes: é takes two bytes in UTF-8, and three bytes would
    // end after "hé".
    EXPECT_EQ(text->text, "hél");
    typing->TxtInit("typing on");
    // A new text clears the label at once but keeps the place reached, 3, so the next frame shows
    // four characters.
    EXPECT_EQ(text->text, "");
    RunFrames(1, 0.02);
    EXPECT_EQ(text->text, "typi");
    // A text no longer than the place reached starts from its first character.
    Lua("typed:GetComponent(Game.TextEffect):TxtInit('ab')");
    RunFrames(1, 0.02);
    EXPECT_EQ(text->text, "a");
    typing->TxtInit("typing on");
    // The place reached is 1 from "ab", so two more frames give three characters.
    RunFrames(2, 0.02);
    EXPECT_EQ(text->text, "typ");
    text->Owner().SetActive(false);
    EXPECT_EQ(text->text, "typing on");
    // Disabling shows the whole text and also resets the place, so the next typing starts at the
    // beginning.
    EXPECT_EQ(typing->currentPos, 0);

    text->Owner().SetActive(true);
    typing->TxtInit("");
    RunFrames(1, 0.02);
    EXPECT_FALSE(typing->isActive);
}

TEST_F(TextEffects, ATypewriterTellsTheScriptsOnceAndResumesWhereItStopped) {
    // Stands in for the script side's event table; it must exist before typing ends, when the
    // event is sent. Only the id 'w' is counted.
    Lua("written = 0  EID = {Load_WriteText = 'w'}"
        "  Event = {Go = function(id) if id == 'w' then written = written + 1 end end}");
    const Handle<Text> text = NewText("typewriter", 100);
    text->text = "abcd";
    const Handle<TypewriterEffect> typing = text->Owner().AddComponent<TypewriterEffect>();
    RunFrames(1, 0.01);  // starts: takes the text
    EXPECT_EQ(typing->words, "abcd");
    RunFrames(2, 0.03);
    EXPECT_EQ(text->text, "ab");
    text->Owner().SetActive(false);
    // Disabling keeps the partial text here, where TextEffect would complete it. After the object
    // is shown again, two more frames add the other two characters.
    EXPECT_EQ(text->text, "ab");
    text->Owner().SetActive(true);
    RunFrames(2, 0.03);
    EXPECT_EQ(text->text, "abcd");
    // Frames beyond the end show that the event is not sent again.
    RunFrames(5, 0.03);
    EXPECT_EQ(Eval<int>("written"), 1);
}

TEST_F(TextEffects, ARandomRevealSettlesOnlyOnceTheWholeWordShows) {
    const Handle<Text> text = NewText("reveal", 100);
    text->Owner().SetActive(false);
    const Handle<TextRandJump> reveal = text->Owner().AddComponent<TextRandJump>();
    reveal->RandCount = 2;
    reveal->RandInterval = 0.02f;
    // Each character settles in 0.06 s, long before the next is revealed.
    reveal->CharIntervalMin = reveal->CharIntervalMax = 0.2f;
    int finished = 0;
    reveal->OnFinish = [&] { ++finished; };
    reveal->Word = "win";
    text->Owner().SetActive(true);
    RunSeconds(0.1);
    EXPECT_EQ(text->text, "w");
    // The first character has settled by 0.1 seconds, but two of "win" are still to come, so the
    // finish must wait.
    EXPECT_EQ(finished, 0);
    RunSeconds(1);
    EXPECT_EQ(text->text, "win");
    EXPECT_EQ(finished, 1);

    text->Owner().SetActive(false);
    reveal->Word = "";
    text->Owner().SetActive(true);
    RunSeconds(0.5);
    EXPECT_EQ(text->text, "");
    // An empty word shows nothing and does not call OnFinish, so the count stays at 1.
    EXPECT_EQ(finished, 1);
}

TEST_F(TextEffects, AShownTextIsTypedAfreshAndClearedWhenHidden) {
    const Handle<Text> text = NewText("tweened", 100);
    text->Owner().SetActive(false);
    text->text = "old";
    const Handle<UITextDoText> tween = text->Owner().AddComponent<UITextDoText>();
    tween->_ContentText = "abcdefghij";
    tween->_Duration = 1;
    tween->_EaseType = Ease::Linear;
    text->Owner().SetActive(true);
    // Showing the object clears "old" in the same call, before a frame has run.
    EXPECT_EQ(text->text, "");
    RunSeconds(0.5);
    // Half of a one-second linear tween over ten characters gives five.
    EXPECT_EQ(CharacterCount(text->text), 5);
    text->Owner().SetActive(false);
    EXPECT_EQ(text->text, "");
    // Runs past the tween's end to show that hiding stopped it, and that it does not write into
    // the cleared text.
    RunSeconds(1);
    EXPECT_EQ(text->text, "");
}

TEST_F(TextEffects, APlaceholderShowsOnlyOverAnEmptyFieldNotBeingEdited) {
    const Handle<SceneObject> field = SceneObject::Create("Field");
    const Handle<InputField> input = field->AddComponent<InputField>();
    input->textComponent = NewText("shown", 100, field);
    const Handle<HidePlaceholder> hide = field->AddComponent<HidePlaceholder>();
    hide->input = input;
    hide->text = input->textComponent;
    hide->Placeholder = NewText("hint", 100, field);
    RunFrames(2);
    EXPECT_TRUE(hide->Placeholder->IsEnabled());
    input->ActivateInputField();
    RunFrames(2);
    // The field is still empty here; editing alone hides the placeholder.
    EXPECT_FALSE(hide->Placeholder->IsEnabled());
    input->DeactivateInputField();
    // Editing has ended, so now the text alone keeps the placeholder hidden.
    input->SetText("typed");
    RunFrames(2);
    EXPECT_FALSE(hide->Placeholder->IsEnabled());
}

TEST_F(TextEffects, TypedNumbersAddStarsOfTheirKind) {
    AddToPackage("Resources/UI/Star_JueXing.png", "");
    const Handle<SceneObject> panel = SceneObject::Create("Panel");
    const Handle<SceneObject> stars = SceneObject::Create("StarImgPanel", *panel);
    const Handle<SceneObject> star = SceneObject::Create("Star", *panel);
    star->AddComponent<Image>();
    const Handle<SceneObject> field = SceneObject::Create("Field", *panel);
    const Handle<InputField> input = field->AddComponent<InputField>();
    field->AddComponent<UITextOnValueChanged>();
    RunFrames(1);
    EXPECT_FALSE(star->IsActiveSelf());

    const std::pair<const char*, int> typed[] = {{"3", 3}, {"2", 5},   {"0", 5},
                                                 {"x", 5}, {"101", 5}, {"-101", 5}};
    // Stars accumulate from one entry to the next, so the order matters: 3, then 3 + 2 = 5. Zero,
    // a non-number and values beyond 100 either way add nothing.
    for (const auto& [value, count] : typed) {
        input->SetText(value);
        EXPECT_EQ(stars->ChildCount(), count) << value;
    }
    EXPECT_FALSE(stars->Child(0)->GetComponent<Image>()->sprite);
    input->SetText("-2");
    // A negative number adds as many stars as its magnitude: 5 + 2 = 7.
    EXPECT_EQ(stars->ChildCount(), 7);
    // The new star is active although Star itself was switched off at the start.
    EXPECT_TRUE(stars->Child(6)->IsActiveSelf());
}

TEST_F(TextEffects, SmallComponentsCleanNamesAndFloatAway) {
    const Handle<SceneObject> root = SceneObject::Create("A b");
    SceneObject::Create("c d e", *SceneObject::Create(" f ", *root));
    root->AddComponent<Addkognge>();
    const Handle<SceneObject> floating = SceneObject::Create("Float");
    floating->AddComponent<TextController>()->speed = 10;
    RunSeconds(1);
    EXPECT_EQ(root->Name(), "Ab");
    // Spaces go from the names of the whole subtree, at both ends and inside, so the path is found
    // without them.
    EXPECT_TRUE(FindObject("Ab/f/cde"));
    EXPECT_NEAR(floating->LocalPosition().y, 10, 0.5f);
    RunSeconds(1.1);
    // The object destroys itself somewhere between 1 and 2.1 seconds, after which its handle tests
    // false.
    EXPECT_FALSE(floating);
}

}  // namespace
}  // namespace tactics
