#include "pack/packer.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/content/files.h"
#include "frame/content/paths.h"
#include "frame/content/records.h"
#include "platform/assets/asset_source.h"
#include "platform/assets/zip_archive.h"
#include "platform/reflect/json_mapping.h"

namespace tactics {
namespace {

namespace fs = std::filesystem;
using namespace Vexo;

constexpr std::string_view kSettingsFile = "pack.json";
constexpr std::string_view kSidecarExtension = ".meta";
constexpr std::string_view kFirstPackage = "first.zip";

struct PackSettings {
    int version = 1;
    int appVersion = 0;
    /// Extensions of the files that are streamed from the cache as they are, not bundled.
    List<std::string> copy;
    /// Beginnings of the paths that the first package leaves to be fetched later.
    List<std::string> fetchLater;
};

PackSettings ReadSettings(const fs::path& file) {
    PackSettings settings;
    const Json json = Json::Parse(TryReadFile(file).value_or("{}"));
    JsonReader reader;
    reader.ReadKey(json, "version", settings.version);
    reader.ReadKey(json, "appVersion", settings.appVersion);
    reader.ReadKey(json, "copy", settings.copy);
    reader.ReadKey(json, "fetchLater", settings.fetchLater);
    return settings;
}

void CollectTexts(const Json& json, std::vector<std::string>& texts) {
    if (json.IsText()) {
        texts.push_back(json.Text());
    } else if (json.IsArray()) {
        for (const Json& item : json.Items()) {
            CollectTexts(item, texts);
        }
    } else if (json.IsObject()) {
        for (const Json::Member& member : json.Members()) {
            CollectTexts(member.value, texts);
        }
    }
}

bool StartsWithAny(const std::string& path, const ListStore<std::string>& starts) {
    return std::any_of(starts.begin(), starts.end(),
                       [&path](const std::string& start) { return path.starts_with(start); });
}

class Packer {
public:
    Packer(fs::path content, fs::path server)
        : content_(std::move(content)),
          server_(std::move(server)),
          settings_(ReadSettings(content_ / kSettingsFile)),
          versionFolder_(server_ / std::to_string(settings_.version)),
          output_(versionFolder_ / VexoPath::GetResPath()) {}

    std::string Run() {
        fs::remove_all(versionFolder_);
        fs::create_directories(output_);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content_)) {
            const std::string path = entry.path().lexically_relative(content_);
            if (entry.is_regular_file() && path != kSettingsFile &&
                Extension(path) != kSidecarExtension) {
                PackFile(path);
            }
        }
        WriteDependencies();
        WriteFirstPackage();
        ReplaceFile(output_ / VexoPath::_Ver, RecordToJson(VersionList(false)));
        ReplaceFile(server_ / "manifest", std::to_string(settings_.version));
        return versionFolder_;
    }

private:
    struct File {
        Ref<VerAssetData> entry;
        std::vector<std::string> texts;  // any of which may be a reference

        bool IsBundled() const { return entry->type == VerAssetData::Type::AssetBundle; }
    };

    void PackFile(const std::string& path) {
        const bool isCopied = settings_.copy.Contains(std::string(Extension(path)));
        const std::string lowName = ToLower(isCopied ? path : path + VexoPath::_Ext);
        if (fs::exists(output_ / lowName)) {
            throw Error("{} differs from another file only in its case", path);
        }
        fs::create_directories((output_ / lowName).parent_path());
        if (isCopied) {
            fs::copy_file(content_ / path, output_ / lowName);
            Enlist(path, lowName, VerAssetData::Type::Copy);
            return;
        }
        ZipWriter bundle(output_ / lowName);
        for (const std::string& member : {path, path + std::string(kSidecarExtension)}) {
            if (IsFile(content_ / member)) {
                bundle.AddFile(member, content_ / member);
            }
        }
        bundle.Finish();
        Enlist(path, lowName, VerAssetData::Type::AssetBundle).texts = TextsOf(path);
    }

