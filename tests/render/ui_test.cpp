/*
 * Tests the user interface from two sides: what a canvas draws, read back as pixels, and how
 * controls and layout answer to pointer and keys, read from their values. OnCanvas builds a
 * canvas, a raycaster and an event system on either base; Box places rectangles by pixel, Paint
 * gives them an image, which also serves as something for the pointer to hit, and Click and Drag
 * feed the shared Input. Changes are mostly read after frames have run, since layout and input are
 * settled there.
 */
#include "platform/ui/canvas.h"
#include "platform/ui/controls/dropdown.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/events/raycast.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/masks.h"
#include "platform/ui/layout/layout_groups.h"
#include "platform/ui/text/text.h"
#include "support/drawn_test.h"
#include "support/ui_boxes.h"

namespace tactics {
namespace {

/// An overlay canvas over the whole screen, on which a unit is a pixel, with an event system.
template <class Base>
class OnCanvas : public Base {
protected:
    OnCanvas() {
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        SceneObject::Create("Events")->AddComponent<EventSystem>();
    }

    /// A rectangle at those pixels of its parent, from its bottom left.
    static Handle<RectTransform> Box(const Handle<SceneObject>& parent, const char* name,
                                     Rect area) {
        // The namespace is needed: inside the class, the bare name finds this member and not the
        // free function.
        return tactics::Box(*parent, name, area);
    }
    static Handle<Image> Paint(const Handle<RectTransform>& box, const char* color) {
        const Handle<Image> image = box->Owner().AddComponent<Image>();
        image->color = Color::FromHex(color);
        return image;
    }

    void Click(Vector2 at) {
        input.Click(at);
        // Base is a template parameter, so its RunFrames is found only through this.
        this->RunFrames(3);
    }
    void Drag(Vector2 from, Vector2 to, int steps = 4) { DragMouse(*this, input, from, to, steps); }

