/*
 * Checks two animated counters by setting a source text or calling a play method, running time
 * forward and reading what shows. The rolling score notices a new source text during a frame,
 * turns it into a whole number and steps its digit cells towards that; the fill counter moves an
 * image's fill and a text together. Both must be given their parts before they can show anything,
 * so the fixtures wire them up first. Stepping is tied to time, hence the choice between long runs
 * that let a roll finish and tiny ones that catch it at its start.
 */
#include "widgets/numbers/rolling_numbers.h"

#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/text.h"
#include "support/game_test.h"

namespace tactics {
namespace {

/// A row of digit cells 40 units high over a source text, set up as a template would be.
class RollingNumbers : public GameTest {
protected:
    Handle<UIRoll_Score> Widget(int digits, int fraction, const std::string& source = "0") {
        const Handle<SceneObject> row = SceneObject::Create("Score");
        // The row stays inactive while the parts are assigned, because an active component could
        // start with no template or count; activating it below starts it complete.
        row->SetActive(false);
        row->AddComponent<RectTransform>()->SetSizeDelta({300, 60});
        const Handle<SceneObject> cell = SceneObject::Create("Digit", *row);
        cell->AddComponent<RectTransform>()->SetSizeDelta({30, 40});
        const Handle<SceneObject> text = SceneObject::Create("Source");
        sourceText = text->AddComponent<Text>();
        sourceText->text = source;
        const Handle<UIRoll_Score> roll = row->AddComponent<UIRoll_Score>();
        roll->_targetText = sourceText;
        roll->_template = cell->AddComponent<Text>();
        roll->_numberCount = digits;
        roll->_isFloat = fraction > 0;
        roll->_floatCount = fraction;
        roll->_toRight = true;
        row->SetActive(true);
        SetGlobal("roll", roll);
        return roll;
    }

    /// The digits and the point that show, highest first.
    static std::string Shown(const UIRoll_Score& roll) {
        std::string shown;
        // Cell 0 holds the lowest digit, so the cells are read from the end to come out as
        // written.
        for (int i = roll._numbers.Count() - 1; i >= 0; --i) {
            // With two fraction digits the point comes before cell 1, giving cell 2, point, cell
            // 1, cell 0. With none the index sought is -1, which the loop never reaches.
            if (i == roll._floatCount - 1 && roll._point && roll._point->Owner().IsActiveSelf()) {
                shown += ".";
            }
            if (roll._numbers[i]->Owner().IsActiveSelf()) {
                shown += roll._numbers[i]->text;
            }
        }
        return shown;
    }

