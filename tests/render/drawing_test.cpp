/*
 * Renders small scenes and checks single pixels, draw calls and log lines against the rules of
 * sorting, sharing, masking, culling and camera stacking. A test sets up its scene, RunFrames
 * draws it and Pixel reads the finished frame, so a later change shows after another RunFrames. On
 * the Stage, world units and pixels coincide and y counts upwards. The Cameras and Materials tests
 * run on the plain GameTest and check values instead of pixels.
 */
#include <glm/ext/matrix_transform.hpp>

#include "platform/assets/package.h"
#include "stage.h"

namespace tactics {
namespace {

constexpr Rect kAll{0, 0, 64, 64};
constexpr Rect kLeftHalf{0, 0, 32, 64};

struct Sketch : Drawable {
    std::function<void(DrawList&)> draw;

    bool IsSeenBy(const Camera* camera) const override { return !camera; }
    DrawOrder Order() const override { return {}; }
    void Draw(DrawList& list) override { draw(list); }
};

struct Effect : Component, ImageEffect {
    Ref<Material> material;

    void OnRenderImage(const Ref<RenderTexture>& from, const Ref<RenderTexture>& to) override {
        Service<Graphics>().Blit(from, to, material);
    }
};

// Flips the camera's picture left to right. Negating x also reverses the winding of triangles, so
// culling is inverted while this camera renders and put back for whatever comes next.
struct Mirror : Component, CameraHooks {
    void OnPreCull() override {
        Camera& camera = *Owner().GetComponent<Camera>();
        // Starts again from the unflipped projection, since flipping last frame's result would
        // undo the mirror every second frame.
        camera.ResetProjectionMatrix();
        camera.SetProjectionMatrix(glm::scale(camera.ProjectionMatrix(), {-1, 1, 1}));
    }
    void OnPreRender() override { Service<Graphics>().invertCulling = true; }
    void OnPostRender() override { Service<Graphics>().invertCulling = false; }
};

Ref<Material> MaterialOf(std::string_view statement) {
    return New<Material>(New<Shader>(fmt::format("@fragment\nvoid main() {{ {} }}", statement)));
}

// The numbers after the colour are sorting order and distance. Red is farthest at 5 but has order
// 1, so it covers the two of order 0, of which green at 1 is nearer than blue at 2.
TEST_F(Stage, SortingOrderBeatsDistanceAndNeighboursShareADrawCall) {
    AddSquare({0, 0, 16, 64}, "FF0000", 1, 5);
    AddSquare(kLeftHalf, "00FF00", 0, 1);
    AddSquare(kAll, "0000FF", 0, 2);
    AddSquare({0, 48, 64, 16}, "FFFFFF80", 2);
    // The camera's mask leaves this layer out; with order 9 the square would otherwise cover
    // everything.
    AddSquare(kAll, "FFFF00", 9)->Owner().SetLayer(3);
    camera->cullingMask = ~LayerBit(3);
    RunFrames(1);
    EXPECT_THAT(Pixel(8, 8), LooksLike("FF0000"));
    EXPECT_THAT(Pixel(24, 8), LooksLike("00FF00"));
    EXPECT_THAT(Pixel(40, 8), LooksLike("0000FF"));
    EXPECT_THAT(Pixel(40, 56), LooksLike("8080FF"));
    EXPECT_EQ(graphics.LastFrame().drawCalls, 1);
}

// Copies of one material share a draw call, a changed one as a slot of its own, but only with the
// draws next to them in the sorted order.
TEST_F(Stage, CopiesOfAMaterialShareADrawCallOnlyWhereTheyFollowEachOther) {
    AddSquare(kAll, "FF0000", 0)->GetMaterial();
    const Handle<SpriteRenderer> added = AddSquare(kLeftHalf, "00FF00", 1);
    added->SetSharedMaterial(New<Material>(Shader::Find(kAdditiveShader)));
    // Its material equals the first square's, but joining that draw would put the blue beneath the
    // additive green.
    AddSquare({0, 0, 16, 64}, "0000FF", 2)->GetMaterial();
    AddSquare({48, 0, 16, 64}, "FFFFFF", 3)->GetMaterial();
    AddSquare({56, 0, 8, 64}, "FFFFFF", 4)->GetMaterial()->SetColor(kMainColor, {1, 0, 0, 1});
    RunFrames(1);
    EXPECT_THAT(Pixel(8, 8), LooksLike("0000FF")) << "drawn after the additive square";
    EXPECT_THAT(Pixel(24, 8), LooksLike("FFFF00"));
    EXPECT_THAT(Pixel(40, 8), LooksLike("FF0000"));
    EXPECT_THAT(Pixel(52, 8), LooksLike("FFFFFF"));
    EXPECT_THAT(Pixel(60, 8), LooksLike("FF0000")) << "a changed copy keeps its colour";
    // Red alone, then the additive square, then blue and the last two squares together.
    EXPECT_EQ(graphics.LastFrame().drawCalls, 3);
}

// At 2 pixels per unit the picture is half a unit wide and one high. On a square of 64 it covers x
// 0 to 32 and changes colour at y 32, so the pixels checked lie close to either side of both
// edges.
TEST_F(Stage, PicturesKeepTheirWayUpAndTakeLaterChanges) {
    const Ref<Texture> drawn = New<Texture>(1, 2, TextureFormat::Rgb);
    drawn->SetPixel(0, 1, {1, 0, 0, 1});
    AddToPackage("Resources/Flag.png", drawn->EncodeToPng());
    AddToPackage("Resources/Flag.png.meta",
                 R"({"pivot": [0, 0], "pixelsPerUnit": 2, "filter": "Point"})");
    const Ref<Sprite> flag = LoadResource<Sprite>("Flag");
    AddSquare(kAll, "FFFFFF")->sprite = flag;
    camera->backgroundColor = kWhite;
    RunFrames(1);
    EXPECT_THAT(Pixel(30, 33), LooksLike("FF0000"));
    EXPECT_THAT(Pixel(30, 30), LooksLike("000000"));
    EXPECT_THAT(Pixel(34, 30), LooksLike("FFFFFF"));
    flag->GetTexture()->SetPixel(0, 1, {0, 1, 0, 1});
    RunFrames(1);
    EXPECT_THAT(Pixel(30, 33), LooksLike("00FF00"));
}

TEST_F(Stage, ClipsAndMasksNest) {
    // The left pixel is opaque and the right one stays clear, so as a mask over the screen this
    // opens x 0 to 32.
    const Ref<Texture> hole = New<Texture>(2, 1, TextureFormat::Alpha);
    hole->filter = TextureFilter::Point;
    hole->SetPixel(0, 0, kWhite);
    SceneObject::Create("Sketch")->AddComponent<Sketch>()->draw = [&](DrawList& list) {
        const Paint paint{Material::BuiltIn(kUiShader).Get()};
        Geometry all, lower, corner;
        all.AddQuad(kAll);
        lower.AddQuad({0, 0, 64, 32});
        corner.AddQuad({56, 56, 8, 8});
        // The first quad must pass all three: x from 8 by the clip, x below 32 by the texture, y
        // below 32 by the shape.
        list.PushClip({8, 0, 56, 64}, Matrix(1));
        list.PushMask(hole.Get(), all, Matrix(1));
        list.PushMask(nullptr, lower, Matrix(1));
        list.Add(paint, all);
        // Pops go innermost first and repeat the arguments of their push.
        list.PopMask(nullptr, lower, Matrix(1));
        list.PopMask(hole.Get(), all, Matrix(1));
        list.PopClip();
        list.Add(paint, corner);
    };
    RunFrames(1);
    EXPECT_THAT(Pixel(16, 16), LooksLike("FFFFFF"));
    EXPECT_THAT(Pixel(4, 16), LooksLike("000000"));
    EXPECT_THAT(Pixel(40, 16), LooksLike("000000"));
    EXPECT_THAT(Pixel(16, 40), LooksLike("000000"));
    EXPECT_THAT(Pixel(60, 60), LooksLike("FFFFFF"));
}

TEST_F(Stage, SpriteMasksMarkTheirAreaApartFromTheMasksAbove) {
    SceneObject::Create("Sketch")->AddComponent<Sketch>()->draw = [&](DrawList& list) {
        const Paint paint{Material::BuiltIn(kUiShader).Get()};
        Geometry all, leftHalf, lowerHalf, top;
        all.AddQuad(kAll);
        leftHalf.AddQuad(kLeftHalf);
        lowerHalf.AddQuad({0, 0, 64, 32});
        top.AddQuad({0, 56, 64, 8});
        list.SetSpriteMasking(SpriteMasking::Mark);
        // Marks the left half without colouring it: (16, 40) lies inside and must stay black.
        list.Add({Material::BuiltIn(kMaskShader).Get()}, leftHalf);
        list.SetSpriteMasking(SpriteMasking::None);
        list.PushMask(nullptr, lowerHalf, Matrix(1));
        list.SetSpriteMasking(SpriteMasking::VisibleInside);
        list.Add(paint, all);
        list.SetSpriteMasking(SpriteMasking::None);
        // Scaled to y 0 to 16 and drawn on both sides of x 32, as the sprite mask does not apply.
        list.Add(paint, all, glm::scale(Matrix(1), {1, 0.25f, 1}));
        list.PopMask(nullptr, lowerHalf, Matrix(1));
        list.SetSpriteMasking(SpriteMasking::VisibleInside);
        // The marks of the left half must have outlived the other mask, to hold this strip to x 0
        // to 32.
        list.Add(paint, top);
        list.SetSpriteMasking(SpriteMasking::None);
    };
    RunFrames(1);
    const struct {
        const char* name;
        int x, y;
        const char* color;
    } cases[] = {
        {"in both masks", 16, 24, "FFFFFF"},
        {"in the open mask only", 48, 24, "000000"},
        {"in neither", 48, 40, "000000"},
        {"in the sprite mask only, while the other is open", 16, 40, "000000"},
        {"unmasked in the open mask, across the sprite mask's edge", 16, 8, "FFFFFF"},
        {"unmasked in the open mask, outside the sprite mask", 48, 8, "FFFFFF"},
        {"in the sprite mask after the other closed", 16, 60, "FFFFFF"},
        {"outside it after the other closed", 48, 60, "000000"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(Pixel(c.x, c.y), LooksLike(c.color)) << c.name;
    }
}

TEST_F(Stage, OpaqueMeshesHideWhatIsBehindThemAlsoInAMirror) {
    AddToPackage("Red.mat", R"({"shader": "Unlit/Texture", "properties": {"_Color": "#FF0000"}})");
    const Handle<SceneObject> wall = Spawn(R"({"position": [16, 32, 0], "scale": 32, "components":
        [{"type": "MeshRenderer", "primitive": "Quad", "sharedMaterial": "Red.mat"}]})");
    AddSquare(kAll, "0000FF", 5, 1);
    RunFrames(1);
    EXPECT_THAT(Pixel(16, 32), LooksLike("FF0000"));
    // Moves the wall to x 32 to 64. Without inverted culling its front would be dropped as a back.
    camera->Owner().AddComponent<Mirror>();
    RunFrames(1);
    EXPECT_THAT(Pixel(16, 32), LooksLike("0000FF"));
    EXPECT_THAT(Pixel(48, 32), LooksLike("FF0000"));
    wall->SetEulerAngles({0, 180, 0});
    RunFrames(1);
    EXPECT_THAT(Pixel(48, 32), LooksLike("0000FF")) << "its back is not drawn";
}

// Red through brga turns green, and green through rbga turns blue. The other way round, red would
// stay red and then end as green, so blue proves the order.
TEST_F(Stage, ImageEffectsRunInOrderBeforeTheStack) {
    AddSquare(kAll, "FF0000");
    // Leaves the square on the UI layer to the overlay camera, which draws after the effects and
    // so keeps it red.
    camera->cullingMask = LayerBit(0);
    for (const char* swizzle : {"brga", "rbga"}) {
        camera->Owner().AddComponent<Effect>()->material =
            MaterialOf(fmt::format("fragColor = texture(_MainTex, vUv).{};", swizzle));
    }
    const Handle<Camera> overlay = AddCamera();
    overlay->renderType = CameraRenderType::Overlay;
    overlay->cullingMask = LayerBit(kUiLayer);
    camera->cameraStack.Add(overlay);
    AddSquare(kLeftHalf, "FF0000")->Owner().SetLayer(kUiLayer);
    const Ref<RenderTexture> still = New<RenderTexture>(8, 8);
    overlay->AddCommandBuffer(New<CommandBuffer>(
        "still", [&](const Ref<RenderTexture>& picture) { graphics.Blit(picture, still); }));
    RunFrames(1);
    EXPECT_THAT(Pixel(48, 32), LooksLike("0000FF"));
    EXPECT_THAT(Pixel(16, 32), LooksLike("FF0000"));
    EXPECT_THAT(still->ReadPixels(TextureFormat::Rgb)->GetPixel(1, 1), LooksLike("FF0000"));

    // Counted after a first frame, once the temporary targets exist, so later frames should add
    // none.
    const int textures = RenderTexture::LiveCount();
    RunFrames(5);
    EXPECT_EQ(RenderTexture::LiveCount(), textures) << "temporary ones are reused";
    camera->SetEnabled(false);
    RunFrames(12);
    EXPECT_EQ(RenderTexture::LiveCount(), textures - 1) << "and freed when idle";
}

// Half grey under both projections means that SceneDepth evens out the perspective, whose raw
// depth is not linear in distance. Where nothing was drawn it reads 1.
TEST_F(Stage, EffectsReadTheScenesDepth) {
    AddSquare(kLeftHalf, "FFFFFF", 0, 0.3f)->SetMaterial(Material::BuiltIn(kUnlitShader));
    camera->makesDepthTexture = true;
    camera->Owner().AddComponent<Effect>()->material =
        MaterialOf("fragColor = vec4(vec3(SceneDepth(vUv)), 1.0);");
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        RunFrames(1);
        EXPECT_THAT(Pixel(16, 32), LooksLike("808080"));
        EXPECT_THAT(Pixel(48, 32), LooksLike("FFFFFF"));
    }
}

TEST_F(Stage, ADisabledCameraDrawsIntoItsTextureOnDemand) {
    AddSquare(kLeftHalf, "00FF00");
    camera->SetEnabled(false);
    camera->targetTexture = New<RenderTexture>(16, 16);
    RunFrames(1);
    EXPECT_EQ(camera->targetTexture->ReadPixels()->GetPixel(4, 4), kClear);
    camera->Render();
    EXPECT_THAT(camera->targetTexture->ReadPixels()->GetPixel(4, 4), LooksLike("00FF00"));
    EXPECT_THAT(Pixel(16, 16), LooksLike("000000"));
}

TEST_F(Stage, BrokenContentIsNamedOnceAndDrawsNothing) {
    AddToPackage("Shaders/Fx/Bad.shader", "@pass\n@fragment\nvoid main() {\n  nonsense;\n}");
    AddToPackage("Shaders/Odd.shader", "@name Odd\n@blend Sideways");
    // Forty bytes hold the PNG signature (8) and the header chunk (25), but end before any pixel
    // data.
    AddToPackage("Resources/Torn.png", New<Texture>(9, 9)->EncodeToPng().substr(0, 40));
    const Ref<Shader> bad = Shader::Find("Fx/Bad");
    AddSquare(kAll, "FFFFFF")->SetMaterial(New<Material>(bad));
    RunFrames(1);
    EXPECT_THAT(TakeLog(), HasSubstr("\"Fx/Bad\", pass 0: 0:4("));
    RunFrames(1);
    EXPECT_EQ(TakeLog(), "");
    EXPECT_FALSE(bad->IsSupported());
    EXPECT_THAT(Pixel(9, 9), LooksLike("000000"));

    // An unreadable directive makes Find itself fail, whereas the compile error above still gave a
    // shader, one that reports itself unsupported.
    EXPECT_FALSE(Shader::Find("Odd"));
    EXPECT_THAT(TakeLog(), HasSubstr("Odd.shader: line 2"));
    EXPECT_FALSE(LoadResource<Sprite>("Torn"));
    EXPECT_THAT(TakeLog(), HasSubstr("Torn.png"));
}

using Cameras = GameTest;

// The camera looks along +x, so the point is 10 ahead, 10 to the right and 5 up. At 90 degrees the
// view reaches 10 up at that depth, so on a screen of 1280 by 720 y is 360 + 360 / 2 = 540 and x
// is 640 + 640 * 9 / 16 = 1000.
TEST_F(Cameras, ConvertBetweenWorldAndScreen) {
    const Handle<Camera> camera = Spawn(R"({"tag": "MainCamera", "position": [0, 0, 5],
        "rotation": [0, 90, 0], "components": [{"type": "Camera", "fieldOfView": 90}]})")
                                      ->GetComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camera);
    const Vector3 world(10, 5, -5), screen(1000, 540, 10);
    EXPECT_THAT(camera->WorldToScreenPoint(world), IsNear(screen));
    EXPECT_THAT(camera->ScreenToWorldPoint(screen), IsNear(world));
    EXPECT_THAT(camera->ScreenPointToRay(screen).direction, IsNear(Vector3(2, 1, -2) / 3.0f));
    camera->orthographic = true;
    // The middle of the top edge: the ray starts 5 above the camera and 0.3 ahead of it, and runs
    // parallel to the view.
    const Ray ray = camera->ScreenPointToRay({640, 720});
    EXPECT_THAT(ray.origin, IsNear(Vector3(0.3f, 5, 5)));
    EXPECT_THAT(ray.direction, IsNear(kRight));
}