    Handle<SceneObject> canvas;
    Input& input = Service<Input>();
};

using Drawn = OnCanvas<DrawnTest>;
using Controls = OnCanvas<GameTest>;

TEST_F(Drawn, ChildrenCoverParentsBlendAndAreCutByMasks) {
    Paint(Box(canvas, "Back", {0, 0, 64, 64}), "#FF0000");
    const Handle<RectTransform> clip = Box(canvas, "Clip", {0, 0, 32, 64});
    clip->Owner().AddComponent<RectMask>();
    Paint(Box(clip->Owner(), "Blue", {0, 0, 64, 64}), "#0000FF");
    const Handle<RectTransform> stencil = Box(canvas, "Stencil", {40, 4, 16, 16});
    Paint(stencil, "#FFFFFF");
    stencil->Owner().AddComponent<Mask>()->showMaskGraphic = false;
    // The yellow child is shifted back by its parent's corner and so covers the whole screen, but
    // may show only in the stencil's 16 by 16 pixels. The stencil's own white is not drawn.
    Paint(Box(stencil->Owner(), "Yellow", {-40, -4, 64, 64}), "#FFFF00");
    Paint(Box(canvas, "Glass", {32, 32, 32, 32}), "#00FF00")->color.a = 0.5f;
    const Handle<RectTransform> faded = Box(canvas, "Faded", {0, 40, 16, 16});
    faded->Owner().AddComponent<CanvasGroup>()->alpha = 0.25f;
    Paint(Box(faded->Owner(), "White", {0, 0, 16, 16}), "#FFFFFF");
    RunFrames(1);
    SaveScreenshot("ui_masks");
    EXPECT_THAT(Pixel(10, 10), LooksLike("#0000FF"));
    EXPECT_THAT(Pixel(36, 10), LooksLike("#FF0000"));
    EXPECT_THAT(Pixel(48, 12), LooksLike("#FFFF00"));
    EXPECT_THAT(Pixel(50, 50), LooksLike("#808000"));
    // White at a quarter over blue: red and green rise to 0.25, or 40 in hex, and blue stays full.
    EXPECT_THAT(Pixel(8, 48), LooksLike("#4040FF"));
    // Blue and Yellow also reach over this point, but their masks cut them off for the pointer as
    // well as for the eye.
    EXPECT_EQ(RaycastUi({36, 10}).front().sceneObject->Name(), "Back");
    EXPECT_EQ(RaycastUi({50, 50}).front().sceneObject->Name(), "Glass");
}

// A canvas keeps what it found above itself from frame to frame; each change of the tree, of the
// canvases or of the groups above must show in the next one.
TEST_F(Drawn, NestedCanvasesFollowEveryChangeAbove) {
    const Handle<SceneObject> other = SceneObject::Create("Other");
    // The orders decide what is seen: this canvas has 1, the first one keeps its default below
    // that, and inner gets 2, which counts only while it is a root or sorts by itself.
    other->AddComponent<Canvas>()->sortingOrder = 1;
    Paint(Box(other, "Green", {0, 0, 64, 64}), "#00FF00");
    const Handle<SceneObject> inner = Box(canvas, "Inner", {0, 0, 64, 64})->Owner();
    const Handle<Canvas> own = inner->AddComponent<Canvas>();
    own->sortingOrder = 2;
    Paint(Box(inner, "Red", {0, 0, 32, 64}), "#FF0000");
    // Placed as a root canvas places itself, so that the one it gets later moves nothing.
    const Handle<SceneObject> holder = SceneObject::Create("Holder");
    holder->SetPosition({32, 32, 0});
    const Handle<RectTransform> frame = holder->AddComponent<RectTransform>();
    frame->SetPivot(Vector2(0.5f));
    frame->SetSizeDelta({64, 64});
    Canvas* outer = canvas->GetComponent<Canvas>().Get();
    const auto rootIs = [&](Canvas* expected) { return &own->RootCanvas() == expected; };

    // The steps build on one another and must run in this order, since each starts from the tree
    // the last one left. Red is seen when inner comes above the other canvas, green when it is
    // covered or hidden.
    const struct {
        const char* name;
        std::function<void()> change;
        const char* seen;  // halfway up the left half
        // A function, because the canvas of holder does not exist while the table is built and has
        // to be looked up after its step has run.
        std::function<Canvas*()> root;
    } steps[] = {
        {"drawn as part of its root, below the other", [] {}, "#00FF00", [&] { return outer; }},
        {"sorting by itself", [&] { own->SetOverridesSorting(true); }, "#FF0000",
         [&] { return outer; }},
        {"its root off hides it", [&] { outer->SetEnabled(false); }, "#00FF00",
         [&] { return outer; }},
        {"and on shows it", [&] { outer->SetEnabled(true); }, "#FF0000", [&] { return outer; }},
        {"moved below the other", [&] { inner->SetParent(other); }, "#FF0000",
         [&] { return other->GetComponent<Canvas>().Get(); }},
        {"drawn as part of the other, first",
         [&] {
             // Now only the order in the tree counts: as the first child, inner is drawn before
             // Green, which covers it.
             own->SetOverridesSorting(false);
             inner->SetAsFirstSibling();
         },
         "#00FF00", [&] { return other->GetComponent<Canvas>().Get(); }},
        {"moved below an object without a canvas", [&] { inner->SetParent(holder); }, "#FF0000",
         [&] { return own.Get(); }},
        {"which gets one", [&] { holder->AddComponent<Canvas>(); }, "#00FF00",
         [&] { return holder->GetComponent<Canvas>().Get(); }},
        {"sorting by itself again", [&] { own->SetOverridesSorting(true); }, "#FF0000",
         [&] { return holder->GetComponent<Canvas>().Get(); }},
        {"and no longer", [&] { own->SetOverridesSorting(false); }, "#00FF00",
         [&] { return holder->GetComponent<Canvas>().Get(); }},
        {"whose canvas goes", [&] { holder->GetComponent<Canvas>()->DestroyNow(); }, "#FF0000",
         [&] { return own.Get(); }},
        {"a group above fades it", [&] { holder->AddComponent<CanvasGroup>()->alpha = 0; },
         "#00FF00", [&] { return own.Get(); }},
        {"and goes", [&] { holder->GetComponent<CanvasGroup>()->DestroyNow(); }, "#FF0000",
         [&] { return own.Get(); }},
    };
    // Draws the starting state once, so that the steps have to overturn what the canvases have
    // already kept.
    RunFrames(1);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        RunFrames(1);
        EXPECT_THAT(Pixel(16, 32), LooksLike(step.seen));
        EXPECT_TRUE(rootIs(step.root()));
    }
}

TEST_F(Controls, ACanvasBelowAnInactiveCanvasFindsItsRootAtOnce) {
    // No frame runs in this test: the root must be right straight after a canvas is added or
    // destroyed above, even on an inactive object.
    const Handle<SceneObject> hidden = SceneObject::Create("Hidden");
    hidden->SetActive(false);
    const Handle<Canvas> below = SceneObject::Create("Below", *hidden)->AddComponent<Canvas>();
    EXPECT_TRUE(below->IsRoot());
    const Handle<Canvas> above = hidden->AddComponent<Canvas>();
    EXPECT_EQ(&below->RootCanvas(), above.Get());
    above->DestroyNow();
    EXPECT_TRUE(below->IsRoot());
}

TEST_F(Drawn, SlicedImagesKeepTheirBordersAndRadialFillsSweepFromTheirOrigin) {
    const Ref<Texture> texture = New<Texture>(8, 8);
    texture->filter = TextureFilter::Point;
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            const bool edgeX = x < 2 || x >= 6;
            const bool edgeY = y < 2 || y >= 6;
            texture->SetPixel(x, y,
                              Color::FromHex(edgeX && edgeY   ? "#FF0000"
                                             : edgeX || edgeY ? "#00FF00"
                                                              : "#0000FF"));
        }
    }
    const Ref<Sprite> framed = New<Sprite>(texture, Rect{0, 0, 8, 8}, Vector2(0.5f), 100.0f);
    // The border of 2 matches the painted frame: on 32 pixels the corners stay 2 wide and the 4 by
    // 4 blue middle stretches to 28 by 28.
    framed->border = Vector4(2);
    const Handle<Image> sliced = Paint(Box(canvas, "Sliced", {0, 0, 32, 32}), "#FFFFFF");
    sliced->sprite = framed;
    sliced->mode = ImageMode::Sliced;
    const Handle<Image> fan = Paint(Box(canvas, "Fan", {32, 32, 32, 32}), "#FFFF00");
    fan->mode = ImageMode::Filled;
    fan->fillMethod = FillMethod::Radial;
    fan->fillOrigin = FillOrigin::Top;
    // The fan's centre is (48, 48). A quarter clockwise from the top covers only the upper right,
    // so (56, 56) is yellow and the other three quadrants stay black.
    fan->SetFillAmount(0.25f);
    RunFrames(1);
    SaveScreenshot("ui_sliced_and_radial");
    for (const auto& [x, y, hex] :
         {std::tuple(0, 0, "#FF0000"), std::tuple(1, 30, "#FF0000"), std::tuple(31, 31, "#FF0000"),
          std::tuple(16, 0, "#00FF00"), std::tuple(30, 16, "#00FF00"), std::tuple(3, 3, "#0000FF"),
          std::tuple(28, 28, "#0000FF"), std::tuple(56, 56, "#FFFF00"),
          std::tuple(40, 56, "#000000"), std::tuple(56, 40, "#000000"),
          std::tuple(40, 40, "#000000")}) {
        EXPECT_THAT(Pixel(x, y), LooksLike(hex)) << x << ", " << y;
    }
    fan->fillClockwise = false;
    // Half a turn the other way from the top covers the left side, upper and lower.
    fan->SetFillAmount(0.5f);
    RunFrames(1);
    EXPECT_THAT(Pixel(40, 56), LooksLike("#FFFF00"));
    EXPECT_THAT(Pixel(40, 40), LooksLike("#FFFF00"));
    EXPECT_THAT(Pixel(56, 56), LooksLike("#000000"));
}

