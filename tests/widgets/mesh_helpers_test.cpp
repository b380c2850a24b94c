/*
 * Drives the mesh and effect helpers through whole frames and checks what they leave behind:
 * vertices, material properties, line points and transforms. A case builds its objects, sets
 * fields, runs frames so that the components can react, then reads the result. State shared
 * between instances matters here: the arcs have one common attached object, the polygon's texture
 * coordinates are static, and the built-in UI material serves many images. Frame times are passed
 * in wherever a result depends on elapsed time, so those numbers can be worked out by hand.
 */
#include "widgets/mesh/mesh_helpers.h"

#include "frame/effects/fx_component.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/controls/selectable.h"
#include "widgets/on_canvas.h"

namespace tactics {
namespace {

class MeshHelpers : public OnCanvas {};

TEST_F(MeshHelpers, TheTutorialHoleLetsATapThroughAndTheFrameSwallowsIt) {
    const Handle<RectTransform> below = Box(canvas, "Below", {0, 0, 400, 400});
    // The Image gives the box a graphic for the raycaster to hit; a Button draws nothing of its
    // own, so without it no click could arrive.
    Paint(below);
    int clicks = 0;
    below->Owner().AddComponent<Button>()->onClick->AddListener([&] { ++clicks; });
    const Handle<RectTransform> target = Box(canvas, "Target", {100, 100, 50, 50});
    // Created last, the mask is the topmost sibling and meets the pointer before the button does.
    const Handle<RectTransform> cover = Box(canvas, "Mask", {0, 0, 400, 400});
    const Handle<NoviceMask> mask = cover->Owner().AddComponent<NoviceMask>();
    RunFrames(2);

    input.Click({120, 120});
    RunFrames(2);
    EXPECT_EQ(clicks, 0) << "without a hole the whole mask blocks";

    mask->inner_trans = target;
    RunFrames(2);
    // The corners are those of the target box: 100 + 50 = 150 on both axes.
    EXPECT_EQ(mask->inner_lb, Vector2(100, 100));
    EXPECT_EQ(mask->inner_rt, Vector2(150, 150));
    // Four outer and four inner corners make eight vertices. The frame between them has four sides
    // of two triangles each, so 4 × 2 × 3 = 24 indices.
    EXPECT_EQ(mask->GetMesh().vertices.size(), 8u);
    EXPECT_EQ(mask->GetMesh().indices.size(), 24u);
    input.Click({120, 120});
    RunFrames(2);
    EXPECT_EQ(clicks, 1) << "a tap in the hole reaches the button";
    // This point lies within the 400 unit mask but outside the hole, which spans 100 to 150.
    input.Click({300, 300});
    RunFrames(2);
    EXPECT_EQ(clicks, 1) << "a tap on the frame is swallowed";

    // The hole follows its target while the refresh is on.
    target->SetAnchoredPosition({200, 200});
    RunFrames(2);
    EXPECT_EQ(mask->inner_lb, Vector2(200, 200));
}

TEST_F(MeshHelpers, AGradientRunsFromItsFirstColourToItsSecond) {
    const Handle<RectTransform> box = Box(canvas, "Glyph", {0, 0, 10, 20});
    const Handle<Image> image = Paint(box);
    const Handle<MYGradient> gradient = box->Owner().AddComponent<MYGradient>();
    gradient->OneColor = Color::FromHex("#FF0000");
    gradient->TwoColor = Color::FromHex("#0000FF");
    RunFrames(1);
    const Geometry& mesh = image->GetMesh();
    // Six vertices are two separate triangles, so the quad's corners are not shared and each copy
    // must get its colour.
    ASSERT_EQ(mesh.vertices.size(), 6u);
    for (const Vertex& vertex : mesh.vertices) {
        // The box is 20 high, so 5 separates its edges whether they lie at 0 and 20 or, about a
        // central pivot, at -10 and 10.
        const bool isTop = vertex.position.y > 5;
        EXPECT_EQ(vertex.color, (isTop ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255}));
    }

