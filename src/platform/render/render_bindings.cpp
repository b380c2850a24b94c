/*
 * Describes the rendering types to the registry: each gets a name, and its members are tied to
 * names through member pointers or small lambdas. DescribeRender is the way in and runs the five
 * groups in turn. Asset types are tied to file extensions in the same groups, next to the classes
 * they produce. The lambdas for Screen and Graphics look up their service at each use, so
 * describing them does not touch the service.
 */
#include "platform/bindings.h"
#include "platform/reflect/registry.h"
#include "platform/render/basic_renderers.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

Ref<Texture> ClearPixel() {
    const Ref<Texture> texture = New<Texture>(1, 1);
    texture->SetPixel(0, 0, kClear);
    return texture;
}

void DescribeTextures(Registry& registry) {
    registry.Enum<TextureFormat>("TextureFormat", {{"Rgba", TextureFormat::Rgba},
                                                   {"Rgb", TextureFormat::Rgb},
                                                   {"Alpha", TextureFormat::Alpha}});
    registry.Enum<TextureFilter>(
        "TextureFilter", {{"Point", TextureFilter::Point}, {"Bilinear", TextureFilter::Bilinear}});
    registry.Enum<TextureWrap>("TextureWrap",
                               {{"Clamp", TextureWrap::Clamp}, {"Repeat", TextureWrap::Repeat}});
    // A property given only a getter, such as width, can be read but not set; filter and wrap are
    // tied to the members themselves. The value passed to Constructor is the default for its last
    // parameter, so a width and a height are enough and give Rgba.
    registry.Record<Texture, Asset>("Texture")
        .Constructor<int, int, TextureFormat>(TextureFormat::Rgba)
        .Property("filter", &Texture::filter)
        .Property("wrap", &Texture::wrap)
        .Property("width", &Texture::Width)
        .Property("height", &Texture::Height)
        .Property("format", &Texture::Format)
        .Method("GetPixel", &Texture::GetPixel)
        .Method("SetPixel", &Texture::SetPixel)
        .Method("EncodeToPng", &Texture::EncodeToPng)
        .StaticMethod("Decode", &Texture::Decode)
        .StaticProperty("liveCount", &Texture::LiveCount);
    // Names Texture as its base, which is described just above. Format is the defaulted argument
    // of ReadPixels, as it is in the constructor of Texture.
    registry.Record<RenderTexture, Texture>("RenderTexture")
        .Constructor<int, int>()
        .Method("ReadPixels", &RenderTexture::ReadPixels, TextureFormat::Rgba)
        .Method("Release", &RenderTexture::Release)
        .StaticMethod("Temporary", &RenderTexture::Temporary)
        .StaticProperty("liveCount", &RenderTexture::LiveCount);
    // Two constructors: one takes the texture alone, the other also a rect, with defaults for the
    // last two parameters. A sprite made from a texture and a rect gets the pivot (0.5, 0.5) and
    // 100 pixels per unit.
    registry.Record<Sprite, Asset>("Sprite")
        .Constructor<Ref<Texture>>()
        .Constructor<Ref<Texture>, Rect, Vector2, float>(Vector2(0.5f), 100.0f)
        .Property("pivot", &Sprite::pivot)
        .Property("border", &Sprite::border)
        .Property("texture", &Sprite::GetTexture)
        .Property("rect", &Sprite::Area)
        .Property("uv", &Sprite::Uv)
        .Property("pixelsPerUnit", &Sprite::PixelsPerUnit)
        .Property("bounds", &Sprite::Bounds);
    // Each extension is registered for both classes, six entries in all, so the class asked for
    // decides whether a picture file is loaded as a texture or as a sprite.
    for (const char* extension : {".png", ".jpg", ".jpeg"}) {
        AddAssetType(extension, ClassOf<Texture>(), &Texture::Load);
        AddAssetType(extension, ClassOf<Sprite>(), &Sprite::Load);
    }
    // A picture that could not be had is one clear pixel, so that it shows nothing where none
    // would show a plain box.
    SetAssetStandIn(ClassOf<Texture>(), []() -> Ref<Asset> { return ClearPixel(); });
    SetAssetStandIn(ClassOf<Sprite>(), []() -> Ref<Asset> { return New<Sprite>(ClearPixel()); });
}

