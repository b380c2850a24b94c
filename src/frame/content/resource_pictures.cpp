#include "frame/content/resources.h"
#include "platform/assets/package.h"
#include "platform/net/http.h"
#include "platform/render/basic_renderers.h"
#include "platform/render/material.h"
#include "platform/ui/graphics/image.h"

namespace tactics {
namespace {

/// The pictures that come from outside are meant to fill a screen of this size.
constexpr Rect kWholeScreenPicture{0, 0, 1920, 1080};

/// The part of `texture` that a full-screen picture takes, clipped to what the texture has.
Ref<Sprite> ScreenSprite(Ref<Texture> texture) {
    return New<Sprite>(std::move(texture), kWholeScreenPicture, Vector2(0.5f));
}

/// Shows the sprite on the image if it is still there, then calls back.
void ShowOn(const Handle<Image>& image, Ref<Sprite> sprite, const CMgrRes::ImageCallback& done) {
    if (!image) {
        return;
    }
    image->sprite = std::move(sprite);
    if (done) {
        done(image);
    }
}

}  // namespace

void CMgrRes::SetHotSprite(Handle<Image> pImage, const std::string& path, bool SetSize,
                           const ImageCallback& pCallBack) {
    LoadAssetBundle(path, &ClassOf<Sprite>(), [&](const Ref<Asset>& asset) {
        if (!pImage) {
            return;
        }
        pImage->sprite = asset.As<Sprite>();
        if (SetSize) {
            pImage->SetNativeSize();
        }
        if (pCallBack) {
            pCallBack(pImage);
        }
    });
}

void CMgrRes::SetUrlSprite(Handle<Image> pImage, const std::string& url,
                           const ImageCallback& pCallBack, bool SetSize) {
    StartRoutine(DownLoadIcon(std::move(pImage), url, pCallBack, SetSize));
}

Routine CMgrRes::DownLoadIcon(Handle<Image> pImage, std::string url, ImageCallback pCallBack,
                              bool /*SetSize*/) {
    const HttpTransfer transfer(HttpRequest{.url = url});
    do {
        co_await NextFrame();
    } while (!transfer.IsDone());
    const HttpResponse& response = transfer.Response();
    if (!response.Succeeded()) {
        co_return;
    }
    // A body that is no picture is a request that did not succeed.
    Ref<Texture> texture;
    try {
        texture = Texture::Decode(response.body);
    } catch (const Error&) {
        co_return;
    }
    ShowOn(pImage, ScreenSprite(std::move(texture)), pCallBack);
}

void CMgrRes::SetResourceSprite(Handle<Image> pImage, const std::string& url,
                                const ImageCallback& pCallBack, bool /*SetSize*/) {
    struct Loading {
        static Routine Run(Handle<Image> image, std::string name, ImageCallback done) {
            co_await NextFrame();
            if (Ref<Texture> texture = LoadResource<Texture>(name)) {
                ShowOn(image, ScreenSprite(std::move(texture)), done);
            }
        }
    };
    StartRoutine(Loading::Run(std::move(pImage), url, pCallBack));
}

void CMgrRes::SetMaterialByMesh(Handle<SceneObject> obj, const std::string& pName,
                                const std::string& attrName) {
    MeshRenderer& renderer = *obj->GetComponent<MeshRenderer>();
    const Ref<Texture> texture = Load<Texture>("ABOriginal/Altas/Dynamic/" + pName + ".png");
    if (texture) {
        renderer.GetMaterial()->SetTexture(attrName, texture);
    }
}

Ref<Material> CMgrRes::SetShader(const Ref<Material>& /*material*/, std::string_view shaderName) {
    return New<Material>(Shader::Find(shaderName));
}

}  // namespace tactics