TEST_F(Controls, LayoutGroupsPlaceTheirMembersAndFittersTakeWhatTheyAskFor) {
    const Handle<RectTransform> row = Box(canvas, "Row", {0, 0, 300, 100});
    const Handle<HorizontalLayoutGroup> line = row->Owner().AddComponent<HorizontalLayoutGroup>();
    // The order is left, bottom, right, top, as the results show: the first member lies 10 from
    // the left and 100 - 5 - 30 = 65 up. The second starts at 10 + 50 + 5 = 65.
    line->padding = Vector4(10, 20, 10, 5);
    line->spacing = 5;
    line->childControlWidth = true;
    std::vector<Handle<RectTransform>> members;
    for (const float width : {50.0f, 60.0f, 70.0f}) {
        members.push_back(Box(row->Owner(), "Member", {0, 0, 1, 30}));
        members.back()->Owner().AddComponent<LayoutElement>()->preferredSize = Vector2(width, -1);
    }
    RunFrames(1);
    EXPECT_EQ(members[0]->BoundsIn(row->Owner()).Min(), Vector2(10, 65));
    EXPECT_EQ(members[1]->BoundsIn(row->Owner()).Min(), Vector2(65, 65));
    EXPECT_EQ(members[2]->BoundsIn(row->Owner()).Size(), Vector2(70, 30));

    line->childAlignment = Alignment::BottomRight;
    // An inactive member takes neither width nor spacing. From the right, 300 - 10 - 70 = 220 and
    // then 220 - 5 - 50 = 165.
    members[1]->Owner().SetActive(false);
    RunFrames(1);
    EXPECT_EQ(members[2]->BoundsIn(row->Owner()).Min(), Vector2(220, 20));
    EXPECT_EQ(members[0]->BoundsIn(row->Owner()).Min(), Vector2(165, 20));

    const Handle<RectTransform> cells = Box(canvas, "Cells", {0, 200, 150, 10});
    const Handle<GridLayoutGroup> grid = cells->Owner().AddComponent<GridLayoutGroup>();
    grid->cellSize = Vector2(40);
    grid->spacing = Vector2(10);
    // Three cells and two gaps take 140 of the 150 wide, so five cells make two rows and the
    // fitter raises the height from 10 to 40 + 10 + 40 = 90. The fourth cell starts the lower row.
    cells->Owner().AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 5; ++i) {
        Box(cells->Owner(), "Cell", {0, 0, 1, 1});
    }
    RunFrames(1);
    EXPECT_EQ(cells->Size(), Vector2(150, 90));
    const Handle<RectTransform> fourth =
        cells->Owner().Children()[3]->GetComponent<RectTransform>();
    EXPECT_EQ(fourth->BoundsIn(cells->Owner()), (Rect{0, 0, 40, 40}));

    const Handle<RectTransform> note = Box(canvas, "Note", {400, 0, 100, 10});
    const Handle<Text> text = note->Owner().AddComponent<Text>();
    text->text = "战术战术战术战术战术战术";
    note->Owner().AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    RunFrames(1);
    const float lines = note->Size().y;
    EXPECT_EQ(text->LineCount(), 3);
    text->text = "战术";
    RunFrames(1);
    EXPECT_NEAR(note->Size().y * 3, lines, 1);
}