    Handle<Text> sourceText;
};

TEST_F(RollingNumbers, LeadingCellsHideAndTheUnitsDigitAlwaysShows) {
    const Handle<UIRoll_Score> roll = Widget(5, 0, "42");
    EXPECT_EQ(roll->_numbers.Count(), 5);
    EXPECT_TRUE(FindObject("Score/_0"));
    // A hidden cell can be told by its name, while the units cell is plain "_0". The template is
    // only copied from and stays switched off.
    EXPECT_TRUE(FindObject("Score/unactive_4"));
    EXPECT_FALSE(roll->_template->Owner().IsActiveSelf());
    // Long enough for the roll to end, so the final state is what gets read.
    RunSeconds(1.5);
    EXPECT_EQ(roll->_curNumber, 42);
    EXPECT_EQ(Shown(*roll), "42");

    sourceText->text = "0";
    RunSeconds(1.5);
    EXPECT_EQ(Shown(*roll), "0");
}

TEST_F(RollingNumbers, FractionDigitsReadFromTextsAndHideTrailingZeros) {
    const Handle<UIRoll_Score> roll = Widget(3, 2);
    // With two fraction digits the number is held in hundredths: "12.5" and "12.50" are both 1250,
    // "12" is 1200, and the third decimal of "12.505" is dropped.
    const std::pair<const char*, int> reads[] = {
        {"12.5", 1250}, {"12.50", 1250}, {"12.505", 1250}, {"12", 1200}, {".5", 500}};
    for (const auto& [text, value] : reads) {
        sourceText->text = text;
        RunFrames(1);
        EXPECT_EQ(roll->_toNumber, value) << text;
    }
    // 1200 loses both zeros and the point with them, but in "0.05" the zero between the point and
    // the 5 has to stay, as does the units digit.
    const std::pair<const char*, const char*> shows[] = {
        {"12.5", "12.5"}, {"12", "12"}, {"0.05", "0.05"}, {"0", "0"}};
    for (const auto& [text, expected] : shows) {
        sourceText->text = text;
        RunSeconds(1.5);
        EXPECT_EQ(Shown(*roll), expected) << text;
    }
    // Texts without a number, or with one too big, leave the value shown.
    for (const char* text : {"abc", "", "99999999999"}) {
        sourceText->text = text;
        RunSeconds(0.2);
        // The loop before ended on "0", so a 0 here means the text was ignored. The long number is
        // beyond a 32-bit int.
        EXPECT_EQ(roll->_toNumber, 0) << text;
        EXPECT_FALSE(roll->_isJumping) << text;
    }
}

TEST_F(RollingNumbers, ARaiseThatGoesOnLengthensTheRunningRoll) {
    const Handle<UIRoll_Score> roll = Widget(5, 0, "100");
    RunSeconds(1.5);
    std::vector<int> steps;
    int completions = 0;
    // Set once the opening roll to 100 is over, so it counts the roll to 200 alone.
    roll->OnComplete = [&] { ++completions; };
    sourceText->text = "200";
    // The limit of 100 frames keeps a stuck roll from looping for ever. Leaving as soon as 200
    // shows also means that the completion must come in that same frame.
    for (int frame = 0; frame < 100 && roll->_curNumber != 200; ++frame) {
        RunFrames(1, 0.01);
        // Several frames may pass between two steps, so only a changed value is recorded.
        if (steps.empty() || steps.back() != roll->_curNumber) {
            steps.push_back(roll->_curNumber);
        }
    }
    // The distance is split into 20 steps: 100 / 20 = 5.
    EXPECT_EQ(roll->_speed, 5);
    EXPECT_EQ(steps.size(), 20u);  // 105, 110, ..., 200
    EXPECT_EQ(steps.front(), 105);
    EXPECT_EQ(completions, 1);

    sourceText->text = "300";
    RunFrames(1);
    sourceText->text = "400";
    RunFrames(1);
    // The second raise arrives while the first is running. The start stays at 200 and only the
    // target moves, so the distance is 400 - 200 = 200 and the step 200 / 20 = 10.
    EXPECT_EQ(roll->_fromNumber, 200);
    EXPECT_EQ(roll->_speed, 10);
    EXPECT_EQ(roll->different(), 200);
    RunSeconds(1.5);
    EXPECT_EQ(Shown(*roll), "400");
}

TEST_F(RollingNumbers, DigitsComeFromBelowWhenRisingAndFromAboveWhenFalling) {
    const Handle<UIRoll_Score> roll = Widget(3, 0, "5");
    RunSeconds(1.5);
    sourceText->text = "6";
    // One millisecond starts the roll without getting far, so the sign of y still tells which side
    // the digit enters from.
    RunFrames(1, 0.001);
    EXPECT_LT(roll->_numbers[0]->Owner().GetComponent<RectTransform>()->AnchoredPosition().y, 0);
    RunSeconds(1);
    Lua("roll.number = 3");
    EXPECT_EQ(roll->_toNumber, 3);
    RunFrames(1, 0.001);
    EXPECT_GT(roll->_numbers[0]->Owner().GetComponent<RectTransform>()->AnchoredPosition().y, 0);
    RunSeconds(1);
    EXPECT_EQ(Shown(*roll), "3");
    // The cell must land exactly on 0; a remainder would leave the digits out of line.
    EXPECT_EQ(roll->_numbers[0]->Owner().GetComponent<RectTransform>()->AnchoredPosition().y, 0);
}

TEST_F(RollingNumbers, AWidgetWithoutItsPartsDoesNothing) {
    const Handle<SceneObject> row = SceneObject::Create("Bare");
    const Handle<UIRoll_Score> roll = row->AddComponent<UIRoll_Score>();
    SetGlobal("bare", roll);
    // Each call that scripts can make is tried without a source text or template: none may raise
    // an error, change the number or create cells.
    Lua("bare:Change(1, 5)  bare:SetNumber(3, true)  bare:OnChange('1', '9')  bare.number = 4");
    RunFrames(5);
    EXPECT_EQ(roll->_curNumber, 0);
    EXPECT_EQ(row->ChildCount(), 0);
}

/// A bar and its count over the range 0 to 100.
class FillCounter : public GameTest {
protected:
    FillCounter() {
        const Handle<SceneObject> bar = SceneObject::Create("Bar");
        counter = bar->AddComponent<SlideTween>();
        counter->ImgFill = bar->AddComponent<Image>();
        counter->TextGrow = SceneObject::Create("Count")->AddComponent<Text>();
        SetGlobal("counter", counter);
        // A frame first, so that the component has started before a test plays it.
        RunFrames(1, 0.01);
    }