    File& Enlist(const std::string& fullName, const std::string& lowName, VerAssetData::Type type) {
        const Bytes bytes = ReadFile(output_ / lowName);
        const Ref<VerAssetData> entry = New<VerAssetData>();
        entry->fullName = fullName;
        entry->lowName = lowName;
        entry->hash = HashUtil::Get(bytes);
        entry->ver = settings_.version;
        entry->size = static_cast<int>(bytes.size());
        entry->type = type;
        return files_[fullName] = {entry, {}};
    }

    /// A file that is not JSON has none; the client reports a damaged one when it loads it.
    std::vector<std::string> TextsOf(const std::string& path) const {
        std::vector<std::string> texts;
        try {
            CollectTexts(Json::Parse(ReadFile(content_ / path)), texts);
        } catch (const Error&) {
            texts.clear();
        }
        return texts;
    }

    Ref<VexoDepData> DepEntry(const std::string& path) const {
        const VerAssetData& listed = *files_.at(path).entry;
        const Ref<VexoDepData> entry = New<VexoDepData>();
        entry->fullPath = path;
        entry->lowName = *listed.lowName;
        entry->hash = *listed.hash;
        entry->type = VexoDepData::Type::AssetBundle;
        return entry;
    }

    /// The client does not follow a dependency's own, so all are listed, the deepest first.
    void AddDependencies(const std::string& path, std::set<std::string>& seen,
                         VexoDepData& asset) const {
        for (const std::string& text : files_.at(path).texts) {
            for (const std::string& candidate : ReferenceCandidates(path, text)) {
                const auto found = files_.find(candidate);
                if (found == files_.end() || !found->second.IsBundled()) {
                    continue;
                }
                if (seen.insert(candidate).second) {
                    AddDependencies(candidate, seen, asset);
                    asset.deps.Add(DepEntry(candidate));
                }
                break;
            }
        }
    }

    void WriteDependencies() {
        const Ref<VexoDependent> manifest = New<VexoDependent>();
        for (const auto& [path, file] : files_) {
            if (file.IsBundled()) {
                std::set<std::string> seen{path};
                manifest->assets.Add(DepEntry(path));
                AddDependencies(path, seen, *manifest->assets.Last());
            }
        }
        ReplaceFile(output_ / VexoPath::_Dep, RecordToJson(manifest));
        Enlist(VexoPath::_Dep, VexoPath::_Dep, VerAssetData::Type::Copy);
    }

    Ref<VexoVersion> VersionList(bool firstPackageOnly) const {
        const Ref<VexoVersion> version = New<VexoVersion>();
        version->ver = settings_.version;
        version->appver = settings_.appVersion;
        version->platform = VexoPath::GetResPlatformEx(VexoPath::Platform::Android);
        version->lan = VexoPath::GetResLangEx(VexoPath::Language::Cn);
        const auto& later = settings_.fetchLater.View();
        for (const auto& [path, file] : files_) {
            if (!firstPackageOnly || !StartsWithAny(path, later)) {
                version->list.Add(file.entry);
                version->size += file.entry->size;
            }
        }
        return version;
    }

    void WriteFirstPackage() const {
        const Ref<VexoVersion> version = VersionList(true);
        ReplaceFile(output_ / VexoPath::_Ver, RecordToJson(version));
        ZipWriter package(output_ / kFirstPackage);
        for (const Ref<VerAssetData>& entry : version->list) {
            package.AddFile(VexoPath::GetResPath() + *entry->lowName, output_ / *entry->lowName);
        }
        package.AddFile(VexoPath::GetResPath() + VexoPath::_Ver, output_ / VexoPath::_Ver);
        package.Finish();

        const Bytes bytes = ReadFile(output_ / kFirstPackage);
        const Ref<FirstPatchInfo> info = New<FirstPatchInfo>();
        info->hash = HashUtil::Get(bytes);
        info->size = static_cast<int>(bytes.size());
        ReplaceFile(output_ / VexoPath::_PatchHash, RecordToJson(info));
    }

    fs::path content_;
    fs::path server_;
    PackSettings settings_;
    fs::path versionFolder_;
    fs::path output_;
    std::map<std::string, File> files_;  // by full path
};

}  // namespace

std::string PackContent(const std::string& contentFolder, const std::string& serverFolder) {
    return Packer(contentFolder, serverFolder).Run();
}

}  // namespace tactics
