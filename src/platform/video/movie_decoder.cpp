/*
 * Decodes a movie into timed RGBA pictures. A picture buffer travels from `spare_` through
 * DecodeOne to `ready_`, then to `shown_` while the caller uses it, and back to `spare_`. The
 * decoding side is a thread, or the calls to GetFacts and PictureDueBy when `inLine_` is set; both
 * use the same Open, ApplySeek and DecodeOne steps. `mutex_` guards the queues, the seek target
 * and the end flag, and Try turns an exception in any step into a lasting failure.
 */
#include "platform/video/movie_decoder.h"

#include "platform/audio/stream_decoder.h"
#include "platform/core/error.h"

namespace tactics {
namespace {

constexpr int kLargestSide = 8192;
// Absorbs rounding in sums of seconds: a picture due at 0.1 still counts as due when asked for at
// 0.0999995.
constexpr double kTolerance = 1e-6;

// A stamp of 45000 in a base of 1/90000 gives 0.5. The cast comes first, so no integer division
// cuts off the fraction.
double ToSeconds(int64_t stamp, AVRational base) {
    return static_cast<double>(stamp) * base.num / base.den;
}

}  // namespace

MovieDecoder::MovieDecoder(MediaFile file, bool inLine) : file_(std::move(file)), inLine_(inLine) {
    if (!inLine_) {
        thread_ = std::jthread([this](const std::stop_token& stop) { DecodeUntilStopped(stop); });
    }
}

MovieDecoder::~MovieDecoder() {
    // The thread uses `scaler_`, so it must have ended before the scaler is freed. The stop
    // request also wakes it from its wait.
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
    Ffmpeg().sws_freeContext(scaler_);
}

std::optional<MovieDecoder::Facts> MovieDecoder::GetFacts() {
    std::unique_lock lock(mutex_);
    if (inLine_ && !IsOpen()) {
        Try(lock, [&] { Open(lock); });
    }
    return facts_;
}

std::optional<std::string> MovieDecoder::Failure() {
    const std::lock_guard lock(mutex_);
    return failure_;
}

MovieDecoder::Picture* MovieDecoder::PictureDueBy(double seconds) {
    std::unique_lock lock(mutex_);
    if (inLine_) {
        if (!IsOpen()) {
            Try(lock, [&] { Open(lock); });
        }
        // Decodes until one picture lies beyond `seconds`, which proves that the one before it is
        // the latest due. At 10 pictures a second, asking for 0.25 decodes 0, 0.1, 0.2 and 0.3;
        // the inner loop recycles 0 and 0.1, and 0.2 is handed over below.
        while (facts_ && !failure_ && (seekTarget_ || !isAtEnd_) &&
               (seekTarget_ || ready_.empty() || ready_.back()->seconds <= seconds + kTolerance)) {
            Try(lock, [&] { seekTarget_ ? ApplySeek(lock) : DecodeOne(lock); });
            while (ready_.size() > 1 && ready_[1]->seconds <= seconds + kTolerance) {
                spare_.push_back(std::move(ready_.front()));
                ready_.pop_front();
            }
        }
    }
    Picture* newest = nullptr;
    // Passes over pictures that are already late and keeps the last one due. The result stays null
    // when nothing newer is due, and `shown_` is then left alone.
    while (!seekTarget_ && !ready_.empty() && ready_.front()->seconds <= seconds + kTolerance) {
        if (shown_) {
            spare_.push_back(std::move(shown_));
        }
        shown_ = std::move(ready_.front());
        ready_.pop_front();
        newest = shown_.get();
    }
    if (newest) {
        changed_.notify_one();
    }
    return newest;
}

void MovieDecoder::Seek(double seconds) {
    const std::lock_guard lock(mutex_);
    // A second seek before the first is applied simply replaces its target. Clearing `isAtEnd_`
    // below lets decoding resume after the end was reached.
    seekTarget_ = std::max(seconds, 0.0);
    for (auto& picture : ready_) {
        spare_.push_back(std::move(picture));
    }
    ready_.clear();
    isAtEnd_ = false;
    changed_.notify_one();
}

bool MovieDecoder::IsAtEnd() {
    const std::lock_guard lock(mutex_);
    return failure_ || (isAtEnd_ && ready_.empty() && !seekTarget_);
}

template <class Work>
void MovieDecoder::Try(std::unique_lock<std::mutex>& lock, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        // The exception may come from a stretch where the step had released the lock; it is taken
        // again before shared state is written, and callers rely on holding it afterwards.
        if (!lock.owns_lock()) {
            lock.lock();
        }
        failure_ = error.what();
        facts_.reset();
        ready_.clear();
    }
}

