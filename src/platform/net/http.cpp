#include "platform/net/http.h"

#include <curl/curl.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <stop_token>

#include "platform/core/error.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFirstErrorStatus = 400;
constexpr long kMaxRedirects = 10;
constexpr long kReceiveBufferBytes = 512L * 1024;
constexpr int kPollMilliseconds = 50;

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
        if (response_.Succeeded()) {
            Deliver({});
        }
        if (response_.Succeeded() && response_.status >= kFirstErrorStatus) {
            response_.error = fmt::format("HTTP {}", response_.status);
        }
        return std::move(response_);
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    void Configure() {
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
        static_cast<Exchange*>(self)->NoteHeader({data, length});
        return length;
    }

    static size_t OnBody(const char* data, size_t /*one*/, size_t length, void* self) {
        return static_cast<Exchange*>(self)->Deliver({data, length}) ? length
                                                                     : CURL_WRITEFUNC_ERROR;
    }

    void NoteHeader(std::string_view line) {
        lastData_ = Clock::now();
        if (line.starts_with("HTTP/")) {
            long status = 0;
            curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
            response_.status = static_cast<int>(status);
            response_.headers.clear();
        } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
            response_.headers.emplace_back(ToLower(line.substr(0, colon)),
                                           Trim(line.substr(colon + 1)));
        }
    }

    bool Deliver(std::string_view bytes) {
        lastData_ = Clock::now();
        const bool toSink = request_.sink && response_.status < kFirstErrorStatus;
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
    Clock::time_point lastData_ = Clock::now();
    bool hasBegun_ = false;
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
