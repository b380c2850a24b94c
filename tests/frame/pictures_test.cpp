/*
 * Checks how pictures from a web server, from built-in resources and from bundles reach images,
 * textures and materials. A loopback server supplies good, missing, wrong and slow replies, and
 * Lua starts the loads. Each finished load reports through the Lua function note, whose entries
 * the tests compare after running frames. A failed load, or one whose image has been destroyed, is
 * expected to leave no entry.
 */
#include <chrono>
#include <thread>

#include "frame/content/resources.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/ui/graphics/image.h"
#include "servers/loopback_server.h"
#include "support/game_test.h"

namespace tactics {
namespace {

/// A picture of 4 by 2 pixels, red at the bottom left.
std::string SmallPng() {
    const Ref<Texture> texture = New<Texture>(4, 2);
    // Unequal sides let the tests tell width from height in sprite rectangles and sizes.
    texture->SetPixel(0, 0, {1, 0, 0, 1});
    return texture->EncodeToPng();
}

class Pictures : public GameTest {
protected:
    Pictures() {
        SetGlobal("res", Handle(resources));
        // note writes "image" when it is given the current global image, and the value's text
        // otherwise. Replacing image therefore changes what a later callback records.
        Lua(R"(image = Engine.SceneObject("Icon"):AddComponent(Engine.Image)
               shown = {}
               function note(what) shown[#shown + 1] = what == image and "image" or tostring(what) end)");
        server.Get("/icon.png",
                   [](const auto&, auto& reply) { reply.set_content(SmallPng(), "image/png"); });
        // Long enough for the image to go first, however slow the frame.
        server.Get("/slow.png", [](const auto&, auto& reply) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            reply.set_content(SmallPng(), "image/png");
        });
        server.Get("/page.png", [](const auto&, auto& reply) {
            reply.set_content("<html></html>", "text/html");
        });
        SetGlobal("site", server.Url());
    }

    std::string Shown() { return Eval<std::string>("table.concat(shown, ' ')"); }

    CMgrRes& resources = CMgrRes::Instance();
    LoopbackServer server;
};

TEST_F(Pictures, ADownloadedIconShowsOnlyWhenItIsAPictureForAnImageThatIsStillThere) {
    const struct {
        const char* name;
        const char* url;
        bool destroyFirst;
        const char* shown;
    } cases[] = {
        {"a picture", "/icon.png", false, "image"},
        {"not found", "/nothing.png", false, ""},
        {"no picture", "/page.png", false, ""},
        {"image gone", "/slow.png", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lua(R"(shown = {}
               image = Engine.SceneObject("Icon"):AddComponent(Engine.Image))");
        Lua(fmt::format(R"(loading = res:DownLoadIcon(image, site .. "{}", note)
                           res:StartRoutine(loading))",
                        c.url));
        // The routine is already running, so the image disappears while the slow reply is still
        // pending.
        if (c.destroyFirst) {
            Lua("Engine.Destroy(image.sceneObject)");
        }
        // Waits for the routine rather than for a callback, because three of the four cases give
        // none.
        EXPECT_TRUE(RunUntil([&] { return !Eval<bool>("loading.isRunning"); }));
        EXPECT_EQ(Shown(), c.shown);
    }
    // The rectangle is clipped to the picture's real size, and centred.
    Lua(R"(image = Engine.SceneObject("Icon"):AddComponent(Engine.Image)
           res:SetUrlSprite(image, site .. "/icon.png", note))");
    ASSERT_TRUE(RunUntil([&] { return Eval<bool>("image.sprite ~= nil"); }));
    EXPECT_EQ(Eval<std::string>("tostring(image.sprite.rect)"),
              Eval<std::string>("tostring(Engine.Rect(0, 0, 4, 2))"));
    EXPECT_THAT(Eval<Vector2>("image.sprite.pivot"), IsNear(Vector2(0.5f)));
    EXPECT_EQ(TakeLog(), "") << "a failed icon is not reported";
}

TEST_F(Pictures, BuiltInAndBundledPicturesReachImagesTexturesAndMaterials) {
    AddToPackage("Resources/Back.png", SmallPng());
    AddContent("ABOriginal/Altas/Dynamic/Flag.png", SmallPng());
    PackContent();
    Lua(R"(res:SetResourceSprite(image, "Back", note)
           res:SetResourceSprite(image, "Missing", note))");
    // Built-in pictures load over later frames, so nothing is recorded yet. Two frames on there is
    // one entry: "Missing" gives no callback.
    EXPECT_EQ(Shown(), "");
    RunFrames(2);
    EXPECT_EQ(Shown(), "image");
    EXPECT_EQ(Eval<int>("image.sprite.texture.width"), 4);
    Lua(R"(shown = {}
           gone = Engine.SceneObject("Gone"):AddComponent(Engine.Image)
           res:SetResourceSprite(gone, "Back", note)
           Engine.DestroyNow(gone.sceneObject))");
    // The load for gone is still pending when its image is destroyed. note would record some text
    // for whatever it was given, so an empty list proves that it was not called.
    RunFrames(2);
    EXPECT_EQ(Shown(), "");

    Lua(R"(shown = {}
           res:SetHotSprite(image, "ABOriginal/Altas/Dynamic/Flag.png", true, note)
           res:LoadTexture("ABOriginal/Altas/Dynamic/Flag.png", note)
           res:LoadTexture("ABOriginal/Altas/Dynamic/None.png", note))");
    // No frame has run since these calls, so the bundled picture is set at once, unlike the
    // built-in one. Passing true also resizes the image to the picture's 4 by 2.
    EXPECT_EQ(Shown().substr(0, 6), "image ");
    EXPECT_THAT(Eval<Vector2>("image.rectTransform.sizeDelta"), IsNear(Vector2(4, 2)));

    // Dynamic sprites are cached by their path until the full unload; one that the manifest
    // lacks leaves no trace.
    Lua(R"(shown = {}
           res:SetSprite(image, "Flag", false, note)
           res:SetSprite(image, "Flag", false, note)
           res:SetSprite(image, "Lost", false, note))");
    EXPECT_EQ(Eval<int>("res.spriteCache.Count"), 1);
    // Two entries for three calls: "Lost" gives no callback. The check against 'nil' matters
    // because two failed loads would also compare equal.
    EXPECT_EQ(Eval<int>("#shown"), 2);
    EXPECT_TRUE(Eval<bool>("shown[1] == shown[2] and shown[1] ~= 'nil'"));
    Lua("res:UnLoadImmediate()");
    EXPECT_EQ(Eval<int>("res.spriteCache.Count"), 0);

    Lua(R"(cube = Engine.SceneObject("Cube")
           renderer = cube:AddComponent(Engine.MeshRenderer)
           original = Engine.Material(Engine.Shader.Find("UI/Default"))
           renderer.sharedMaterial = original
           res:SetMaterialByMesh(cube, "Flag", "_Mask")
           made = res:SetShader(nil, "UI/Default"))");
    // The texture goes into the renderer's own material. The shared original must stay without it,
    // or other objects using that material would change too.
    EXPECT_EQ(Eval<int>("renderer.material:GetTexture('_Mask').width"), 4);
    EXPECT_TRUE(Eval<bool>("original:GetTexture('_Mask') == nil"));
    // Given no material, SetShader makes a new one with the named shader.
    EXPECT_EQ(Eval<std::string>("made.shader.fullName"), "UI/Default");
}

}  // namespace
}  // namespace tactics
