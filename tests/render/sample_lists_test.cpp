/*
 * Opens the sample's list gallery from its menu, reads the texts that the lists show, scrolls two
 * of them by dragging and goes back. The helpers find everything by path below the form's clone,
 * turn fractions of a rectangle into screen points for the mouse, and join the visible entries'
 * labels into one string to compare. The UI manager must exist before Manager() is called, as it
 * dereferences what it finds.
 */
#include "frame/ui/form.h"
#include "frame/ui/ui_manager.h"
#include "platform/ui/text/text.h"
#include "support/drawn_test.h"
#include "support/ui_boxes.h"
#include "widgets/lists/loop_list.h"
#include "widgets/templates/list_adapters.h"

namespace tactics {
namespace {

/// The sample's gallery of lists, opened from its menu, drawn unseen on a 640 by 360 screen.
class SampleLists : public GameTest {
protected:
    SampleLists()
        : GameTest([](Options& options) {
              WithSample(options);
              WithGl(options, 640, 360);
              options.scriptPath.clear();
          }) {}

    static CMgrUI& Manager() { return *FindObject("Mgr_UI")->GetComponent<CMgrUI>(); }
    // Finds nothing once the form is closed, which the test uses at its end to see that Back
    // worked.
    static Handle<SceneObject> Part(const std::string& name) {
        return FindObject("Mgr_UI/UI_Root/UI_Scale/Lists(Clone)/" + name);
    }
    // `fraction` runs from the rectangle's minimum corner: {0.5, 0.3} is the middle across and 30
    // percent of the way up, and the default is the centre.
    static Vector2 OnScreen(const Handle<SceneObject>& object, Vector2 fraction = Vector2(0.5f)) {
        const Rect rect = object->GetComponent<RectTransform>()->GetRect();
        return Vector2(Manager().GetUICamera()->WorldToScreenPoint(
            object->TransformPoint(Vector3(rect.Min() + rect.Size() * fraction, 0))));
    }
    /// The texts of the shown entries' children named `label`, in order.
    static std::string Labels(const std::string& list, const std::string& label) {
        std::string labels;
        // Hidden entries are skipped, so only what the list shows now is counted. Labels are
        // joined as "No.1|No.2" with no bar at the end; a check that ends in a bar therefore also
        // asks for a further entry.
        for (const Handle<SceneObject>& entry : Part(list + "/Content")->Children()) {
            if (entry->IsActiveSelf()) {
                labels +=
                    (labels.empty() ? "" : "|") + entry->Find(label)->GetComponent<Text>()->text;
            }
        }
        return labels;
    }
    void DragOn(Vector2 from, Vector2 to) { DragMouse(*this, input, from, to, 8); }

    Input& input = Service<Input>();
};

TEST_F(SampleLists, ShowsListsDrawnByTemplateModulesAndScrollsThem) {
    // FindObject is tested first because Manager() would dereference a missing object.
    ASSERT_TRUE(RunUntil(
        [] { return FindObject("Mgr_UI") && static_cast<bool>(Manager().GetUIForm("Menu")); }));
    RunFrames(2);
    input.Click(OnScreen(FindObject("Mgr_UI/UI_Root/UI_Scale/Menu(Clone)/Panel/Lists")));
    RunFrames(3);
    ASSERT_TRUE(Part("Heroes"));
    SaveScreenshot("sample_lists");
    EXPECT_TRUE(Labels("Heroes", "Name").starts_with("青龙 Azure 1|白虎 White Tiger 2|"));
    EXPECT_EQ(Labels("Cards", "Label"), "No.1|No.2|No.3|No.4|No.5");
    EXPECT_TRUE(Labels("Items", "Views/Count").starts_with("×14|×27|×40|"));

    // A drag up the hero list shows later heroes; a drag left moves the strip on by one card.
    const Handle<SceneObject> heroes = Part("Heroes");
    // From 30 to 90 percent of the height, a drag of 60 percent of the list; the seconds after it
    // let the list come to rest.
    DragOn(OnScreen(heroes, {0.5f, 0.3f}), OnScreen(heroes, {0.5f, 0.9f}));
    RunSeconds(3);
    const Handle<UILoopList> cards = Part("Cards")->GetComponent<UILoopList>();
    // A drag left by a fifth of the strip's width. Indexes start at 0, so one card on means index
    // 1 with "No.2" in front.
    DragOn(OnScreen(cards->Owner(), {0.6f, 0.5f}), OnScreen(cards->Owner(), {0.4f, 0.5f}));
    RunSeconds(1);
    SaveScreenshot("sample_lists_scrolled");
    EXPECT_EQ(Labels("Heroes", "Name").find("青龙 Azure 1|"), std::string::npos);
    EXPECT_EQ(cards->curItemIndex, 1);
    EXPECT_TRUE(Labels("Cards", "Label").starts_with("No.2|No.3|"));

    input.Click(OnScreen(Part("Back")));
    RunFrames(3);
    EXPECT_FALSE(Part("Heroes"));
    EXPECT_EQ(TakeLog(LogLevel::Error), "");
}

}  // namespace
}  // namespace tactics
