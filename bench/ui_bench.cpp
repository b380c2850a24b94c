/*
 * Budgets a large form that nobody changes, and the reading of markup whose tags never match. The
 * form is built and settled first; then frames are timed while the UI system's counters show
 * whether anything was rebuilt. The second part compares the time for tagged text with that for
 * plain text of equal length.
 */
#include "budget.h"
#include "platform/render/graphics.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/layout/layout_groups.h"
#include "platform/ui/text/markup.h"
#include "platform/ui/text/text.h"
#include "platform/ui/ui_system.h"
#include "support/sandbox.h"

namespace tactics {
namespace {

BUDGETS(Ui) {
    Sandbox sandbox;
    const Handle<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const Ref<Texture> texture = New<Texture>(64, 64);
    const Ref<Sprite> sprite = New<Sprite>(texture, Rect{0, 0, 32, 32}, Vector2(0.5f), 100.0f);
    // A form: a grid of icons of one texture, and a column of labels.
    const Handle<SceneObject> grid = SceneObject::Create("Grid", *canvas);
    grid->AddComponent<GridLayoutGroup>();
    for (int i = 0; i < 2000; ++i) {
        SceneObject::Create("Icon", *grid)->AddComponent<Image>()->sprite = sprite;
    }
    const Handle<SceneObject> column = SceneObject::Create("Column", *canvas);
    column->AddComponent<VerticalLayoutGroup>();
    for (int i = 0; i < 100; ++i) {
        SceneObject::Create("Label", *column)->AddComponent<Text>()->text = "第一章 Chapter";
    }
    // The form is laid out and its meshes are built in these frames, so the counts taken next
    // already include that work.
    sandbox.RunFrames(2);
    const UiSystem::Counts before = Service<UiSystem>().counts;
    const auto frame = [&] { sandbox.RunFrames(1); };
    AtMost("a frame of a form of 2,000 images and 100 texts", CpuSeconds(frame, 50) * 1000, 0.5,
           "ms");
    const UiSystem::Counts after = Service<UiSystem>().counts;
    AtMost("layouts, meshes and texts rebuilt since",
           static_cast<double>(after.layouts - before.layouts + after.meshes - before.meshes +
                               after.shapedTexts - before.shapedTexts),
           0, "");
    // The 2,000 icons share one sprite, and only by sharing draw calls too can they stay within
    // four.
    AtMost("draw calls", Service<Graphics>().LastFrame().drawCalls, 4, "");

    // 280 KB of tags that open and of closing tags that match none of them.
    std::string unmatched;
    // 40,000 openings of 3 bytes make 120,000 bytes; the 4-byte closings then fill the other
    // 160,000, which is 40,000 as well.
    for (int i = 0; i < 280'000 / 7; ++i) {
        unmatched += "<b>";
    }
    while (unmatched.size() < 280'000) {
        unmatched += "</i>";
    }
    const std::string plain(unmatched.size(), 'x');
    const LetterStyle style{.size = 20};
    const double tagged = CpuSeconds([&] { ReadLetters(unmatched, style, true); }, 3);
    const double untagged = CpuSeconds([&] { ReadLetters(plain, style, true); }, 3);
    Report("reading 280 KB of unmatched tags", tagged * 1000, "ms");
    // A reader that searched all open tags at each closing one would take up to 1.6 billion steps,
    // which this ratio would show on a machine of any speed.
    AtMost("reading 280 KB of unmatched tags, against as much plain text", tagged / untagged, 10,
           "x");
}

}  // namespace
}  // namespace tactics