    Handle<SlideTween> counter;
};

TEST_F(FillCounter, TheFillGrowsWhileTheCountFallsToTheRest) {
    Lua("counter:Play(20, 80, 0, 100, 1)");
    // Play takes its first step at once. The count is what remains up to the maximum: with the
    // fill just over 0.2 it is a little under 80, cut to 79, and it ends at 100 - 80 = 20.
    EXPECT_EQ(counter->TextGrow->text, "79");
    EXPECT_GT(counter->ImgFill->fillAmount, 0.2f);
    EXPECT_LT(counter->ImgFill->fillAmount, 0.21f);
    RunSeconds(0.5, 0.01);
    EXPECT_NEAR(counter->ImgFill->fillAmount, 0.5f, 0.02f);
    RunSeconds(0.6, 0.01);
    EXPECT_EQ(counter->TextGrow->text, "20");
    EXPECT_FLOAT_EQ(counter->ImgFill->fillAmount, 0.8f);
    EXPECT_FALSE(counter->Begin);

    // Both ends are held to the range: -10 counts as 0 and 150 as 100, so nothing remains.
    counter->Play(-10, 150, 0, 100, 1);
    RunSeconds(1.1, 0.01);
    EXPECT_EQ(counter->TextGrow->text, "0");
    EXPECT_FLOAT_EQ(counter->ImgFill->fillAmount, 1);
}

TEST_F(FillCounter, AnEmptyRangeIsFullAndNoTimeEndsAtOnce) {
    // From 5 to 5 there is no width to divide by, so the fill is 1 from the first step on.
    counter->Play(0, 10, 5, 5, 1);
    EXPECT_FLOAT_EQ(counter->ImgFill->fillAmount, 1);
    RunSeconds(1.1, 0.01);
    EXPECT_FLOAT_EQ(counter->ImgFill->fillAmount, 1);
    EXPECT_EQ(counter->TextGrow->text, "0");

    // Without a duration the end state is set inside Play, no frame needed: 100 - 70 = 30 remain.
    counter->Play(20, 70, 0, 100, 0);
    EXPECT_FALSE(counter->Begin);
    EXPECT_EQ(counter->TextGrow->text, "30");
    EXPECT_FLOAT_EQ(counter->ImgFill->fillAmount, 0.7f);
    counter->Play(20, 70, 0, 100, -1);
    EXPECT_EQ(counter->TextGrow->text, "30");
}

}  // namespace
}  // namespace tactics