    // Across the whole graphic, halfway up is halfway between; a flat one takes the first.
    gradient->m_Whole = Whole::Whole;
    gradient->m_GradientType = GradientType::LeftToRight;
    // A width of 0 leaves a gradient from left to right no distance to run over, so there is no
    // ratio to work out and the first colour has to stand in.
    box->SetSizeDelta({0, 20});
    // Asks for a rebuild, so that the next frame colours the vertices by the new mode and width.
    gradient->SetVerticesDirty();
    RunFrames(1);
    for (const Vertex& vertex : image->GetMesh().vertices) {
        EXPECT_EQ(vertex.color, (Color32{255, 0, 0, 255}));
    }
}

// The count rises once for each pass that writes, not once for each value: several keys are named
// here, yet the first SetDirty counts as 1.
TEST_F(MeshHelpers, TheMaterialFeederWritesOnlyWhenSomethingChanged) {
    const Handle<RectTransform> box = Box(canvas, "Fed", {0, 0, 10, 10});
    const Handle<Image> image = Paint(box);
    image->material = New<Material>(Shader::Find(kUiShader));
    const Handle<MaterialImage> feeder = box->Owner().AddComponent<MaterialImage>();
    feeder->FloatKey1 = "_One";
    feeder->FloatKey3 = "_Three";
    feeder->ColorKey2 = "_Tint";
    feeder->Float1 = 2;
    feeder->SetDirty();
    EXPECT_EQ(feeder->WriteCount(), 1);
    EXPECT_EQ(image->material->GetFloat("_One"), 2);
    feeder->SetDirty();
    EXPECT_EQ(feeder->WriteCount(), 1) << "the same values again write nothing";

    // The material is changed behind the feeder's back, which makes a full write visible: the
    // change to Float3 alone starts the pass, and _One returns from 0 to 2 with it.
    image->material->SetFloat("_One", 0);
    feeder->Float3 = 5;
    feeder->SetDirty();
    EXPECT_EQ(feeder->WriteCount(), 2);
    EXPECT_EQ(image->material->GetFloat("_Three"), 5);
    EXPECT_EQ(image->material->GetFloat("_One"), 2) << "every keyed value is written";
    EXPECT_FALSE(image->material->HasProperty("")) << "an empty key is skipped";

    // An image without a material of its own leaves the built-in one, everybody's, alone.
    image->material = nullptr;
    // Going to 7 is a change, so this pass has something to write; a feeder falling back on the
    // shared material would leave _One there for every image using it.
    feeder->Float1 = 7;
    feeder->SetDirty();
    EXPECT_FALSE(Material::BuiltIn(kUiShader)->HasProperty("_One"));
}

TEST_F(MeshHelpers, AClosedSquareGetsARibbonWithAMitredCorner) {
    // The last point repeats the first, which is what closes the line. Every point gives two
    // outline vertices, the even one to the right and the odd one to the left, so five points give
    // ten.
    const List<Vector2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    const List<Vector2> outline = LinePolygon::CreateLineVerticies(square, 0.1f);
    ASSERT_EQ(outline.Count(), 10);
    // Five points bound four segments, each of two triangles: 4 × 2 × 3 = 24 indices.
    EXPECT_EQ(LinePolygon::CreateTriangles(5).Count(), 24);
    // Point 4 is point 0 again, so their vertex pairs must coincide; otherwise the ribbon would
    // show a notch where it closes.
    EXPECT_NEAR(outline[0].x, outline[8].x, 1e-5f);
    EXPECT_NEAR(outline[0].y, outline[8].y, 1e-5f);
    EXPECT_NEAR(outline[1].x, outline[9].x, 1e-5f);
    // Going round anticlockwise, the right side lies outside the square.
    EXPECT_NEAR(outline[0].x, -0.1f, 1e-5f);
    // The line reaches this corner downwards and leaves it to the right. Moving 0.1 out on both
    // axes keeps either edge 0.1 from its segment, so the corner itself is about 0.14 away, and
    // the ribbon is 0.2 wide in all.
    EXPECT_NEAR(outline[0].y, -0.1f, 1e-5f);
    EXPECT_NEAR(outline[1].x, 0.1f, 1e-5f);
    EXPECT_NEAR(outline[1].y, 0.1f, 1e-5f);
    // Vertex 8 belongs to the last point, whose u is 1. Vertex 2 belongs to point 1 of five, whose
    // u is 1 / 5 = 0.2, so the steps go by points and not by the four segments.
    EXPECT_EQ(LinePolygon::uv[8], Vector2(1, 1));
    EXPECT_EQ(LinePolygon::uv[2], Vector2(0.2f, 1));

    const Ref<Mesh> mesh = LinePolygon::CreateMesh(square, 0.1f);
    EXPECT_EQ(mesh->GetGeometry().vertices.size(), 10u);
    // The outline's y becomes the mesh's z, which turns the drawn shape into one on the ground
    // plane.
    EXPECT_FLOAT_EQ(mesh->GetGeometry().vertices[2].position.z, outline[2].y) << "lies flat";
    // A single point has no segment to give a width to; the result is still a mesh, only without
    // vertices.
    EXPECT_TRUE(LinePolygon::CreateMesh({{0, 0}}, 0.1f)->GetGeometry().vertices.empty());
}

TEST_F(MeshHelpers, AnArcShowsTheObjectLastAttachedAndEndsAtItsEnd) {
    const Handle<SceneObject> first = SceneObject::Create("First");
    SceneObject::Create("Line", *first)->AddComponent<LineRenderer>();
    const Handle<SceneObject> second = SceneObject::Create("Second");
    SceneObject::Create("Line", *second)->AddComponent<LineRenderer>();
    const Handle<FxParabola2> arc = FxParabola2::Attach(first, nullptr);
    // The returned arc is not needed: what counts is that this call replaces the attached object
    // for the earlier arc as well.
    FxParabola2::Attach(second, nullptr);
    EXPECT_FALSE(first->IsActiveSelf());

    arc->CreatArc({0, 0, 0}, {10, 0, 0}, 10);
    EXPECT_TRUE(second->IsActiveSelf()) << "the last Attach wins for every arc";
    EXPECT_FALSE(first->IsActiveSelf());
    // The points go to the line under the arc's own object, although the object being shown is the
    // other one.
    const Handle<LineRenderer> line = first->GetComponentInChildren<LineRenderer>();
    ASSERT_EQ(line->PositionCount(), 10);
    // Point i is taken at (i + 1) / 10, so the first is already a tenth of the way along and the
    // tenth falls exactly on the end. The middle control point is (5, 10, 0), above the midpoint
    // of the two ends.
    EXPECT_EQ(line->GetPosition(0),
              FxParabola2::CalculateCubicBezierPoint(0.1f, {0, 0, 0}, {5, 10, 0}, {10, 0, 0}));
    EXPECT_EQ(line->GetPosition(9), Vector3(10, 0, 0));
    EXPECT_TRUE(arc->m_scrollX);

    // The first object is still alive, but the shared one is gone, so the older arc cannot be
    // shown either.
    second->DestroyNow();
    EXPECT_THROW(arc->CreatArc({0, 0, 0}, {10, 0, 0}, 10), Error);
    // This object has no line below it to take the points, which raises an Error too.
    const Handle<FxParabola2> bare = FxParabola2::Attach(SceneObject::Create("Bare"), nullptr);
    EXPECT_THROW(bare->GetBeizerList({0, 0, 0}, {5, 10, 0}, {10, 0, 0}, 4), Error);
}

TEST_F(MeshHelpers, AParticleMaskClipsEachEffectOnceAtTheFirstScrollItShowsFor) {
    const Handle<ScrollRect> scroll = ScrollView<ScrollRect>({0, 0, 200, 100}, false);
    scroll->content->SetSizeDelta({400, 100});
    const Handle<RectTransform> cell = Box(scroll->content->Owner(), "Cell", {10, 20, 50, 40});
    cell->Owner().AddComponent<Image>();
    cell->Owner().AddComponent<MaskParticle>();
    const auto effect = [&](const char* name) {
        const Handle<ParticleSystem> system =
            SceneObject::Create(name, cell->Owner())->AddComponent<ParticleSystem>();
        // Each system has a material of its own, so clip values found on one cannot have come from
        // another.
        system->SetMaterial(New<Material>(Shader::Find(kUiShader)));
        return system;
    };
    const Handle<ParticleSystem> first = effect("First");
    const Handle<ParticleSystem> hidden = effect("Hidden");
    hidden->Owner().SetActive(false);
    RunFrames(1);

    scroll->SetNormalizedPosition({0.5f, 0});
    RunFrames(1);
    const Ref<Material> clip = first->GetMaterial();
    EXPECT_NE(clip->GetFloat("_MaxX"), clip->GetFloat("_MinX"));
    // The clip has the size of the cell, 50 by 40, and not that of the 200 by 100 view. Only
    // differences are compared, as the edges themselves move with the scroll.
    EXPECT_FLOAT_EQ(clip->GetFloat("_MaxX") - clip->GetFloat("_MinX"), 50);
    EXPECT_FLOAT_EQ(clip->GetFloat("_MaxY") - clip->GetFloat("_MinY"), 40);
    EXPECT_FALSE(hidden->GetMaterial()->HasProperty("_MinX")) << "an inactive one waits";

    // Once clipped, a system keeps its clip; one that shows later is clipped at the next scroll.
    clip->SetFloat("_MinX", 12345);
    hidden->Owner().SetActive(true);
    // Made after the first scroll, so it is found only if the systems are looked up again at a
    // later one.
    const Handle<ParticleSystem> later = effect("Later");
    RunFrames(1);
    scroll->SetNormalizedPosition({1, 0});
    RunFrames(1);
    EXPECT_EQ(clip->GetFloat("_MinX"), 12345);
    EXPECT_TRUE(hidden->GetMaterial()->HasProperty("_MinX"));
    EXPECT_TRUE(later->GetMaterial()->HasProperty("_MinX"));
}

TEST_F(MeshHelpers, APathScrollsItsTexturesAndTheSecondBouncesWithinItsBound) {
    const Handle<SceneObject> holder = SceneObject::Create("Path");
    const Handle<LineRenderer> line =
        SceneObject::Create("Line", *holder)->AddComponent<LineRenderer>();
    line->SetSharedMaterials(
        {New<Material>(Shader::Find(kUiShader)), New<Material>(Shader::Find(kUiShader))});
    const Handle<FxParabola2> path = FxParabola2::Attach(holder, nullptr);
    path->m_speedX = path->m_speedY = 1;
    path->m_BoundY = 0.5f;
    // The same three points are given both times; only the number after them differs, and with 5
    // neither direction starts.
    path->CreatLine({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}}, 5);
    EXPECT_FALSE(path->m_scrollX || path->m_scrollY) << "another number switches nothing on";
    path->CreatLine({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}}, 3);
    ASSERT_TRUE(holder->IsActiveSelf());
    EXPECT_EQ(line->PositionCount(), 3);

    const auto offsets = [&](int index) {
        return line->GetMaterials()[index]->GetTextureOffset(kMainTexture);
    };
    // Two frames of 0.25 make half a second at speed 1: x goes to -0.5 on both materials, while y
    // moves on the second alone and just reaches its bound. Quarters are exact in binary, so
    // equality can be asked for.
    RunFrames(2, 0.25);
    EXPECT_EQ(offsets(0), Vector2(-0.5f, 0));
    EXPECT_EQ(offsets(1), Vector2(-0.5f, 0.5f));
    // One second more takes x on to -1.5. From the top at 0.5, y passes 0.25, 0 and -0.25 to the
    // foot at -0.5, and the next frame brings it back to -0.25.
    RunFrames(4, 0.25);
    EXPECT_EQ(offsets(1), Vector2(-1.5f, -0.5f)) << "it turned at the top and again at the foot";
    RunFrames(1, 0.25);
    EXPECT_EQ(offsets(1), Vector2(-1.75f, -0.25f));
}

