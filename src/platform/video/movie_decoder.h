#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/media_file.h"

struct SwsContext;

namespace tactics {

class StreamDecoder;

/// The pictures of a movie file in RGBA, top row first, with the time at which each is due. The
/// file is opened and decoded on a thread of its own, a few pictures ahead; or, `inLine`, within
/// the calls that ask for them, so that a run under a simulated clock repeats exactly.
class MovieDecoder {
public:
    struct Facts {
        int width = 0;
        int height = 0;
        double framesPerSecond = 0;
        double seconds = 0;  // the length; 0 when the file does not tell
        int frameCount = 0;  // as the file tells it, or as the length and the rate give it
        bool hasSound = false;
        /// The file's time of the first picture, from which the pictures' times count.
        double firstSeconds = 0;
    };

    struct Picture {
        double seconds = 0;  // from the beginning of the pictures, whatever the file counts from
        std::vector<uint8_t> pixels;
    };

    MovieDecoder(MediaFile file, bool inLine);
    ~MovieDecoder();

    /// None while the file is being opened, and for a missing or damaged file.
    std::optional<Facts> GetFacts();
    /// Why the file cannot be played; none while it can.
    std::optional<std::string> Failure();

    /// The latest picture that is due by `seconds`, if a newer one than the last is decoded by
    /// now; good until the next call, when it goes back to be filled again.
    Picture* PictureDueBy(double seconds);
    /// The next picture is the one that shows at `seconds`; those before it are not converted.
    void Seek(double seconds);
    /// Every picture up to the end has been handed over.
    bool IsAtEnd();

private:
    static constexpr size_t kPicturesAhead = 3;

    bool IsOpen() const { return facts_ || failure_; }
    bool WantsMore() const { return !isAtEnd_ && ready_.size() < kPicturesAhead; }
    // Each of these is called with the lock held, and lets go of it while FFmpeg works.
    void Open(std::unique_lock<std::mutex>& lock);
    void DecodeOne(std::unique_lock<std::mutex>& lock);
    void ApplySeek(std::unique_lock<std::mutex>& lock);
    /// Runs one of the above; a failure ends the decoding for good.
    template <class Work>
    void Try(std::unique_lock<std::mutex>& lock, Work work);
    void DecodeUntilStopped(const std::stop_token& stop);

    const MediaFile file_;
    const bool inLine_;

    std::mutex mutex_;
    std::condition_variable_any changed_;
    // Shared with the decoding thread, under the mutex.
    std::optional<Facts> facts_;
    std::optional<std::string> failure_;
    std::deque<std::unique_ptr<Picture>> ready_;
    std::vector<std::unique_ptr<Picture>> spare_;
    std::optional<double> seekTarget_;
    bool isAtEnd_ = false;

    // The decoding side's own.
    std::unique_ptr<StreamDecoder> stream_;
    ::SwsContext* scaler_ = nullptr;
    double skipBefore_ = 0;  // after a seek, what comes before the target is not converted
    double firstSeconds_ = 0;

    std::unique_ptr<Picture> shown_;
    std::jthread thread_;
};

}  // namespace tactics