void MovieDecoder::Open(std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    stream_ = std::make_unique<StreamDecoder>(file_, AVMEDIA_TYPE_VIDEO);
    const FfmpegFunctions& av = Ffmpeg();
    AVFormatContext& container = stream_->Container();
    AVStream& stream = stream_->Stream();
    Facts facts;
    facts.width = stream.codecpar->width;
    facts.height = stream.codecpar->height;
    // Bounds the memory for one picture: 8192 by 8192 at 4 bytes a pixel is 268,435,456 bytes.
    if (facts.width < 1 || facts.height < 1 || facts.width > kLargestSide ||
        facts.height > kLargestSide) {
        throw Error("pictures of {} by {} cannot be shown", facts.width, facts.height);
    }
    const AVRational rate = av.av_guess_frame_rate(&container, &stream, nullptr);
    facts.framesPerSecond =
        rate.num > 0 && rate.den > 0 ? static_cast<double>(rate.num) / rate.den : 0;
    // The stream's own length is preferred. The container's counts in units of 1/AV_TIME_BASE, so
    // 2,500,000 means 2.5 seconds.
    if (stream.duration != AV_NOPTS_VALUE) {
        facts.seconds = ToSeconds(stream.duration, stream.time_base);
    } else if (container.duration != AV_NOPTS_VALUE) {
        facts.seconds = ToSeconds(container.duration, {1, AV_TIME_BASE});
    }
    facts.frameCount = stream.nb_frames > 0
                           ? static_cast<int>(std::min<int64_t>(stream.nb_frames, INT32_MAX))
                           : static_cast<int>(std::lround(facts.seconds * facts.framesPerSecond));
    if (stream.start_time != AV_NOPTS_VALUE) {
        firstSeconds_ = ToSeconds(stream.start_time, stream.time_base);
    }
    facts.firstSeconds = firstSeconds_;
    facts.hasSound =
        av.av_find_best_stream(&container, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
    lock.lock();
    facts_ = facts;
}

void MovieDecoder::DecodeOne(std::unique_lock<std::mutex>& lock) {
    std::unique_ptr<Picture> picture;
    if (spare_.empty()) {
        picture = std::make_unique<Picture>();
    } else {
        picture = std::move(spare_.back());
        spare_.pop_back();
    }
    // Copied under the lock, because the work below runs without it.
    const Facts facts = *facts_;
    lock.unlock();
    const FfmpegFunctions& av = Ffmpeg();
    const double frameSeconds = facts.framesPerSecond > 0 ? 1 / facts.framesPerSecond : 0;
    const AVFrame* frame = nullptr;
    // Drops pictures that are over by the seek target. At 25 a second with a target of 1.02, the
    // one at 0.96 ends at 1.00 and is dropped; the one at 1.00 lasts until 1.04 and is kept.
    do {
        frame = stream_->NextFrame();
    } while (frame &&
             stream_->SecondsOf(*frame) - firstSeconds_ + frameSeconds <= skipBefore_ + kTolerance);
    if (frame) {
        // Returns the same scaler while the frame's size and format stay the same, and otherwise
        // frees it and makes another, so the result must replace `scaler_`.
        scaler_ = av.sws_getCachedContext(
            scaler_, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
            facts.width, facts.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler_) {
            throw Error("its pictures cannot be converted");
        }
        picture->seconds = stream_->SecondsOf(*frame) - firstSeconds_;
        picture->pixels.resize(static_cast<size_t>(facts.width) * facts.height * 4);
        uint8_t* const rows[] = {picture->pixels.data()};
        const int strides[] = {facts.width * 4};
        av.sws_scale(scaler_, frame->data, frame->linesize, 0, frame->height, rows, strides);
    }
    lock.lock();
    // A seek may have arrived while the lock was released. This picture, or this end of the
    // stream, then belongs to the old position and must not be published.
    if (seekTarget_) {
        spare_.push_back(std::move(picture));
    } else if (!frame) {
        isAtEnd_ = true;
        spare_.push_back(std::move(picture));
    } else {
        ready_.push_back(std::move(picture));
    }
}

void MovieDecoder::ApplySeek(std::unique_lock<std::mutex>& lock) {
    // The target is taken out under the lock, so a seek that arrives during the work below sets a
    // new one, which the next round applies.
    const double target = *std::exchange(seekTarget_, std::nullopt);
    lock.unlock();
    stream_->Seek(target + firstSeconds_);
    skipBefore_ = target;
    lock.lock();
}

void MovieDecoder::DecodeUntilStopped(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    Try(lock, [&] { Open(lock); });
    while (!stop.stop_requested() && !failure_) {
        if (seekTarget_) {
            Try(lock, [&] { ApplySeek(lock); });
        } else if (WantsMore()) {
            Try(lock, [&] { DecodeOne(lock); });
        } else {
            // Sleeps when enough pictures are ready or the end is reached, until a seek, a free
            // place in the queue or a stop request.
            changed_.wait(lock, stop, [this] { return seekTarget_ || WantsMore(); });
        }
    }
}

}  // namespace tactics
