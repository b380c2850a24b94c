#include "connectivity/update/hot_update.h"

#include <algorithm>
#include <filesystem>

#include "connectivity/update/archives.h"
#include "frame/content/files.h"
#include "frame/content/paths.h"
#include "frame/content/resources.h"
#include "frame/host/lua_host.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/reflect/json_mapping.h"

namespace tactics {
namespace {

using namespace Vexo;

constexpr int kMaxReloads = 31;

/// Retries its jobs and reports when all have ended for good.
struct Group {
    std::function<void(CMgrHot::Jobs)> cell;
    int leng = 0;
    int cur = 0;
    CMgrHot::Jobs errorListLoad;

    void OnAttemptEnded(Loader& job) {
        // A job that a handler disposed has no request to reload: it fails for good, so that the
        // group still reports.
        if (job.IsError && job.DownloadCount < kMaxReloads && !job.IsDisposed()) {
            job.Reload();
            return;
        }
        if (job.IsError) {
            errorListLoad.Add(&job);
            job.Dispose();
        }
        if (++cur == leng) {
            cell(errorListLoad);
        }
    }
};

std::string LocalFile(std::string_view name) {
    return CMgrRes::Instance().GetResPath(name);
}

bool IsInSubPackage(const VerAssetData& entry) {
    const auto& filters = VexoConfig::Instance()->SubPackageFilters.View();
    return std::any_of(filters.begin(), filters.end(), [&](const Ref<VexoBuildFilter>& filter) {
        // An empty path is in every name, so it leaves every entry out.
        return entry.lowName.value_or("").find(ToLower(filter->Path)) != std::string::npos;
    });
}

}  // namespace

void CMgrHot::OnStep() {
    if (_downList.IsNoneOrEmpty()) {
        return;
    }
    const Ref<Loader> head = _downList.At(0);
    if (head && !head->IsStart) {
        head->IsStart = true;
        curDown.Stop();
        curDown = StartRoutine(head->Start());
    }
    // The first step may have run handlers, and they may have changed the queue.
    if (!_downList.IsNoneOrEmpty() && _downList.At(0) == head && (!head || head->IsFinish)) {
        _downList.RemoveAt(0);
        curDown.Stop();
    }
}

void CMgrHot::OnDestroy() {
    if (!_downList.IsNoneOrEmpty() && _downList.At(0)) {
        _downList.At(0)->Dispose();
    }
}

void CMgrHot::ReSet() {
    const Jobs jobs = _downList.OrEmpty();
    for (const Ref<Loader>& job : jobs) {
        if (job) {
            job->Dispose();
        }
    }
    jobs.Clear();
}

void CMgrHot::Dispose() {
    ReSet();
    _downList = nullptr;
}

Ref<Loader> CMgrHot::Create(std::string_view url, LuaValue userData, int timeOut,
                            const OptionalText& savePath, bool isLocal, bool isHeader) const {
    return New<Loader>(url, std::move(userData), timeOut, savePath, isLocal, isHeader);
}

void CMgrHot::AddGroup(const Jobs& group, std::function<void(Jobs)> cell) const {
    if (!cell || group.Contains(nullptr)) {
        throw Error("a group needs a handler, and a job in every place");
    }
    const auto shared = std::make_shared<Group>(Group{std::move(cell), group.Count()});
    for (const Ref<Loader>& job : group.Copy()) {
        Add(*job);
        job->AfterHandlers([shared](Loader& ended) { shared->OnAttemptEnded(ended); });
    }
}

std::string CMgrHot::GetUrl() const {
    const Ref<VexoConfig> config = VexoConfig::Instance();
    return CMgrLua::Instance().isLocalPatch ? config->AB_Url_Test : config->AB_Url;
}

std::string CMgrHot::GetManifest() const {
    const HttpResponse reply = Fetch({.url = GetUrl() + "/" + VexoConfig::Instance()->AB_Manifest,
                                      .timeoutSeconds = Service<NetBounds>().querySeconds});
    return reply.Succeeded() ? reply.body : "null";
}

std::string CMgrHot::GetAssetUrl() const {
    return fmt::format("{}/{}/{}", GetUrl(), GetManifest(), GetResPath());
}

std::string CMgrHot::GetResPath(bool isFull) const {
    return JoinPath(isFull ? Service<Device>().persistentDataPath : "", VexoPath::GetResPath());
}

Ref<VexoDependent> CMgrHot::GetDep() const {
    CMgrRes::Instance().GetDep();
    return CMgrRes::Instance().depInfo;
}

void CMgrHot::ChangeOpenSA(bool isOpen) const {
    CMgrRes::Instance().isOpenSA = isOpen;
}

Ref<VexoVersion> CMgrHot::GetLocalVer() const {
    const std::string path = LocalFile("localVer");
    return IsFile(path) ? RecordFromJson<VexoVersion>(ReadFile(path)) : nullptr;
}

void CMgrHot::SaveLocalVer(Ref<VexoVersion> ver) const {
    if (!std::filesystem::is_directory(LocalFile(""))) {
        throw Error("the cache folder {} does not exist", LocalFile(""));
    }
    ReplaceFile(LocalFile("localVer"), RecordToJson(ver ? std::move(ver) : New<VexoVersion>()));
}

void CMgrHot::ReLocalVer(VexoVersion& ver, VerAssetData& data) const {
    if (const Ref<VerAssetData> known = ver.FindByLowName(data.lowName)) {
        known->type = data.type;
        known->ver = data.ver;
        known->size = data.size;
        known->hash = data.hash;
    } else {
        ver.list.Add(&data);
    }
    SaveLocalVer(&ver);
}

void CMgrHot::CreateLocalVer() const {
    const auto shipped = RecordFromJson<VexoVersion>(ReadFile(GetResPath(true) + "ver"));
    const Ref<VexoVersion> local = New<VexoVersion>();
    local->size = shipped->size;
    local->platform = shipped->platform;
    local->lan = shipped->lan;
    for (const Ref<VerAssetData>& entry : shipped->list) {
        if (!IsInSubPackage(*entry)) {
            local->list.Add(entry);
        }
    }
    SaveLocalVer(local);
}

std::string CMgrHot::GetLocalPatchHash() const {
    const std::string path = LocalFile("localpatch");
    return IsFile(path) ? ReadTextFile(path) : "";
}

void CMgrHot::SaveLocalPatchHash(std::string_view hash) const {
    const std::string folder = GetResPath(true);
    LogError("SaveLocalPatchHash1:{}", folder);
    if (!std::filesystem::is_directory(folder)) {
        LogError("SaveLocalPatchHash2:{}", folder);
        std::filesystem::create_directories(folder);
    }
    ReplaceFile(LocalFile("localpatch"), hash);
}

void CMgrHot::UnZipFirstAsset(const OptionalText& zipPath, std::function<void(std::string)> onPre,
                              std::function<void(bool)> onFinish) const {
    CMgrRes::Instance().UnLoadImmediate();
    // Each unpacking reports to its own handlers: a second one begun before the first ended
    // would otherwise take the first one's reports, and its caller would never hear its result.
    const auto onEntry = [onPre = std::move(onPre)](const Ref<ZipEntry>& entry) {
        if (onPre) {
            onPre(entry->Name);
        }
    };
    VexoZip::Instance().UnzipWithChineseFilesOrDirs(
        zipPath, Service<Device>().persistentDataPath,
        New<VexoZip::VexoUnzipCallback>(onEntry, std::move(onFinish)));
}

std::string CMgrHot::GetAppVer() const {
    return Service<Device>().Version();
}

bool CMgrHot::IsOpenBrisko() const {
    return VexoConfig::Instance()->CurChannel == VexoConfig::EResChannel::Brisko;
}

int64_t CMgrHot::GetFileLength(const std::string& path) const {
    return FileLength(path).value_or(0);
}

void CMgrHot::DeleteFile(const std::string& path) const {
    if (IsFile(path)) {
        Files::DeleteFile(path);
    }
}

std::string CMgrHot::Combine(std::string_view first, std::string_view second) const {
    return JoinPath(first, second);
}

OptionalText ConfiguredAssetUrl() {
    return VexoConfig::Instance() ? OptionalText(CMgrHot::Instance().GetAssetUrl()) : std::nullopt;
}

}  // namespace tactics