TEST_F(MeshHelpers, AnEffectOffsetFollowsItsEffectLeaningTowardTheCamera) {
    const Handle<SceneObject> eye = SceneObject::Create("Eye");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>();
    eye->SetPosition({0, 0, -10});
    const Handle<SceneObject> effect = SceneObject::Create("Effect");
    const Handle<FxComponent> fx = effect->AddComponent<FxComponent>();
    const Handle<SceneObject> glow = SceneObject::Create("Glow");
    glow->SetPosition({0, 1, 0});
    const Handle<FxPosAdjust> adjust = glow->AddComponent<FxPosAdjust>();
    adjust->posAdjust = 2;
    adjust->SetEnabled(false);
    // Called while the effect is still at the origin, with the glow one unit above it. That offset
    // carried over to the effect's new place gives the base (0, 1, 10).
    adjust->SetFxComp(fx);
    EXPECT_TRUE(adjust->IsEnabled());

    effect->SetPosition({0, 0, 10});
    RunFrames(1);
    const Vector3 base(0, 1, 10);
    EXPECT_NEAR(glm::distance(glow->Position(), base), 2, 1e-4f);
    // Being 2 from the base and also 2 nearer to the camera is possible only on the straight line
    // between them, so the two distances together fix the direction.
    EXPECT_NEAR(glm::distance(glow->Position(), eye->Position()),
                glm::distance(base, eye->Position()) - 2, 1e-4f);

    const Vector3 leaned = glow->Position();
    // Zero stops the updating altogether: the glow stays at its leaned place and does not return
    // to its base.
    adjust->posAdjust = 0;
    effect->SetPosition({5, 5, 5});
    RunFrames(1);
    EXPECT_EQ(glow->Position(), leaned) << "no lean, no following";
}