TEST_F(Controls, AScalerFitsTheReferenceToTheScreenAndThePointerFollows) {
    const Handle<CanvasScaler> scaler = canvas->AddComponent<CanvasScaler>();
    const Handle<RectTransform> root = canvas->GetComponent<RectTransform>();
    input.Push(input::Resize{2400, 1080});
    // The sizes fit a reference of 1280 by 720. On this screen the width asks for a scale of 1.875
    // and the height for 1.5: Expand takes the smaller, 2400 / 1.5 = 1600, Shrink the larger, 1080
    // / 1.875 = 576, and the match weight picks the width at 0 and the height at 1.
    for (const auto& [match, weight, size] :
         {std::tuple(ScreenMatch::Expand, 0.0f, Vector2(1600, 720)),
          std::tuple(ScreenMatch::Shrink, 0.0f, Vector2(1280, 576)),
          std::tuple(ScreenMatch::MatchWidthOrHeight, 1.0f, Vector2(1600, 720)),
          std::tuple(ScreenMatch::MatchWidthOrHeight, 0.0f, Vector2(1280, 576))}) {
        scaler->screenMatch = match;
        scaler->matchWidthOrHeight = weight;
        RunFrames(1);
        EXPECT_THAT(root->Size(), IsNear(size)) << static_cast<int>(match) << " " << weight;
    }
    scaler->screenMatch = ScreenMatch::Expand;
    // At the scale of 1.5 the button covers pixels 150 to 225. A click at 140 would hit it only if
    // the scale were ignored, and one at 220 only if it is applied.
    const Handle<RectTransform> box = Box(canvas, "Button", {100, 100, 50, 50});
    Paint(box, "#FFFFFF");
    int clicks = 0;
    box->Owner().AddComponent<Button>()->onClick->AddListener([&] { ++clicks; });
    Click({140, 140});
    EXPECT_EQ(clicks, 0);
    Click({220, 220});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, TogglesInAGroupKeepOneOn) {
    const Handle<ToggleGroup> group = canvas->AddComponent<ToggleGroup>();
    std::vector<Handle<Toggle>> toggles;
    std::string changes;
    for (int i = 0; i < 3; ++i) {
        const Handle<RectTransform> box = Box(canvas, "Toggle", {i * 100.0f, 0, 80, 80});
        Paint(box, "#FFFFFF");
        const Handle<Toggle> toggle = box->Owner().AddComponent<Toggle>();
        toggle->graphic = Paint(Box(box->Owner(), "Check", {10, 10, 60, 60}), "#000000");
        toggle->SetIsOnWithoutNotify(false);
        toggle->SetGroup(group);
        // Added after the toggle joins the group, so what joining does to it is not recorded in
        // changes.
        toggle->onValueChanged->AddListener(
            [&, i](bool on) { changes += fmt::format("{}{} ", i, on ? "+" : "-"); });
        toggles.push_back(toggle);
    }
    EXPECT_TRUE(toggles[0]->IsOn());
    Click({150, 40});
    EXPECT_EQ(changes, "0- 1+ ");
    EXPECT_FALSE(toggles[0]->graphic->IsEnabled());
    // While the group forbids an empty choice, clicking the toggle that is on neither turns it off
    // nor reports anything, as the last string shows.
    Click({150, 40});
    EXPECT_TRUE(toggles[1]->IsOn());
    group->allowSwitchOff = true;
    toggles[1]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(changes, "0- 1+ 1- ");
}

