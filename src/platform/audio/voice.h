#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>

#include "platform/audio/sound.h"

namespace tactics {

/// The numbers are what the scripts see.
enum class SoundStatus { Stopped, Preparing, Playing, Ended, Error };

/// One playing of a sound. Three threads share it without a lock: the main thread steers, the
/// decoding thread fills its ring ahead of time, and the output's thread mixes from that ring.
class Voice {
public:
    static constexpr int kHistoryFrames = 4096;

    struct Settings {
        float volume = 1;
        float stretch = 1;
        int fadeInMilliseconds = 0;
        bool loops = false;
        bool isPaused = false;
        bool keepsHistory = false;
        /// Where the first pass begins; later passes of a loop begin at 0.
        double startSeconds = 0;
    };

    explicit Voice(const Settings& settings);

    // For the main thread.

    void SetVolume(float volume);
    /// How many times as long it takes, at the same pitch. Heard once the ring has run through.
    void SetStretch(float ratio);
    void SetLooping(bool loops) { loops_ = loops; }
    void SetPaused(bool isPaused) { isPaused_ = isPaused; }
    /// A second stop can only shorten the fade.
    void Stop(int fadeOutMilliseconds = 0);
    /// Stopped from the moment of the stop, while it may still be fading.
    SoundStatus Status() const { return IsStopping() ? SoundStatus::Stopped : status_.load(); }
    bool IsFading() const;
    /// The mixer has let go of it.
    bool IsOver() const { return isOver_; }
    /// The latest samples of one channel as they were mixed, oldest first.
    void CopyHistory(int channel, std::span<float> samples) const;

    // For the decoding thread.

    double StartSeconds() const { return startSeconds_; }
    float Stretch() const { return stretch_; }
    bool Loops() const { return loops_; }
    int Room() const { return kRingFrames - static_cast<int>(written_ - read_); }
    /// No more than there is room for.
    void Write(std::span<const SoundFrame> frames);
    void EndInput() { hasAllInput_ = true; }
    void Fail() { status_ = SoundStatus::Error; }

    // For the output's thread.

    /// Adds its share to `output`. False when it has no more to give.
    bool MixInto(std::span<SoundFrame> output);
    /// The mixer's last touch.
    void MarkOver() { isOver_ = true; }

private:
    static constexpr int kRingFrames = 8192;
    static constexpr int kNotStopping = INT32_MAX;

    bool IsStopping() const { return fadeOutFrames_ != kNotStopping; }

    const int fadeInFrames_;
    const double startSeconds_;
    std::atomic<float> volume_;
    std::atomic<float> stretch_;
    std::atomic<bool> loops_;
    std::atomic<bool> isPaused_;
    std::atomic<int> fadeOutFrames_ = kNotStopping;
    std::atomic<SoundStatus> status_ = SoundStatus::Preparing;
    std::atomic<bool> hasAllInput_ = false;
    std::atomic<bool> isOver_ = false;

    std::array<SoundFrame, kRingFrames> ring_;
    std::atomic<int64_t> written_ = 0;
    std::atomic<int64_t> read_ = 0;
    std::vector<std::atomic<float>> history_;  // a ring like the other, interleaved; or empty

    // The output's own.
    float heardVolume_ = 0;
    double fadeOutLevel_ = 1;
};

}  // namespace tactics
