#include "frame/content/resources.h"

#include "frame/content/files.h"
#include "frame/content/paths.h"
#include "frame/host/lua_host.h"
#include "platform/assets/template.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/reflect/json_mapping.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/graphics/image.h"

namespace tactics {
namespace {

constexpr int kTargetFrameRate = 120;

/// Blocks until the server has answered, or for a bounded time: a server that trickles would
/// otherwise hold the frame for as long as it likes.
std::optional<Bytes> FetchFromServer(const std::string& name) {
    const auto& assetUrl = Service<ContentServer>().assetUrl;
    const OptionalText folder = assetUrl ? assetUrl() : std::nullopt;
    if (!folder) {
        return std::nullopt;
    }
    HttpResponse response =
        Fetch({.url = *folder + name, .timeoutSeconds = Service<NetBounds>().contentSeconds});
    return response.Succeeded() ? std::optional(std::move(response.body)) : std::nullopt;
}

/// Whether fetched bytes are not what the manifest's entry names. A bundle from the server is
/// refused then: a cut-off or stale answer would otherwise be used as the content. A hash that is
/// no SHA-1 digest belongs to some other content build and proves nothing.
bool Contradicts(const std::string& hash, std::string_view bytes) {
    const std::string digits = ToLower(hash);
    const bool isSha1 =
        digits.size() == 40 && digits.find_first_not_of("0123456789abcdef") == std::string::npos;
    return isSha1 && digits != HashUtil::Get(bytes);
}

}  // namespace

void CMgrRes::OnWake() {
    Service<Device>().targetFrameRate = kTargetFrameRate;
}

std::string CMgrRes::GetResPath(std::string_view pName, bool /*isCri*/) const {
    // Names come from the downloaded manifest and version list as well as from the scripts; one
    // that climbs out of the cache would have the content read or overwrite the device's files.
    if (!StaysInside(pName)) {
        throw Error("\"{}\" lies outside the content cache", pName);
    }
    return Service<Device>().persistentDataPath + "/" +
           ToLower(Vexo::VexoPath::GetResPath().append(pName));
}

void CMgrRes::GetDep() {
    const std::string path = GetResPath("dep");
    const std::optional<Bytes> text = IsFile(path) ? ReadFile(path) : FetchFromServer("dep");
    if (!text) {
        return;
    }
    try {
        depInfo = RecordFromJson<Vexo::VexoDependent>(*text);
    } catch (const Error& error) {
        throw Error("the dependency manifest is damaged: {}", error.what());
    }
}

std::optional<std::string> CMgrRes::WhyNoContent() {
    if (!depInfo) {
        GetDep();
    }
    if (depInfo) {
        return std::nullopt;
    }
    return fmt::format("the content cache {} is empty (--data names a filled one)",
                       Service<Device>().persistentDataPath);
}

Ref<AssetBundle> CMgrRes::OpenBundle(const Vexo::VexoDepData& entry) {
    // Such an entry is one that cannot be had, not an error of the load.
    if (!StaysInside(entry.lowName)) {
        return nullptr;
    }
    if (const std::string path = GetResPath(entry.lowName); IsFile(path)) {
        return AssetBundle::FromFile(path);
    }
    const std::optional<Bytes> bytes = isOpenSA ? FetchFromServer(entry.lowName) : std::nullopt;
    if (!bytes || Contradicts(entry.hash, *bytes)) {
        return nullptr;
    }
    return AssetBundle::FromBytes(*bytes, entry.lowName);
}

Ref<Vexo::VexoDepData> CMgrRes::PrepareEntry(const std::string& fullPath, const ClassInfo& type) {
    if (!CacheListAb) {
        CacheListAb = Dictionary<std::string, Ref<AssetBundle>>();
    }
    if (!depInfo) {
        GetDep();
    }
    const Ref<Vexo::VexoDepData> entry = depInfo ? depInfo->GetDataByFullName(fullPath) : nullptr;
    if (!entry) {
        return nullptr;
    }
    for (const Ref<Vexo::VexoDepData>& dependency : entry->deps) {
        if (CacheListAb.ContainsKey(dependency->fullPath)) {
            continue;
        }
        if (const Ref<AssetBundle> bundle = OpenBundle(*dependency)) {
            CacheListAb.Add(dependency->fullPath, bundle);
            bundle->LoadAsset(FileName(dependency->fullPath), type);
        }
    }
    return entry;
}

Ref<Asset> CMgrRes::LoadAssetBundle(const std::string& pName, const ClassInfo* type,
                                    const std::function<void(Ref<Asset>)>& pCallBack) {
    const Ref<Vexo::VexoDepData> entry = PrepareEntry(pName, *type);
    if (!entry) {
        return nullptr;
    }
    Ref<AssetBundle> bundle = CacheListAb.ValueOr(entry->fullPath, nullptr);
    if (!bundle) {
        bundle = OpenBundle(*entry);
        if (!bundle) {
            return nullptr;
        }
        CacheListAb.Set(entry->fullPath, bundle);
    }
    Ref<Asset> asset = bundle->LoadAsset(FileName(entry->fullPath), *type);
    if (pCallBack) {
        pCallBack(asset);
    }
    return asset;
}

void CMgrRes::LoadPrefab(const std::string& pName, const ObjectCallback& pCallBack) {
    LoadPrefabLua(pName, false, pCallBack);
}

void CMgrRes::LoadPrefabLua(const std::string& pName, bool isCreate,
                            const ObjectCallback& pCallBack) {
    if (const Handle<SceneObject> found = LoadEffectPerfab(pName)) {
        if (!pCallBack) {
            throw Error("a callback is required");
        }
        pCallBack(isCreate ? Instantiate(*found) : found);
    }
}

Handle<SceneObject> CMgrRes::LoadEffectPerfab(const std::string& pName) {
    return RootOf(Load<Template>(pName));
}

void CMgrRes::LoadTexture(const std::string& pName,
                          const std::function<void(Ref<Texture>)>& pCallBack) {
    Load<Texture>(pName, pCallBack);
}

Ref<TextAsset> CMgrRes::LoadLuaText(const std::string& pName) {
    return Load<TextAsset>("ABOriginal/" + pName + ".txt");
}

void CMgrRes::LoadSceneAssets(const std::string& pName, const std::function<void()>& pCallback) {
    const Ref<Vexo::VexoDepData> entry = PrepareEntry(pName, ClassOf<Asset>());
    if (!entry) {
        return;
    }
    if (!pCallback) {
        throw Error("a callback is required");
    }
    if (sceneAb) {
        sceneAb->Unload();
    }
    // A bundle missing from the cache is reported by its load and leaves none; the callback
    // still runs, and loading the scene by its name then fails.
    sceneAb =
        StaysInside(entry->lowName) ? AssetBundle::FromFile(GetResPath(entry->lowName)) : nullptr;
    pCallback();
}

std::optional<Bytes> CMgrRes::LoadBytes(const std::string& pPath) {
    return ReadSerializedBytes(TryReadFile(GetResPath(pPath)).value_or(""));
}

void CMgrRes::SetSprite(Handle<Image> pImage, const std::string& pName, bool SetSize,
                        const std::function<void(Ref<Sprite>)>& pCallBack) {
    const std::string path = "ABOriginal/Altas/Dynamic/" + pName + ".png";
    const auto show = [&](const Ref<Sprite>& sprite) {
        pImage->sprite = sprite;
        if (SetSize) {
            pImage->SetNativeSize();
        }
    };
    if (const Ref<Sprite>* cached = spriteCache.Find(path)) {
        const Ref<Sprite> sprite = *cached;
        show(sprite);
        if (pCallBack) {
            pCallBack(sprite);
        }
        return;
    }
    LoadAssetBundle(path, &ClassOf<Sprite>(), [&](const Ref<Asset>& asset) {
        Ref<Sprite> sprite;
        if (pImage) {
            sprite = asset.As<Sprite>();
            spriteCache.Remove(path);
            spriteCache.Add(path, sprite);
            show(sprite);
        }
        if (pCallBack) {
            pCallBack(sprite);
        }
    });
}

void CMgrRes::UnLoadImmediate() {
    spriteCache.Clear();
    if (CacheListAb) {
        for (const auto& [path, bundle] : CacheListAb) {
            if (bundle) {
                bundle->Unload();
            }
        }
        CacheListAb.Clear();
        CacheListAb = nullptr;
    }
    if (const Ref<LuaState> lua = CMgrLua::Instance().luaEvn) {
        lua->FullCollect();
    }
    UnloadUnusedAssets();
}

}  // namespace tactics