TEST_F(Controls, SlidersAndScrollBarsFollowThePointer) {
    const Handle<RectTransform> track = Box(canvas, "Track", {100, 100, 200, 20});
    Paint(track, "#808080");
    const Handle<Slider> slider = track->Owner().AddComponent<Slider>();
    const Handle<RectTransform> area = Box(track->Owner(), "Area", {0, 0, 200, 20});
    slider->handleRect = Box(area->Owner(), "Handle", {0, 0, 10, 20});
    slider->fillRect = Box(area->Owner(), "Fill", {0, 0, 0, 20});
    slider->fillRect->SetOffsets(Vector2(0), Vector2(0));
    slider->minValue = 10;
    slider->maxValue = 20;
    std::vector<float> values;
    slider->onValueChanged->AddListener([&](float value) { values.push_back(value); });
    // (250 - 100) / 200 is 0.75 of the track, so the value is 10 + 0.75 * 10 = 17.5.
    Click({250, 110});
    EXPECT_FLOAT_EQ(slider->Value(), 17.5f);
    EXPECT_THAT(slider->fillRect->AnchorMax(), IsNear(Vector2(0.75f, 0)));
    slider->wholeNumbers = true;
    // Only x counts on this slider: 20 of 200 gives 11, though the pointer ends far above the
    // track.
    Drag({250, 110}, {120, 300});
    EXPECT_EQ(slider->Value(), 11);
    slider->direction = SlideDirection::RightToLeft;
    // Counted from the right, 150 is at 0.75 again; 17.5 becomes 18 in whole numbers.
    Click({150, 110});
    EXPECT_EQ(slider->Value(), 18);
    // Not a number has to end as the minimum, and listeners hear that value.
    slider->SetValue(0.0f / 0.0f);
    EXPECT_EQ(slider->Value(), 10);
    EXPECT_EQ(values.back(), 10);

    const Handle<RectTransform> bar = Box(canvas, "Bar", {400, 100, 20, 200});
    Paint(bar, "#808080");
    const Handle<Scrollbar> scrollbar = bar->Owner().AddComponent<Scrollbar>();
    scrollbar->direction = SlideDirection::BottomToTop;
    scrollbar->handleRect = Box(bar->Owner(), "Handle", {0, 0, 20, 0});
    Paint(scrollbar->handleRect, "#FFFFFF");
    scrollbar->SetSize(0.5f);
    RunFrames(1);
    // The handle is 100 of 200 long and so has 100 to travel; moving it by 50 gives 0.5. It then
    // lies at 150 to 250, and the click at 120, on the bar below it, brings it to 0.
    Drag({410, 150}, {410, 200});
    EXPECT_NEAR(scrollbar->Value(), 0.5f, 1e-4);
    Click({410, 120});
    EXPECT_NEAR(scrollbar->Value(), 0, 1e-4);
}

