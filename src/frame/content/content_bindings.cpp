#include "frame/bindings.h"
#include "frame/content/files.h"
#include "frame/content/paths.h"
#include "frame/content/resources.h"

namespace tactics {
namespace {

using namespace Vexo;

void DescribeConfig(Registry& registry) {
    using Platform = VexoConfig::EResPlatform;
    using Language = VexoConfig::EResLang;
    using Channel = VexoConfig::EResChannel;
    registry.Record<VexoBuildFilter>("Vexo.VexoBuildFilter")
        .Field("Enbale", &VexoBuildFilter::Enbale)
        .Field("Path", &VexoBuildFilter::Path)
        .Field("Filter", &VexoBuildFilter::Filter);
    registry.Record<VexoConfig, Asset>("Vexo.VexoConfig")
        .StaticProperty("Instance", &VexoConfig::Instance)
        .Field("AB_Final", &VexoConfig::AB_Final)
        .Field("AB_Url", &VexoConfig::AB_Url)
        .Field("AB_Url_Test", &VexoConfig::AB_Url_Test)
        .Field("AB_Manifest", &VexoConfig::AB_Manifest)
        .Field("Filters", &VexoConfig::Filters)
        .Field("SubPackageFilters", &VexoConfig::SubPackageFilters)
        .Field("CurChannel", &VexoConfig::CurChannel);
    AddDescribedAssetType<VexoConfig>(".asset");
    registry.Enum<Platform>("Vexo.VexoConfig.EResPlatform",
                            {{"Android", Platform::Android}, {"Ios", Platform::Ios}});
    registry.Enum<Language>(
        "Vexo.VexoConfig.EResLang",
        {{"Cn", Language::Cn}, {"Tw", Language::Tw}, {"En", Language::En}, {"Jp", Language::Jp}});
    registry.Enum<Channel>("Vexo.VexoConfig.EResChannel",
                           {{"Normal", Channel::Normal}, {"Brisko", Channel::Brisko}});
    // The content build's hook for uploading; the client has nothing to upload.
    registry.Statics("Vexo.VexoUpload").StaticMethod("UpLoad", [](Platform, Language) {});
}

template <std::string VexoPath::Folders::*kFolder>
void DescribeFolder(Registry& registry, std::string_view name) {
    registry.Extend<VexoPath>().StaticProperty(
        name, [] { return Service<VexoPath::Folders>().*kFolder; },
        [](std::string path) { Service<VexoPath::Folders>().*kFolder = std::move(path); });
}

void DescribePaths(Registry& registry) {
    registry.Class<VexoPath>("Vexo.VexoPath")
        .StaticField("_Ext", &VexoPath::_Ext)
        .StaticField("_Remote", &VexoPath::_Remote)
        .StaticField("_Stamp", &VexoPath::_Stamp)
        .StaticField("_Manifest", &VexoPath::_Manifest)
        .StaticField("_Dep", &VexoPath::_Dep)
        .StaticField("_Ver", &VexoPath::_Ver)
        .StaticField("_Ov", &VexoPath::_Ov)
        .StaticField("_PatchHash", &VexoPath::_PatchHash)
        .StaticMethod("GetResPath", &VexoPath::GetResPath)
        .StaticMethod("GetResPlatformEx", &VexoPath::GetResPlatformEx)
        .StaticMethod("GetResLangEx", &VexoPath::GetResLangEx)
        .StaticMethod("GetExportFinalPath", &VexoPath::GetExportFinalPath)
        .StaticMethod("PathCheck", &WithForwardSlashes)
        .StaticMethod("GetAssetPath", &VexoPath::GetAssetPath)
        .StaticMethod("CreateProjectPath", &VexoPath::GetAssetPath)
        .StaticMethod("CreateAssetsPath", &VexoPath::CreateAssetsPath)
        .StaticMethod("CreateAssetName", &VexoPath::CreateAssetName)
        .StaticMethod("DeleteEmptyDirectory", &VexoPath::DeleteEmptyDirectory)
        .StaticMethod("LoadMainManifestByPath", &VexoPath::LoadMainManifestByPath)
        .StaticMethod("LoadCopyManifestByPath", &VexoPath::LoadMainManifestByPath);
    DescribeFolder<&VexoPath::Folders::ProjectPath>(registry, "ProjectPath");
    DescribeFolder<&VexoPath::Folders::AssetPath>(registry, "AssetPath");
    DescribeFolder<&VexoPath::Folders::AssetName>(registry, "AssetName");
}

void DescribeFiles(Registry& registry) {
    registry.Class<Files>("Files")
        .StaticProperty("osha1", [] { return Files::osha1; })
        .StaticMethod("GetOrCreateFolder", &Files::GetOrCreateFolder)
        .StaticMethod("Combine", &JoinPath)
        .StaticMethod("DeleteFolder", &Files::DeleteFolder)
        .StaticMethod("GetFolderSize", &Files::GetFolderSize)
        .StaticMethod("GetFileSize", &Files::GetFileSize)
        .StaticMethod("DeleteFile", &Files::DeleteFile)
        .StaticMethod("FileExists", &IsFile)
        .StaticMethod("TextRead", &Files::TextRead)
        .StaticMethod("TextWrite", &Files::TextWrite)
        .StaticMethod("GetFileHash", &Files::GetFileHash)
        .StaticMethod("PathCheck", &WithForwardSlashes)
        .StaticMethod("PathGetFileName", &Files::PathGetFileName);
    registry.Class<HashUtil>("HashUtil")
        .StaticMethod("Get", Overload<FileStream&>(&HashUtil::Get))
        .StaticMethod("Get", Overload<std::string_view>(&HashUtil::Get))
        .StaticMethod("ToHexString", &HashUtil::ToHexString);
    registry.Class<VexoUtil, HashUtil>("Vexo.VexoUtil")
        .StaticMethod("GetABHash", &VexoUtil::GetABHash)
        .StaticMethod("GetFileSize", &Files::GetFileSize)
        .StaticMethod("PathCheck", &WithForwardSlashes);
}

}  // namespace

void DescribeContent(Registry& registry) {
    DescribeConfig(registry);
    DescribePaths(registry);
    DescribeFiles(registry);
    DescribeManager<CMgrRes>(registry, "CMgrRes")
        .Property("sceneAb", &CMgrRes::sceneAb)
        .Property("depInfo", &CMgrRes::depInfo)
        .Field("isOpenSA", &CMgrRes::isOpenSA)
        .Property("CacheListAb", &CMgrRes::CacheListAb)
        .Property("spriteCache", &CMgrRes::spriteCache)
        .Method("SetSprite", &CMgrRes::SetSprite, false, std::function<void(Ref<Sprite>)>())
        .Method("SetHotSprite", &CMgrRes::SetHotSprite, false, CMgrRes::ImageCallback())
        .Method("SetUrlSprite", &CMgrRes::SetUrlSprite, CMgrRes::ImageCallback(), false)
        .Method("DownLoadIcon", &CMgrRes::DownLoadIcon, CMgrRes::ImageCallback(), false)
        .Method("SetResourceSprite", &CMgrRes::SetResourceSprite, CMgrRes::ImageCallback(), false)
        .Method("SetMaterialByMesh", &CMgrRes::SetMaterialByMesh)
        .Method("SetShader", &CMgrRes::SetShader)
        .Method("Load", &CMgrRes::LoadAssetBundle, &ClassOf<Asset>(), nullptr)
        .Method("LoadAssetBundle", &CMgrRes::LoadAssetBundle, &ClassOf<Asset>(), nullptr)
        .Method("LoadPrefab", &CMgrRes::LoadPrefab)
        .Method("LoadPrefabLua", &CMgrRes::LoadPrefabLua)
        .Method("LoadEffectPerfab", &CMgrRes::LoadEffectPerfab)
        .Method("LoadTexture", &CMgrRes::LoadTexture, nullptr)
        .Method("LoadLuaText", &CMgrRes::LoadLuaText)
        .Method("LoadSceneAssets", &CMgrRes::LoadSceneAssets)
        .Method("LoadBytes", &CMgrRes::LoadBytes)
        .Method("GetResPath", &CMgrRes::GetResPath, false)
        .Method("GetDep", &CMgrRes::GetDep)
        .Method("UnLoadImmediate", &CMgrRes::UnLoadImmediate)
        .Method("UnLoadAssetBundle", &CMgrRes::UnLoadAssetBundle);
}

}  // namespace tactics
