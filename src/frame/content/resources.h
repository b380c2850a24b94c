#pragma once

#include <functional>
#include <optional>
#include <string>

#include "frame/content/records.h"
#include "frame/manager.h"
#include "platform/assets/bundle.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/routine.h"

namespace tactics {

class Image;
class Material;

/// How the resource manager finds the content server. A service; the content update fills it in.
struct ContentServer {
    /// The folder of the current version's bundles, ending in "/"; none when there is no server.
    /// It may block.
    std::function<OptionalText()> assetUrl;
};

/// The one way to content: assets by their full path, out of the bundles that the dependency
/// manifest names. Every load is a plain call. A bundle that the cache lacks is fetched from the
/// server there and then, and used from memory.
class CMgrRes : public MgrBase<CMgrRes> {
public:
    using ObjectCallback = std::function<void(Handle<SceneObject>)>;

    /// Of the scene loaded last by LoadSceneAssets.
    Ref<AssetBundle> sceneAb;
    /// Read on the first load, and again for as long as it is none.
    Ref<Vexo::VexoDependent> depInfo;
    /// Whether missing bundles may be fetched from the server.
    bool isOpenSA = true;
    /// By the full path that each was loaded for; none until the first load.
    Dictionary<std::string, Ref<AssetBundle>> CacheListAb = nullptr;
    /// The sprites of SetSprite by full path; one that could not be had is kept as none.
    Dictionary<std::string, Ref<Sprite>> spriteCache;

    void OnWake() override;
    std::string GetName() const override { return "Mgr_Res"; }

    /// `pCallBack` is called once the bundle is found, with none if the asset is not in it. Without
    /// a manifest, an entry or a bundle the result is none and it is not called.
    Ref<Asset> LoadAssetBundle(const std::string& pName, const ClassInfo* type,
                               const std::function<void(Ref<Asset>)>& pCallBack = nullptr);

    template <class T>
    Ref<T> Load(const std::string& pName, const std::function<void(Ref<T>)>& pCallBack = nullptr) {
        const Ref<Asset> asset =
            LoadAssetBundle(pName, &ClassOf<T>(), [&](const Ref<Asset>& loaded) {
                if (pCallBack) {
                    pCallBack(loaded.As<T>());
                }
            });
        return asset.As<T>();
    }

    /// These call back only when the template is found.
    void LoadPrefab(const std::string& pName, const ObjectCallback& pCallBack);
    void LoadPrefabLua(const std::string& pName, bool isCreate, const ObjectCallback& pCallBack);
    Handle<SceneObject> LoadEffectPerfab(const std::string& pName);
    /// Calls back with none when the asset is no texture.
    void LoadTexture(const std::string& pName,
                     const std::function<void(Ref<Texture>)>& pCallBack = nullptr);
    Ref<TextAsset> LoadLuaText(const std::string& pName);
    /// Shows the dynamic sprite of that name, once loaded, on the image if it still exists, and
    /// then calls back with it. Without a manifest, an entry or a bundle nothing happens.
    void SetSprite(Handle<Image> pImage, const std::string& pName, bool SetSize = false,
                   const std::function<void(Ref<Sprite>)>& pCallBack = nullptr);

    // Pictures from other places. Each calls back with the image, and only once it shows the
    // picture; a failure leaves the image as it was.
    using ImageCallback = std::function<void(Handle<Image>)>;

    /// The sprite at that full path, past the sprite cache; none if the asset is no sprite.
    void SetHotSprite(Handle<Image> pImage, const std::string& path, bool SetSize,
                      const ImageCallback& pCallBack);
    /// Runs DownLoadIcon on this manager.
    void SetUrlSprite(Handle<Image> pImage, const std::string& url, const ImageCallback& pCallBack,
                      bool SetSize);
    /// Downloads a picture of 1920 x 1080 and shows it, centred. `SetSize` is not used.
    Routine DownLoadIcon(Handle<Image> pImage, std::string url, ImageCallback pCallBack,
                         bool SetSize);
    /// A built-in picture of 1920 x 1080, shown centred from the next frame. `SetSize` is not
    /// used.
    void SetResourceSprite(Handle<Image> pImage, const std::string& url,
                           const ImageCallback& pCallBack, bool SetSize);
    /// Gives the renderer's own material the dynamic picture of that name as `attrName`.
    void SetMaterialByMesh(Handle<SceneObject> obj, const std::string& pName,
                           const std::string& attrName);
    /// A new material on the shader of that name; `material` is not used.
    Ref<Material> SetShader(const Ref<Material>& material, std::string_view shaderName);

    /// Makes a bundled scene loadable by its name, then calls back. The scene's own bundle comes
    /// only from the cache; when it is not there, `sceneAb` becomes none and the callback still
    /// runs. Without a manifest or an entry nothing is called.
    void LoadSceneAssets(const std::string& pName, const std::function<void()>& pCallback);

    std::optional<Bytes> LoadBytes(const std::string& pPath);
    /// The file of that name in the content cache. A name that leads out of the cache is an error.
    std::string GetResPath(std::string_view pName, bool isCri = false) const;
    void GetDep();
    /// Why nothing can be loaded, when the cache has no content at all (no dependency manifest,
    /// here or on the server): for the errors of those who asked for some.
    std::optional<std::string> WhyNoContent();

    /// Lets go of every bundle but the scene's, and frees what nothing refers to any more.
    void UnLoadImmediate();
    /// Bundles go only all together, so this does nothing.
    void UnLoadAssetBundle(std::string_view /*pName*/) {}

private:
    /// With its dependencies loaded; none without a manifest or an entry.
    Ref<Vexo::VexoDepData> PrepareEntry(const std::string& fullPath, const ClassInfo& type);
    /// From the cache or the server; none when it cannot be had.
    Ref<AssetBundle> OpenBundle(const Vexo::VexoDepData& entry);
};

}  // namespace tactics
