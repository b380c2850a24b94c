#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/record.h"
#include "platform/core/text.h"
#include "platform/net/bounds.h"

namespace tactics {

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    /// Of the last answer, when there were redirects; the names are in lower case.
    std::vector<std::pair<std::string, std::string>> headers;
    /// Empty when a sink took it.
    Bytes body;
    /// What went wrong, in words; empty on success. A status of 400 or more is a failure too.
    std::string error;

    bool Succeeded() const { return error.empty(); }
    OptionalText Header(std::string_view lowerCaseName) const;
};

/// Follows an answer as the client hands it over, head line by head line and then the body's
/// length, to tell whether the whole of it came: the client itself takes a peer that closes
/// inside the head, or a length it cannot read, for an answer.
class AnswerHead {
public:
    /// One line of the head with its line end, the status line included. False once the head
    /// cannot be used: then `Problem` says why, and the transfer should stop.
    bool Take(std::string_view line, HttpResponse& answer);
    void CountBody(size_t bytes) { bodyBytes_ += bytes; }

    /// What is wrong with the answer as it stands at the end of the transfer, or empty when it
    /// is whole and what was asked for: a 2xx status (206 only for a range), the blank line
    /// after the head, and a body of the declared length or ended by the last chunk.
    std::string Problem(const HttpResponse& answer, bool asksRange, bool hasBody) const;

private:
    std::string problem_;
    std::optional<int64_t> length_;  // the declared one
    int64_t bodyBytes_ = 0;
    int majorVersion_ = 1;
    bool isChunked_ = false;
    bool hasEnded_ = false;  // the blank line after a final status
};

/// A Content-Length's value: decimal digits only, within 63 bits.
std::optional<int64_t> ParseContentLength(std::string_view value);

/// Takes a body as it arrives, on the transfer's thread. An Error from it fails the transfer.
class HttpSink {
public:
    virtual ~HttpSink() = default;
    /// Once, before the first bytes, and also for an empty body.
    virtual void Begin(const HttpResponse& head) = 0;
    virtual void Write(std::string_view bytes) = 0;
};

struct HttpRequest {
    enum class Method { Get, Head, Post };

    std::string url;  // http or https; certificates are verified
    bool allowsFileUrl = false;
    Method method = Method::Get;
    std::vector<std::string> headers;  // each "Name: value"
    Bytes body;
    /// For the whole transfer; 0 for no limit.
    float timeoutSeconds = 0;
    /// It fails after this long without any data.
    float stallSeconds = 30;
    /// Never sees the body of an answer of 400 or more.
    std::shared_ptr<HttpSink> sink;
};

/// The text as a name or value of a form.
std::string FormEncode(std::string_view text);

/// Blocks the calling thread until the transfer is over.
HttpResponse Fetch(const HttpRequest& request);

/// A transfer on a thread of its own, which advances without the main loop. Destroying it aborts
/// the transfer and waits for the thread.
class HttpTransfer : public Record {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    /// One that is done already, with an empty answer.
    HttpTransfer() : isDone_(true) {}
    /// `onComplete` runs on the main thread in a later frame, unless this is destroyed before.
    explicit HttpTransfer(HttpRequest request, Completion onComplete = nullptr);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer() override;

    /// Ends it as a failure, without its completion. The sink is not touched afterwards.
    void Abort();

    bool IsDone() const { return isDone_; }
    /// An error until it is done.
    const HttpResponse& Response() const;
    /// The share of the body that has arrived; 0 while its length is unknown.
    float Fraction() const;

    struct Progress {
        std::atomic<int64_t> received = 0;
        std::atomic<int64_t> expected = 0;
    };

private:
    std::shared_ptr<Completion> onComplete_;
    HttpResponse response_;
    Progress progress_;
    std::atomic<bool> isDone_ = false;
    std::jthread thread_;
};

}  // namespace tactics
