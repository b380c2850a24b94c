#pragma once

#include <functional>
#include <string>

#include "connectivity/update/loader.h"
#include "frame/manager.h"

namespace tactics {

/// What the scripts bring the content cache up to date with: a queue that runs one download at a
/// time, the local version list, and the content server's addresses. Which files to fetch, and
/// how to judge them, is the scripts' business.
class CMgrHot : public MgrBase<CMgrHot> {
public:
    using Jobs = List<Ref<Vexo::Loader>>;

    /// The head is the running job. None after Dispose.
    Jobs _downList;
    Routine curDown;

    void OnStep() override;
    void OnDestroy() override;

    std::string GetName() const override { return "Mgr_Hot"; }
    void ReSet() override;
    void Dispose() override;

    /// Makes a job without queueing it.
    Ref<Vexo::Loader> Create(std::string_view url, LuaValue userData, int timeOut,
                             const OptionalText& savePath, bool isLocal, bool isHeader) const;
    void Add(Vexo::Loader& job) const { _downList.Add(&job); }
    /// Each job gets up to 32 attempts. When all have ended, `cell` gets those that failed.
    void AddGroup(const Jobs& group, std::function<void(Jobs)> cell) const;

    std::string GetUrl() const;
    /// The name of the current version's folder, or "null". Blocks on a request, for a bounded
    /// time (NetBounds).
    std::string GetManifest() const;
    /// Blocks as GetManifest does.
    std::string GetAssetUrl() const;
    std::string GetResPath(bool isFull = false) const;
    /// Has the dependency manifest read again.
    Ref<Vexo::VexoDependent> GetDep() const;
    void ChangeOpenSA(bool isOpen) const;

    /// None when there is no local version list yet.
    Ref<Vexo::VexoVersion> GetLocalVer() const;
    void SaveLocalVer(Ref<Vexo::VexoVersion> ver) const;
    /// Updates the entry of that `lowName`, or appends `data`, and saves the list.
    void ReLocalVer(Vexo::VexoVersion& ver, Vexo::VerAssetData& data) const;
    /// From the list that the first package brought, without the sub-packages' files.
    void CreateLocalVer() const;
    std::string GetLocalPatchHash() const;
    void SaveLocalPatchHash(std::string_view hash) const;

    /// Unpacks into the persistent data folder, one entry a frame.
    void UnZipFirstAsset(const OptionalText& zipPath, std::function<void(std::string)> onPre,
                         std::function<void(bool)> onFinish) const;

    std::string GetAppVer() const;
    bool IsOpenBrisko() const;
    bool IsEditor() const { return false; }
    int64_t GetFileLength(const std::string& path) const;
    void DeleteFile(const std::string& path) const;
    std::string Combine(std::string_view first, std::string_view second) const;
};

/// For the resource manager: CMgrHot's asset address, or none in a package that names no server.
OptionalText ConfiguredAssetUrl();

}  // namespace tactics