using Materials = GameTest;

// Reading material gives the renderer its own copy, so the write leaves the shared one at 0.5. An
// instantiated twin gets another copy, which starts from the changed value.
TEST_F(Materials, ARendererCopiesItsMaterialOnFirstAccessOnly) {
    AddToPackage("Bar.mat", R"({"shader": "Sprites/Default", "properties": {"_Fill": 0.5}})");
    SetGlobal("bar", Spawn(R"({"components":
        [{"type": "SpriteRenderer", "sharedMaterial": "Bar.mat"}]})"));
    Lua(R"(
        local renderer = bar:GetComponent(Engine.Renderer)
        local shared = renderer.sharedMaterial
        renderer.material:SetFloat("_Fill", 1)
        assert(shared:GetFloat("_Fill") == 0.5 and renderer.material:GetFloat("_Fill") == 1)
        assert(renderer.material.color.g == 1, "the shader's default")
        local twin = Engine.Instantiate(bar):GetComponent(Engine.Renderer)
        assert(twin.material ~= renderer.material and twin.material:GetFloat("_Fill") == 1)
    )");
}

// With one vertex, 0 is the sole valid index, so -1 must fail the load.
TEST_F(Materials, AMeshRefusesTrianglesWithoutVertices) {
    AddToPackage("Resources/Bad.mesh", R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, -1]})");
    EXPECT_FALSE(LoadResource<Mesh>("Bad"));
    EXPECT_THAT(TakeLog(), HasSubstr("Bad.mesh: line 1"));
}

}  // namespace
}  // namespace tactics