void DescribeMaterials(Registry& registry) {
    // Has no constructor here: a shader is had through Find or from a ".shader" file.
    registry.Record<Shader, Asset>("Shader")
        .Property("fullName", &Shader::FullName)
        .Property("isSupported", &Shader::IsSupported)
        .StaticMethod("Find", &Shader::Find);
    // The properties color and mainTexture are short ways to the values named _Color and _MainTex,
    // so setting color and calling SetColor with "_Color" change the same value. Reading
    // renderQueue gives the shader's queue until one is set; from then on the material keeps its
    // own number, even if its shader is replaced.
    registry.Record<Material, Asset>("Material")
        .Constructor<Ref<Shader>>()
        .Property("shader", &Material::shader)
        .Property("renderQueue", &Material::Queue, &Material::SetQueue)
        .Property(
            "color", [](Material& self) { return self.GetColor(kMainColor); },
            [](Material& self, Color color) { self.SetColor(kMainColor, color); })
        .Property(
            "mainTexture", [](Material& self) { return self.GetTexture(kMainTexture); },
            [](Material& self, Ref<Texture> texture) { self.SetTexture(kMainTexture, texture); })
        .Method("Copy", &Material::Copy)
        .Method("HasProperty", &Material::HasProperty)
        .Method("GetFloat", &Material::GetFloat)
        .Method("SetFloat", &Material::SetFloat)
        .Method("GetVector", &Material::GetVector)
        .Method("SetVector", &Material::SetVector)
        .Method("GetColor", &Material::GetColor)
        .Method("SetColor", &Material::SetColor)
        .Method("GetTexture", &Material::GetTexture)
        .Method("SetTexture", &Material::SetTexture)
        .Method("GetTextureScale", &Material::GetTextureScale)
        .Method("SetTextureScale", &Material::SetTextureScale)
        .Method("GetTextureOffset", &Material::GetTextureOffset)
        .Method("SetTextureOffset", &Material::SetTextureOffset)
        .StaticProperty("liveCount", &Material::LiveCount);
    AddAssetType(".shader", ClassOf<Shader>(), &Shader::Load);
    // Materials and shaders bring their own Load functions, unlike meshes, which are registered by
    // their description alone.
    AddAssetType(".mat", ClassOf<Material>(), &Material::Load);
}

