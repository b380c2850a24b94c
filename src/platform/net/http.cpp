#include "platform/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <stop_token>

#include "platform/core/error.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFirstStatus = 100;
constexpr int kFirstFinalStatus = 200;
constexpr int kFirstRedirectStatus = 300;
constexpr int kLastStatus = 999;
constexpr int kPartial = 206;
constexpr int kNoContent = 204;
constexpr long kMaxRedirects = 10;
constexpr long kReceiveBufferBytes = 512L * 1024;
constexpr int kPollMilliseconds = 50;

bool IsSuccessStatus(int status) {
    return status >= kFirstFinalStatus && status < kFirstRedirectStatus;
}

/// "HTTP/1.1 200 OK" or "HTTP/2 200": the status, or none.
std::optional<int> ReadStatusLine(std::string_view line, int& majorVersion) {
    line.remove_prefix(std::string_view("HTTP/").size());
    const size_t space = line.find(' ');
    if (space == std::string_view::npos || space == 0 || line[0] < '0' || line[0] > '9') {
        return std::nullopt;
    }
    majorVersion = line[0] - '0';
    const std::string_view rest = line.substr(space + 1);
    const size_t digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
    const std::optional<int64_t> status =
        digits == 3 ? TryParseInt64(rest.substr(0, digits)) : std::nullopt;
    if (!status || *status < kFirstStatus || *status > kLastStatus) {
        return std::nullopt;
    }
    return static_cast<int>(*status);
}

/// One request on the thread that runs it.
class Exchange {
public:
    Exchange(const HttpRequest& request, HttpTransfer::Progress& progress)
        : request_(request), progress_(progress) {
        [[maybe_unused]] static const CURLcode kInitialized = curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_.reset(curl_multi_init());
        easy_.reset(curl_easy_init());
    }

    HttpResponse Run(const std::stop_token& stop) {
        Configure();
        curl_multi_add_handle(multi_.get(), easy_.get());
        Pump(stop);
        curl_multi_remove_handle(multi_.get(), easy_.get());
        if (response_.Succeeded() && !isFile_) {
            response_.error =
                head_.Problem(response_, AsksRange(), request_.method != HttpRequest::Method::Head);
        }
        if (response_.Succeeded()) {
            Deliver({});
        }
        return std::move(response_);
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    bool AsksRange() const {
        return std::ranges::any_of(request_.headers, [](const std::string& header) {
            return ToLower(header).starts_with("range:");
        });
    }

    void Configure() {
        isFile_ = request_.allowsFileUrl && ToLower(request_.url).starts_with("file:");
        Set(CURLOPT_URL, request_.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, request_.allowsFileUrl ? "http,https,file" : "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::fmax(request_.timeoutSeconds, 0.0f) * 1000));
        Set(CURLOPT_HEADERFUNCTION, &OnHeader);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_WRITEDATA, this);
        if (request_.method == HttpRequest::Method::Head) {
            Set(CURLOPT_NOBODY, 1L);
        } else if (request_.method == HttpRequest::Method::Post) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            Set(CURLOPT_POSTFIELDS, request_.body.data());
        }
        for (const std::string& header : request_.headers) {
            headers_.reset(curl_slist_append(headers_.release(), header.c_str()));
        }
        Set(CURLOPT_HTTPHEADER, headers_.get());
    }

    void Pump(const std::stop_token& stop) {
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
        const std::chrono::duration<float> patience(request_.stallSeconds);
        for (int running = 1;
             curl_multi_perform(multi_.get(), &running) == CURLM_OK && running > 0;) {
            if (stop.stop_requested() || Clock::now() - lastData_ > patience) {
                response_.error = stop.stop_requested() ? "aborted" : "the server sent nothing";
                return;
            }
            curl_multi_poll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        int left = 0;
        const CURLMsg* message = curl_multi_info_read(multi_.get(), &left);
        const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
        if (result != CURLE_OK && response_.Succeeded()) {
            response_.error = curl_easy_strerror(result);
        }
    }

    static size_t OnHeader(const char* data, size_t /*one*/, size_t length, void* self) {
        return static_cast<Exchange*>(self)->NoteHeader({data, length}) ? length : 0;
    }

    static size_t OnBody(const char* data, size_t /*one*/, size_t length, void* self) {
        return static_cast<Exchange*>(self)->Deliver({data, length}) ? length
                                                                     : CURL_WRITEFUNC_ERROR;
    }

    bool NoteHeader(std::string_view line) {
        lastData_ = Clock::now();
        if (!head_.Take(line, response_)) {
            response_.error = head_.Problem(response_, false, false);
            return false;
        }
        return true;
    }

    bool Deliver(std::string_view bytes) {
        lastData_ = Clock::now();
        const bool toSink = request_.sink && (isFile_ || IsSuccessStatus(response_.status));
        head_.CountBody(bytes.size());
        try {
            if (!std::exchange(hasBegun_, true)) {
                const OptionalText length = response_.Header("content-length");
                progress_.expected = TryParseInt64(length.value_or("")).value_or(0);
                if (toSink) {
                    request_.sink->Begin(response_);
                }
            }
            if (toSink) {
                request_.sink->Write(bytes);
            } else {
                response_.body += bytes;
            }
        } catch (const std::exception& error) {
            response_.error = error.what();
        }
        progress_.received += static_cast<int64_t>(bytes.size());
        return response_.Succeeded();
    }

    const HttpRequest& request_;
    HttpTransfer::Progress& progress_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr,
                                                                         &curl_slist_free_all};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{nullptr, &curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{nullptr, &curl_easy_cleanup};
    HttpResponse response_;
    AnswerHead head_;
    Clock::time_point lastData_ = Clock::now();
    bool hasBegun_ = false;
    bool isFile_ = false;  // which has no head
};

}  // namespace