TEST_F(Controls, AScrollViewDragsItsContentAndSpringsBack) {
    const Handle<RectTransform> view = Box(canvas, "View", {100, 100, 200, 200});
    Paint(view, "#202020");
    view->Owner().AddComponent<RectMask>();
    const Handle<ScrollRect> scroll = view->Owner().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // Without inertia the content does not glide on after a drag, so the distances below can be
    // foretold.
    scroll->inertia = false;
    // The content is 600 tall in a view of 200, so y runs from -400, with the top in view, to 0,
    // with the bottom; that is 1 to 0 as a normalized position.
    const Handle<RectTransform> content = Box(view->Owner(), "Content", {0, -400, 200, 600});
    scroll->content = content;
    const Handle<RectTransform> bar = Box(canvas, "Bar", {300, 100, 20, 200});
    const Handle<Scrollbar> scrollbar = bar->Owner().AddComponent<Scrollbar>();
    scrollbar->direction = SlideDirection::BottomToTop;
    scroll->verticalScrollbar = scrollbar;
    RunFrames(2);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4);
    EXPECT_NEAR(scrollbar->Size(), 1 / 3.0f, 1e-4);

    Drag({200, 150}, {200, 350}, 10);
    RunSeconds(2);
    EXPECT_NEAR(content->AnchoredPosition().y, -200, 1);
    EXPECT_NEAR(scrollbar->Value(), 0.5f, 0.01f);

    // Free movement would bring the content to 400. Past its end at 0 it gives way less, so it
    // stays below 200, and it springs back once released.
    Drag({200, 150}, {200, 750}, 10);
    EXPECT_GT(content->AnchoredPosition().y, 0);
    EXPECT_LT(content->AnchoredPosition().y, 200);
    RunSeconds(2);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1);

    scrollbar->SetValue(1);
    RunFrames(2);
    EXPECT_NEAR(content->AnchoredPosition().y, -400, 1);
    // The pointer goes over the view first, so that the wheel has it underneath.
    input.Push(input::MouseMove{{200, 200}});
    input.Push(input::Wheel{{0, -30}});
    RunFrames(2);
    EXPECT_NEAR(content->AnchoredPosition().y, -370, 1);
}

