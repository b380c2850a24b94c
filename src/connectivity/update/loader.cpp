#include "connectivity/update/loader.h"

#include "frame/content/resources.h"
#include "platform/core/file.h"
#include "platform/core/log.h"
#include "platform/core/number.h"
#include "platform/reflect/json_mapping.h"

namespace tactics::Vexo {
namespace {

/// Over a copy, since handlers may change the list. One that fails holds nobody up.
template <class... Args>
void Raise(const List<LuaFunction>& handlers, const Args&... arguments) {
    for (const LuaFunction& handler : handlers.OrEmpty().Copy()) {
        if (handler) {
            Guarded([&] { handler(arguments...); });
        }
    }
}

}  // namespace

Loader::Loader(std::string_view url, LuaValue userData, int timeOut, const OptionalText& savePath,
               bool isLocal, bool isHeader)
    : UserData(std::move(userData)),
      Url(isLocal ? std::string(url) : ReplaceAll(url, "#", "%23")),
      Name(FileName(url)),
      TimeOut(timeOut),
      SavePath(savePath.value_or("")),
      IsHeader(isHeader) {}

Routine Loader::Start() {
    EndAttempt();
    isDisposed_ = false;
    const int attempt = attempt_;
    const auto isGivenUp = [this, attempt] { return attempt != attempt_; };
    if (IsHeader) {
        // The size query is the attempt's request until the GET takes its place, so a job whose
        // query failed can be reloaded: a group retries it rather than failing in its handler
        // and never reporting.
        const Ref<HttpTransfer> query = Req =
            New<HttpTransfer>(HttpRequest{.url = Url,
                                          .allowsFileUrl = true,
                                          .method = HttpRequest::Method::Head,
                                          .timeoutSeconds = Service<NetBounds>().querySeconds});
        co_await Until([&] { return query->IsDone() || isGivenUp(); });
        if (isGivenUp()) {
            co_return;
        }
        if (!TakeSize(query->Response())) {
            Finish(false);
            co_return;
        }
    }
    ReportProgress(0);
    if (isGivenUp()) {
        co_return;
    }
    SendRequest();
    const Ref<HttpTransfer> request = Req;
    while (!request->IsDone()) {
        const float progress = request->Fraction();
        ReportProgress(progress);
        ReleaseMemoryIfDue(progress);
        co_await NextFixedStep();
        if (isGivenUp()) {
            co_return;
        }
    }
    Req = request;
    Finish(Succeeded());
}

bool Loader::TakeSize(const HttpResponse& reply) {
    const std::optional<int64_t> length =
        ParseContentLength(reply.Header("content-length").value_or(""));
    if (!reply.Succeeded() || !length) {
        return false;
    }
    Size = *length;
    return true;
}

void Loader::SendRequest() {
    HttpRequest request{
        .url = Url, .allowsFileUrl = true, .timeoutSeconds = static_cast<float>(TimeOut)};
    // Only a resume can find a file complete: a job that writes one afresh always fetches it,
    // or one whose size the scripts set to 0 would be reported done without a byte written.
    bool isComplete = Size == 0 && SavePath.empty();
    std::optional<uint64_t> offset;
    if (IsHeader && !SavePath.empty()) {
        const std::optional<uint64_t> length = FileLength(SavePath);
        isComplete = length == Size;
        // A longer file is not a part of this one: resuming at its end would keep it as it is.
        offset = length < Size ? length.value_or(0) : 0;
        // An empty file has no first byte to ask for.
        if (Size > 0) {
            request.headers.push_back(fmt::format("Range: bytes={}-", *offset));
        }
    }
    if (isComplete) {
        Req = New<HttpTransfer>();
        return;
    }
    if (!SavePath.empty()) {
        request.sink = sink_ = std::make_shared<DownloadSink>(SavePath, offset);
    }
    Req = New<HttpTransfer>(std::move(request));
}

void Loader::ReportProgress(float progress) {
    Raise(_OnProgress, progress, Name, UserData);
}

void Loader::ReleaseMemoryIfDue(float progress) {
    if (Size > kLargePackageBytes && progress > GcPoint) {
        GcPoint += 0.1f;
        Guarded([] { CMgrRes::Instance().UnLoadImmediate(); });
    }
}

bool Loader::Succeeded() {
    const std::shared_ptr<DownloadSink> sink = std::exchange(sink_, nullptr);
    const HttpResponse& reply = Req->Response();
    if (!reply.Succeeded()) {
        return false;
    }
    try {
        if (sink) {
            sink->Finish();
        }
    } catch (const Error& error) {
        LogError("{}", error.what());
        return false;
    }
    // A file of another length than the size query's changed on the server in between, or was
    // cut short: it is not the file asked for.
    return !IsHeader || SavePath.empty() || std::optional<uint64_t>(FileLength(SavePath)) == Size;
}

void Loader::Finish(bool succeeded) {
    IsFinish = true;
    IsError = !succeeded;
    const auto steps = afterHandlers_;
    Raise(_OnFinish, Ref<Loader>(this), UserData);
    for (const auto& step : steps) {
        if (IsFinish) {
            Guarded([&] { step(*this); });
        }
    }
    if (succeeded && IsFinish) {
        Dispose();
    }
}

std::string Loader::GetText() const {
    return std::string(WithoutByteOrderMark(Req->Response().body));
}

Ref<VexoVersion> Loader::GetVer() const {
    return RecordFromJson<VexoVersion>(GetText());
}

Ref<VexoDependent> Loader::GetDep() const {
    return RecordFromJson<VexoDependent>(GetText());
}

Ref<FirstPatchInfo> Loader::GetPatchHash() const {
    return RecordFromJson<FirstPatchInfo>(GetText());
}

void Loader::EndAttempt() {
    attempt_ = WrapAdd(attempt_, 1);
    if (const Ref<HttpTransfer> request = std::exchange(Req, nullptr)) {
        request->Abort();
    }
    sink_ = nullptr;
}

void Loader::Reload() {
    if (!Req) {
        throw Error("the job {} has no request to reload: it has not run, or was disposed", Name);
    }
    EndAttempt();
    IsStart = IsError = IsFinish = false;
    DownloadCount = WrapAdd(DownloadCount, 1);
}

void Loader::Dispose() {
    EndAttempt();
    _OnFinish = List<LuaFunction>();
    _OnProgress = List<LuaFunction>();
    afterHandlers_.clear();
    isDisposed_ = true;
    if (IsStart && !IsFinish) {
        IsFinish = IsError = true;
    }
}

}  // namespace tactics::Vexo
