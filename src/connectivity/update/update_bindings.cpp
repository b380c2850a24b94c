#include "connectivity/bindings.h"
#include "connectivity/update/archives.h"
#include "connectivity/update/hot_update.h"
#include "frame/bindings.h"

namespace tactics {
namespace {

using namespace Vexo;

void DescribeArchives(Registry& registry) {
    using Text = const OptionalText&;
    registry.Record<ZipEntry>("ZipEntry")
        .Field("Name", &ZipEntry::Name)
        .Field("Size", &ZipEntry::Size)
        .Property("IsDirectory", &ZipEntry::IsDirectory);
    registry.Class<ZipCallback, Record>("Vexo.ZipWrapper.ZipCallback")
        .Method("OnPreZip", &ZipCallback::OnPreZip)
        .Method("OnPostZip", &ZipCallback::OnPostZip)
        .Method("OnFinished", &ZipCallback::OnFinished);
    registry.Class<UnzipCallback, Record>("Vexo.ZipWrapper.UnzipCallback")
        .Method("OnPreUnzip", &UnzipCallback::OnPreUnzip)
        .Method("OnPostUnzip", &UnzipCallback::OnPostUnzip)
        .Method("OnFinished", &UnzipCallback::OnFinished);
    registry.Record<VexoZip::VexoZipCallback, ZipCallback>("Vexo.VexoZip.VexoZipCallback")
        .Constructor<VexoZip::EntryHandler, VexoZip::ResultHandler>();
    registry.Record<VexoZip::VexoUnzipCallback, UnzipCallback>("Vexo.VexoZip.VexoUnzipCallback")
        .Constructor<VexoZip::EntryHandler, VexoZip::ResultHandler>()
        .Field("Size", &VexoZip::VexoUnzipCallback::Size);
    registry.Component<Unzipper>("Unzipper")
        .Method("UnzipFile", Overload<Text, Text, Text, Ref<UnzipCallback>>(&Unzipper::UnzipFile))
        .Method("UnzipFile",
                Overload<Ref<FileStream>, Text, Text, Ref<UnzipCallback>>(&Unzipper::UnzipFile));
    registry.Component<ZipWrapper, Unzipper>("Vexo.ZipWrapper")
        .StaticProperty("Instance", &ZipWrapper::Instance)
        .StaticMethod("Zip", &ZipWrapper::Zip);
    registry.Component<ZipUtility, Unzipper>("ZipUtility")
        .StaticProperty("Instance", &ZipUtility::Instance)
        .Method("Zip", &ZipUtility::Zip);
    registry.Component<VexoZip>("Vexo.VexoZip")
        .StaticProperty("Instance", &VexoZip::Instance)
        .Method("UnzipWithChineseFilesOrDirs", &VexoZip::UnzipWithChineseFilesOrDirs)
        .Method("ZipWithChineseFilesOrDirs", &VexoZip::ZipWithChineseFilesOrDirs);
}

}  // namespace

void DescribeUpdate(Registry& registry) {
    DescribeArchives(registry);
    registry.Record<Loader>("Vexo.Loader")
        .Constructor<std::string_view, LuaValue, int, OptionalText, bool, bool>(30, "", false,
                                                                                false)
        .Property("Req", &Loader::Req)
        .Property("_OnFinish", &Loader::_OnFinish)
        .Property("_OnProgress", &Loader::_OnProgress)
        .Property("UserData", &Loader::UserData)
        .Field("Url", &Loader::Url)
        .Field("Name", &Loader::Name)
        .Field("Size", &Loader::Size)
        .Field("TimeOut", &Loader::TimeOut)
        .Field("DownloadCount", &Loader::DownloadCount)
        .Field("GcPoint", &Loader::GcPoint)
        .Field("SavePath", &Loader::SavePath)
        .Field("IsStart", &Loader::IsStart)
        .Field("IsError", &Loader::IsError)
        .Field("IsFinish", &Loader::IsFinish)
        .Field("IsHeader", &Loader::IsHeader)
        .Method("OnFinish", &Loader::OnFinish)
        .Method("OnProgress", &Loader::OnProgress)
        .Method("Start", &Loader::Start)
        .Method("GetText", &Loader::GetText)
        .Method("GetVer", &Loader::GetVer)
        .Method("GetDep", &Loader::GetDep)
        .Method("GetPatchHash", &Loader::GetPatchHash)
        .Method("Reload", &Loader::Reload)
        .Method("Dispose", &Loader::Dispose);
    DescribeManager<CMgrHot>(registry, "CMgrHot")
        .Property("_downList", &CMgrHot::_downList)
        .Property("curDown", &CMgrHot::curDown)
        .Method("Create", &CMgrHot::Create, 30, "", false, false)
        .Method("Add", &CMgrHot::Add)
        .Method("AddGroup", &CMgrHot::AddGroup)
        .Method("GetUrl", &CMgrHot::GetUrl)
        .Method("GetManifest", &CMgrHot::GetManifest)
        .Method("GetAssetUrl", &CMgrHot::GetAssetUrl)
        .Method("GetResPath", &CMgrHot::GetResPath, false)
        .Method("GetDep", &CMgrHot::GetDep)
        .Method("ChangeOpenSA", &CMgrHot::ChangeOpenSA)
        .Method("GetLocalVer", &CMgrHot::GetLocalVer)
        .Method("SaveLocalVer", &CMgrHot::SaveLocalVer)
        .Method("ReLocalVer", &CMgrHot::ReLocalVer)
        .Method("CreateLocalVer", &CMgrHot::CreateLocalVer)
        .Method("GetLocalPatchHash", &CMgrHot::GetLocalPatchHash)
        .Method("SaveLocalPatchHash", &CMgrHot::SaveLocalPatchHash)
        .Method("UnZipFirstAsset", &CMgrHot::UnZipFirstAsset)
        .Method("GetAppVer", &CMgrHot::GetAppVer)
        .Method("IsOpenBrisko", &CMgrHot::IsOpenBrisko)
        .Method("IsEditor", &CMgrHot::IsEditor)
        .Method("GetFileLength", &CMgrHot::GetFileLength)
        .Method("DeleteFile", &CMgrHot::DeleteFile)
        .Method("Combine", &CMgrHot::Combine);
}

}  // namespace tactics
