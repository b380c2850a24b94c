#include "connectivity/update/archives.h"

#include <ctime>

#include "connectivity/update/loader.h"
#include "frame/content/resources.h"

namespace tactics {

bool Unzipper::UnzipFile(const OptionalText& pathOrBytes, const OptionalText& outputPath,
                         const OptionalText& password, Ref<UnzipCallback> callback) {
    if (IsNoneOrEmpty(pathOrBytes) || IsNoneOrEmpty(outputPath)) {
        return ReportFinished(callback, false);
    }
    // Every archive holds a zero byte, and no path can.
    if (pathOrBytes->find('\0') != std::string::npos) {
        StartRoutine(
            Unpack({"", *pathOrBytes, *outputPath, password.value_or(""), callback, manner_}));
        return true;
    }
    Ref<FileStream> stream;
    try {
        stream = New<FileStream>(*pathOrBytes);
    } catch (const Error& error) {
        OnUnreadable(error);
        return ReportFinished(callback, false);
    }
    StartRoutine(UnzipFile(stream, outputPath, password, callback));
    return true;
}

Routine Unzipper::UnzipFile(Ref<FileStream> stream, const OptionalText& outputPath,
                            const OptionalText& password, Ref<UnzipCallback> callback) const {
    if (stream) {
        stream->Close();
    }
    return Unpack({stream ? stream->Path() : "", std::nullopt, outputPath.value_or(""),
                   password.value_or(""), std::move(callback), manner_});
}

ZipUtility& ZipUtility::Instance() {
    const Handle<ZipUtility> found = FindComponentInScenes<ZipUtility>();
    return found ? *found : *SceneObject::Create("ZipUtility")->AddComponent<ZipUtility>();
}

bool ZipUtility::Zip(Array<std::string> paths, const OptionalText& outputPath,
                     const OptionalText& password, Ref<ZipCallback> callback) const {
    const auto nameOf = [](std::string_view path, bool isFolder) {
        path = path.substr(0, path.find_last_not_of('/') + 1);
        return std::string(isFolder ? "" : "/").append(FileName(path));
    };
    return Pack({std::move(paths),
                 outputPath.value_or(""),
                 {password.value_or(""), 6, std::time(nullptr)},
                 std::move(callback),
                 nameOf,
                 ""});
}

namespace Vexo {

ZipWrapper& ZipWrapper::Instance() {
    return FindOrMakeKept(Service<Handle<ZipWrapper>>(), ClassOf<VexoZip>().name);
}

bool ZipWrapper::Zip(Array<std::string> paths, const OptionalText& parentPath,
                     const OptionalText& outputPath, const OptionalText& password,
                     Ref<ZipCallback> callback) {
    if (IsNoneOrEmpty(parentPath) && !paths.IsNoneOrEmpty() && !IsNoneOrEmpty(outputPath)) {
        throw Error("parentPath is needed to name the entries");
    }
    const auto nameOf = [&parentPath](const std::string& path, bool /*isFolder*/) {
        return path.substr(path.starts_with(*parentPath) ? parentPath->size() : 0);
    };
    return Pack({std::move(paths),
                 outputPath.value_or(""),
                 {password.value_or(""), 0, std::time(nullptr)},
                 std::move(callback),
                 nameOf,
                 ".meta"});
}

bool VexoZip::VexoZipCallback::OnPreZip(Ref<ZipEntry> entry) {
    if (_onPreZip) {
        _onPreZip(std::move(entry));
    }
    return true;
}

void VexoZip::VexoZipCallback::OnFinished(bool result) {
    if (_onFinished) {
        _onFinished(result);
    }
}

bool VexoZip::VexoUnzipCallback::OnPreUnzip(Ref<ZipEntry> entry) {
    if (__builtin_add_overflow(Size, entry->Size, &Size) || Size > kLargePackageBytes) {
        Size = 0;
        CMgrRes::Instance().UnLoadImmediate();
    }
    if (_onPreUnZip) {
        _onPreUnZip(std::move(entry));
    }
    return true;
}

void VexoZip::VexoUnzipCallback::OnFinished(bool result) {
    if (_onFinished) {
        _onFinished(result);
    }
}

void VexoZip::UnzipWithChineseFilesOrDirs(const OptionalText& zipPath,
                                          const OptionalText& unzipExportPath,
                                          Ref<UnzipCallback> callback) const {
    ZipWrapper::Instance().UnzipFile(zipPath, unzipExportPath, std::nullopt, std::move(callback));
}

void VexoZip::ZipWithChineseFilesOrDirs(Array<std::string> zipPaths, const OptionalText& parentPath,
                                        const OptionalText& ExportPath,
                                        Ref<ZipCallback> callback) const {
    ZipWrapper::Zip(std::move(zipPaths), parentPath, ExportPath, std::nullopt, std::move(callback));
}

}  // namespace Vexo
}  // namespace tactics
