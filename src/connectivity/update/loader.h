#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "connectivity/update/download_sink.h"
#include "frame/content/records.h"
#include "platform/scene/routine.h"
#include "platform/script/lua_value.h"

namespace tactics::Vexo {

/// Beyond this many bytes, a download or an unpacking has the loaded content released as it goes.
constexpr int64_t kLargePackageBytes = 500'000'000;

/// One download, into a file or into memory. Handlers may reload or dispose it.
class Loader : public Record {
public:
    /// The request of the current attempt: the GET, or the size query before it.
    Ref<HttpTransfer> Req;
    /// Each is called with (job, UserData).
    List<LuaFunction> _OnFinish;
    /// Each is called with (progress from 0 to 1, Name, UserData).
    List<LuaFunction> _OnProgress;
    LuaValue UserData;
    std::string Url;
    std::string Name;
    /// In bytes; known only after a size query.
    uint64_t Size = 1;
    /// Seconds for the whole GET request.
    int TimeOut;
    /// How often it was reloaded.
    int DownloadCount = 0;
    /// The progress at which a large download next releases memory.
    float GcPoint = 0;
    /// Empty: the reply stays in memory.
    std::string SavePath;
    bool IsStart = false;
    bool IsError = false;
    bool IsFinish = false;
    /// Ask for the size first, and resume what SavePath holds.
    bool IsHeader;

    /// A "#" in a URL that is not local is part of a file's name.
    Loader(std::string_view url, LuaValue userData, int timeOut, const OptionalText& savePath,
           bool isLocal, bool isHeader);

    void OnFinish(LuaFunction handler) const { _OnFinish.Add(std::move(handler)); }
    void OnProgress(LuaFunction handler) const { _OnProgress.Add(std::move(handler)); }
    /// For groups: runs after the finish handlers of every attempt, unless one of them reloaded.
    void AfterHandlers(std::function<void(Loader&)> step) {
        afterHandlers_.push_back(std::move(step));
    }
    bool IsDisposed() const { return isDisposed_; }

    /// One attempt; the queue runs it.
    Routine Start();

    // After a success these work only inside the finish handlers.
    std::string GetText() const;
    Ref<VexoVersion> GetVer() const;
    Ref<VexoDependent> GetDep() const;
    Ref<FirstPatchInfo> GetPatchHash() const;

    /// Makes the queue run it again. A job without a request (not run, or disposed) raises.
    void Reload();
    /// Drops the request and the handlers. A running job ends as failed, and nobody is told.
    void Dispose();

private:
    /// Returns whether it was usable.
    bool TakeSize(const HttpResponse& reply);
    void SendRequest();
    void ReportProgress(float progress);
    void ReleaseMemoryIfDue(float progress);
    bool Succeeded();
    void Finish(bool succeeded);
    void EndAttempt();

    std::shared_ptr<DownloadSink> sink_;
    std::vector<std::function<void(Loader&)>> afterHandlers_;
    int attempt_ = 0;  // changes when an attempt is given up, which its routine then notices
    bool isDisposed_ = false;
};

}  // namespace tactics::Vexo