void DescribeRenderers(Registry& registry) {
    registry.Enum<Primitive>(
        "Primitive",
        {{"Quad", Primitive::Quad}, {"Cube", Primitive::Cube}, {"Sphere", Primitive::Sphere}});
    // The fields stand in the order in which they have to be set: the others are checked against
    // the number of vertices, and a change of that number empties them. Reading a field gives a
    // copy, so changing an element of the list does nothing to the mesh until the list is assigned
    // back. The lambda for normals makes such a copy too, since Normals returns a reference to the
    // mesh's own vector.
    registry.Record<Mesh, Asset>("Mesh")
        .Field("vertices", &Mesh::Positions, &Mesh::SetPositions)
        .Field("triangles", &Mesh::Triangles, &Mesh::SetTriangles)
        .Field("uv", &Mesh::Uv, &Mesh::SetUv)
        .Field("colors", &Mesh::Colors, &Mesh::SetColors)
        .Field(
            "normals", [](Mesh& self) { return List<Vector3>(self.Normals()); }, &Mesh::SetNormals)
        .Property("boundsMin", &Mesh::BoundsMin)
        .Property("boundsMax", &Mesh::BoundsMax)
        .Method("RecalculateNormals", &Mesh::RecalculateNormals)
        .StaticMethod("BuiltIn", &Mesh::BuiltIn);
    // Mesh has no Load of its own, so no function is passed here; the type is registered on the
    // strength of the fields described above.
    AddDescribedAssetType<Mesh>(".mesh");

    // Drawable and Renderer are described as classes rather than components and serve as bases for
    // the components below. Each base comes before what derives from it; keep that order when
    // adding a type.
    registry.Class<Drawable, Component>("Drawable");
    // The list of materials can be replaced only through sharedMaterials, as materials has no
    // setter. The single forms, sharedMaterial and material, can both be read and set.
    registry.Class<Renderer, Drawable>("Renderer")
        .Field("sortingLayer", &Renderer::sortingLayer)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("sharedMaterials", &Renderer::SharedMaterials, &Renderer::SetSharedMaterials)
        .Property("sharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
        .Property("material", &Renderer::GetMaterial, &Renderer::SetMaterial)
        .Property("materials", &Renderer::GetMaterials);
    registry.Component<MeshRenderer, Renderer>("MeshRenderer")
        .Field("mesh", &MeshRenderer::mesh)
        .Property("primitive", &MeshRenderer::GetPrimitive, &MeshRenderer::SetPrimitive);
    registry.Component<SpriteRenderer, Renderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
    // Derives from Drawable, not Renderer, so it has no sorting layer, sorting order or materials
    // among its described members.
    registry.Component<SpriteMask, Drawable>("SpriteMask")
        .Field("sprite", &SpriteMask::sprite)
        .Field("alphaCutoff", &SpriteMask::alphaCutoff);
    registry.Enum<SpriteMaskInteraction>(
        "SpriteMaskInteraction", {{"None", SpriteMaskInteraction::None},
                                  {"VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask}});
    registry.Component<Light>("Light")
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("cullingMask", &Light::cullingMask);
}

void DescribeCamera(Registry& registry) {
    registry.Enum<CameraClear>("CameraClear", {{"SolidColor", CameraClear::SolidColor},
                                               {"Depth", CameraClear::Depth},
                                               {"Nothing", CameraClear::Nothing}});
    registry.Enum<CameraRenderType>("CameraRenderType", {{"Base", CameraRenderType::Base},
                                                         {"Overlay", CameraRenderType::Overlay}});
    // The settings are fields, while pixelWidth, pixelHeight and aspect are worked out by the
    // camera and can only be read. The conversions between world, viewport and screen are methods
    // on one camera, because the result depends on which camera is asked. Each read of allCameras
    // builds a new list, so a loop does better to read it once.
    registry.Component<Camera>("Camera")
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("renderType", &Camera::renderType)
        .Field("cameraStack", &Camera::cameraStack)
        .Field("makesDepthTexture", &Camera::makesDepthTexture)
        .Property("pixelWidth", &Camera::PixelWidth)
        .Property("pixelHeight", &Camera::PixelHeight)
        .Property("aspect", &Camera::Aspect)
        .Method("Render", &Camera::Render)
        .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
        .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
        .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint)
        .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint)
        .Method("ViewportPointToRay", &Camera::ViewportPointToRay)
        .Method("ScreenPointToRay", &Camera::ScreenPointToRay)
        .StaticProperty("main", &Camera::Main)
        .StaticProperty("allCameras", [] { return List<Handle<Camera>>(Camera::All()); });
}

void DescribeGraphics(Registry& registry) {
    // There is no screen object to hold: each name reaches the one Screen service. Width and
    // height are read only; fullScreen writes the member directly, whereas safeArea goes through
    // SetSafeArea.
    registry.Statics("Screen")
        .StaticProperty("width", [] { return Service<Screen>().Width(); })
        .StaticProperty("height", [] { return Service<Screen>().Height(); })
        .StaticProperty(
            "fullScreen", [] { return Service<Screen>().fullScreen; },
            [](bool on) { Service<Screen>().fullScreen = on; })
        .StaticProperty(
            "safeArea", [] { return Service<Screen>().SafeArea(); },
            [](Rect area) { Service<Screen>().SetSafeArea(area); });
    // The counts come from LastFrame, so they do not grow while a frame is being drawn. For Blit
    // the two trailing values are defaults, so a source and a destination are enough and mean no
    // material and every pass.
    registry.Statics("Graphics")
        .StaticProperty("drawCalls", [] { return Service<Graphics>().LastFrame().drawCalls; })
        .StaticProperty("triangles", [] { return Service<Graphics>().LastFrame().triangles; })
        .StaticProperty("screenTexture", [] { return Service<Graphics>().ScreenTexture(); })
        .StaticMethod(
            "Blit",
            [](Ref<Texture> source, Ref<RenderTexture> destination, Ref<Material> material,
               int pass) { Service<Graphics>().Blit(source, destination, material, pass); },
            Ref<Material>(), Paint::kEveryPass)
        .StaticMethod("SaveScreenshot",
                      [](const std::string& path) { Service<Graphics>().SaveScreenshot(path); })
        .StaticMethod("SetGlobalVector", [](std::string_view name, Vector4 value) {
            // Reaches materials that do not set this name themselves; their own value goes first.
            Service<Graphics>().globals.SetVector(name, value);
        });
}

}  // namespace

// The only function here that is visible outside; a new group of types needs its call added below
// to be registered at all.
void DescribeRender(Registry& registry) {
    DescribeTextures(registry);
    DescribeMaterials(registry);
    DescribeRenderers(registry);
    DescribeCamera(registry);
    DescribeGraphics(registry);
}

}  // namespace tactics