TEST_F(MeshHelpers, ParticleEffectsShrinkOnNarrowScreens) {
    Service<Screen>().Resize(800, 600);
    const Handle<SceneObject> holder = SceneObject::Create("Holder");
    // Held inactive until the sparks have their scale, so the component starts with the child
    // already in place.
    holder->SetActive(false);
    const Handle<SceneObject> sparks = SceneObject::Create("Sparks", *holder);
    sparks->AddComponent<ParticleSystem>();
    sparks->SetLocalScale(Vector3(2));
    holder->AddComponent<UIParticleScale>();
    holder->SetActive(true);
    RunFrames(2);
    // The factor is the screen's ratio against 16:9: (800 / 600) / (1920 / 1080) = 0.75, applied
    // to the scale already set, 2 × 0.75 = 1.5. At 1920 by 1080 it is 1 and changes nothing.
    EXPECT_NEAR(sparks->LocalScale().x, 1.5f, 1e-5f);

    Service<Screen>().Resize(1920, 1080);
    const Handle<SceneObject> wide = SceneObject::Create("Wide");
    const Handle<SceneObject> more = SceneObject::Create("More", *wide);
    more->AddComponent<ParticleSystem>();
    wide->AddComponent<UIParticleScale>();
    RunFrames(2);
    EXPECT_FLOAT_EQ(more->LocalScale().x, 1);
}

}  // namespace
}  // namespace tactics