OptionalText HttpResponse::Header(std::string_view lowerCaseName) const {
    for (const auto& [name, value] : headers) {
        if (name == lowerCaseName) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<int64_t> ParseContentLength(std::string_view value) {
    int64_t length = 0;
    const char* end = value.data() + value.size();
    const auto [stop, fault] = std::from_chars(value.data(), end, length);
    if (value.empty() || !std::isdigit(static_cast<unsigned char>(value[0])) ||
        fault != std::errc() || stop != end) {
        return std::nullopt;
    }
    return length;
}

bool AnswerHead::Take(std::string_view line, HttpResponse& answer) {
    if (!problem_.empty()) {
        return false;
    }
    if (line.starts_with("HTTP/")) {
        // A new answer begins: the next one after a redirect, or the final one after an interim.
        *this = AnswerHead();
        answer.headers.clear();
        answer.status = 0;
        const std::optional<int> status = ReadStatusLine(Trim(line), majorVersion_);
        if (!status) {
            problem_ = fmt::format("the status line \"{}\" cannot be read", Trim(line));
            return false;
        }
        answer.status = *status;
        return true;
    }
    if (line == "\r\n" || line == "\n") {
        hasEnded_ = answer.status >= kFirstFinalStatus;
        return true;
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        return true;
    }
    std::string name = ToLower(Trim(line.substr(0, colon)));
    const std::string_view value = Trim(line.substr(colon + 1));
    if (name == "content-length") {
        const std::optional<int64_t> length = ParseContentLength(value);
        if (!length || (length_ && length_ != length)) {
            problem_ = fmt::format("the Content-Length \"{}\" is no length of this body", value);
            return false;
        }
        length_ = length;
    } else if (name == "transfer-encoding") {
        // Chunked when that is the last coding, which ends the body; later lines add codings.
        const size_t comma = value.rfind(',');
        const std::string_view last =
            comma == std::string_view::npos ? value : value.substr(comma + 1);
        isChunked_ = ToLower(Trim(last)) == "chunked";
    }
    answer.headers.emplace_back(std::move(name), value);
    return true;
}

std::string AnswerHead::Problem(const HttpResponse& answer, bool asksRange, bool hasBody) const {
    if (!problem_.empty()) {
        return problem_;
    }
    if (!hasEnded_) {
        return "the answer ended inside its head";
    }
    if (!IsSuccessStatus(answer.status) || (answer.status == kPartial && !asksRange)) {
        return fmt::format("HTTP {}", answer.status);
    }
    if (!hasBody || answer.status == kNoContent || isChunked_) {
        // The client itself fails a chunked body that ends before its last chunk.
        return {};
    }
    if (length_) {
        return *length_ == bodyBytes_
                   ? std::string()
                   : fmt::format("the answer ended after {} of its {} bytes", bodyBytes_, *length_);
    }
    // From HTTP/2 on, the end of a stream is marked; before, only a closing peer marks it.
    return majorVersion_ >= 2 ? std::string() : "the answer has no length, so it may be cut";
}

std::string FormEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool isPlain =
            (byte < 0x80 && std::isalnum(byte)) || c == '-' || c == '.' || c == '_';
        encoded += isPlain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

HttpResponse Fetch(const HttpRequest& request) {
    HttpTransfer::Progress progress;
    return Exchange(request, progress).Run({});
}

HttpTransfer::HttpTransfer(HttpRequest request, Completion onComplete)
    : onComplete_(onComplete ? std::make_shared<Completion>(std::move(onComplete)) : nullptr) {
    auto complete = [this, waiting = std::weak_ptr(onComplete_)] {
        if (const auto callback = waiting.lock()) {
            // The callback may destroy the transfer, so it gets a copy.
            (*callback)(HttpResponse(response_));
        }
    };
    thread_ = std::jthread([this, request = std::move(request), complete,
                            &world = World::Current()](const std::stop_token& stop) {
        response_ = Exchange(request, progress_).Run(stop);
        isDone_ = true;
        world.Post(complete);
    });
}

HttpTransfer::~HttpTransfer() = default;

void HttpTransfer::Abort() {
    onComplete_ = nullptr;
    thread_ = {};
}

const HttpResponse& HttpTransfer::Response() const {
    if (!isDone_) {
        throw Error("the request is not done yet");
    }
    return response_;
}

float HttpTransfer::Fraction() const {
    const auto expected = static_cast<double>(progress_.expected);
    return expected > 0 ? static_cast<float>(
                              std::fmin(static_cast<double>(progress_.received) / expected, 1))
                        : 0;
}

}  // namespace tactics