TEST_F(Controls, ADropdownOpensItsListAndTakesAChoice) {
    const Handle<RectTransform> box = Box(canvas, "Dropdown", {100, 500, 200, 40});
    Paint(box, "#FFFFFF");
    const Handle<Dropdown> dropdown = box->Owner().AddComponent<Dropdown>();
    dropdown->captionText =
        Box(box->Owner(), "Label", {0, 0, 200, 40})->Owner().AddComponent<Text>();
    const Handle<RectTransform> list = Box(box->Owner(), "Template", {0, -120, 200, 120});
    // The list opens at y 380 to 500 with items 40 high from the top down, which puts item 1 at
    // 420 to 460, under the click at 440.
    const Handle<RectTransform> item = Box(list->Owner(), "Item", {0, 80, 200, 40});
    Paint(item, "#C0C0C0");
    item->Owner().AddComponent<Toggle>();
    dropdown->itemText =
        Box(item->Owner(), "Item Label", {0, 0, 200, 40})->Owner().AddComponent<Text>();
    list->Owner().SetActive(false);
    dropdown->templateRect = list;
    dropdown->AddOptions(List<std::string>({"Easy", "普通", "Hard"}));
    int chosen = -1;
    dropdown->onValueChanged->AddListener([&](int value) { chosen = value; });
    EXPECT_EQ(dropdown->captionText->text, "Easy");

    Click({200, 520});
    ASSERT_TRUE(dropdown->IsExpanded());
    // The item's label is hit first, so it is the parent that carries the item's name.
    EXPECT_EQ(RaycastUi({200, 440}).front().sceneObject->Parent()->Name(), "Item 1: 普通");
    Click({200, 440});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(dropdown->captionText->text, "普通");

    Click({200, 520});
    Click({900, 100});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 1);
}

TEST_F(Controls, AnInputFieldTakesTypingOnceFocused) {
    const Handle<RectTransform> box = Box(canvas, "Field", {100, 100, 300, 40});
    Paint(box, "#FFFFFF");
    const Handle<InputField> field = box->Owner().AddComponent<InputField>();
    field->textComponent = Box(box->Owner(), "Text", {0, 0, 300, 40})->Owner().AddComponent<Text>();
    field->textComponent->raycastTarget = false;
    field->characterLimit = 5;
    std::string ended;
    field->onEndEdit->AddListener([&](const std::string& text) { ended = text; });
    const auto type = [&](Keystroke keystroke) {
        input.Push(keystroke);
        RunFrames(1);
    };
    type({"ignored"});
    EXPECT_EQ(field->GetText(), "");
    Click({150, 120});
    ASSERT_TRUE(field->IsFocused());
    // The limit counts characters, not bytes: these four fit, and of the next four only c.
    type({"战斗ab"});
    type({"cdef"});
    EXPECT_EQ(field->GetText(), "战斗abc");
    // The caret steps back before c, so Backspace takes b and leaves the caret at 3.
    type({"", Key::Left});
    type({"", Key::Backspace});
    EXPECT_EQ(field->GetText(), "战斗ac");
    EXPECT_EQ(field->CaretPosition(), 3);
    // Selects everything and cuts it, which empties the field for the number below.
    type({"", Key::A, false, true});
    type({"", Key::X, false, true});
    EXPECT_EQ(input.Clipboard(), "战斗ac");
    field->contentType = ContentType::IntegerNumber;
    // The x and the point are dropped, while the digits around them and the leading minus stay.
    type({"-1x2.5"});
    EXPECT_EQ(field->GetText(), "-125");
    type({"", Key::Enter});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, "-125");
    EXPECT_EQ(field->textComponent->text, "-125");
}

}  // namespace
}  // namespace tactics
