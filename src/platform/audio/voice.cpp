/*
 * Carries sound from the decoding thread to the output through a ring, applying volume and fades
 * on the way. Write advances written_ and MixInto advances read_; both only grow, and their
 * difference is what waits in the ring. The main thread's setters just store atomics, which
 * MixInto picks up at its next call. MixInto also records what it mixed, for CopyHistory to read.
 */
#include "platform/audio/voice.h"

#include <algorithm>

namespace tactics {
namespace {

/// No change of level is quicker than this, or it would click.
constexpr int kRampFrames = kSampleRate / 200;
constexpr float kLoudest = 16;
constexpr float kMostStretch = 16;

int ToFrames(int milliseconds) {
    constexpr int kHour = 3'600'000;
    // 48 frames a millisecond: 100 ms make 4,800. An hour makes 172,800,000, which fits an int and
    // stays below kNotStopping.
    return Clamp(milliseconds, 0, kHour) * (kSampleRate / 1000);
}

}  // namespace

Voice::Voice(const Settings& settings)
    : fadeInFrames_(ToFrames(settings.fadeInMilliseconds)),
      startSeconds_(std::isfinite(settings.startSeconds) ? std::max(settings.startSeconds, 0.0)
                                                         : 0),
      loops_(settings.loops),
      isPaused_(settings.isPaused),
      history_(settings.keepsHistory ? 2 * kHistoryFrames : 0) {
    SetVolume(settings.volume);
    SetStretch(settings.stretch);
}

void Voice::SetVolume(float volume) {
    // Written so that NaN fails the comparison and becomes silence.
    volume_ = volume > 0 ? std::min(volume, kLoudest) : 0;
}

void Voice::SetStretch(float ratio) {
    // NaN, zero and negative ratios mean no stretching.
    stretch_ = ratio > 0 ? Clamp(ratio, 1 / kMostStretch, kMostStretch) : 1;
}

void Voice::Stop(int fadeOutMilliseconds) {
    fadeOutFrames_ = std::min(fadeOutFrames_.load(), ToFrames(fadeOutMilliseconds));
}

bool Voice::IsFading() const {
    return !isOver_ && (IsStopping() ? fadeOutFrames_ > 0 : read_ < fadeInFrames_);
}

void Voice::CopyHistory(int channel, std::span<float> samples) const {
    // Counts back from the last mixed frame; what lies before the first is given as 0. Ask for at
    // most kHistoryFrames, as older samples are overwritten.
    int64_t position = read_ - std::ssize(samples);
    for (float& sample : samples) {
        const bool isKnown = position >= 0 && !history_.empty();
        sample = isKnown ? history_[position % kHistoryFrames * 2 + channel].load() : 0;
        ++position;
    }
}

void Voice::Write(std::span<const SoundFrame> frames) {
    uint64_t position = written_;
    for (const SoundFrame& frame : frames) {
        ring_[position++ % kRingFrames] = frame;
    }
    // Stored after the frames, so that MixInto never counts a frame that is not yet in the ring.
    written_ = static_cast<int64_t>(position);
    status_ = SoundStatus::Playing;
}

bool Voice::MixInto(std::span<SoundFrame> output) {
    const int fadeOutFrames = fadeOutFrames_;
    const bool isStopping = fadeOutFrames != kNotStopping;
    const int64_t first = read_;
    // A stopped voice that is paused or was never heard has nothing to fade, and waiting for a
    // fade would keep its channel taken.
    if (status_ == SoundStatus::Error || (isStopping && (isPaused_ || first == 0))) {
        return false;
    }
    if (isPaused_) {
        return true;
    }
    // Read first: once it is set, the count of written frames is final.
    const bool hasAllInput = hasAllInput_;
    const int64_t available = written_ - first;
    // If decoding is behind, the rest of the output gets nothing from this voice, and the fades
    // wait too.
    const int64_t count = std::min(available, std::ssize(output));

    const float volume = volume_;
    // The first frame starts at the set volume instead of ramping up to it.
    if (first == 0) {
        heardVolume_ = volume;
    }
    constexpr float kVolumeStep = 1.0f / kRampFrames;
    // Even a stop of 0 ms takes 240 frames. A shorter second stop goes on from the present level:
    // at 0.5, a step of 1/240 needs 120 more.
    const double fadeOutStep = isStopping ? 1.0 / std::max(fadeOutFrames, kRampFrames) : 0;
    // In locals, which the writes to the output cannot alias, so that they stay in registers.
    float heardVolume = heardVolume_;
    double fadeOutLevel = fadeOutLevel_;
    std::atomic<float>* const history = history_.empty() ? nullptr : history_.data();
    const auto keep = [&](uint64_t position, SoundFrame frame) {
        history[position % kHistoryFrames * 2].store(frame.x, std::memory_order_relaxed);
        history[position % kHistoryFrames * 2 + 1].store(frame.y, std::memory_order_relaxed);
    };
    // Mostly the gain holds still: no ramp, fade-in or fade-out.
    const bool isSteady = heardVolume == volume && !isStopping && first >= fadeInFrames_;
    const float steadyGain = heardVolume * static_cast<float>(fadeOutLevel);
    for (int64_t i = 0; isSteady && i < count; ++i) {
        const auto position = static_cast<uint64_t>(first + i);
        const SoundFrame frame = ring_[position % kRingFrames] * steadyGain;
        output[i] += frame;
        if (history) {
            keep(position, frame);
        }
    }
    for (int64_t i = 0; !isSteady && i < count; ++i) {
        const auto position = static_cast<uint64_t>(first + i);
        heardVolume += Clamp(volume - heardVolume, -kVolumeStep, kVolumeStep);
        fadeOutLevel = std::max(fadeOutLevel - fadeOutStep, 0.0);
        float gain = heardVolume * static_cast<float>(fadeOutLevel);
        // Linear in the position: with a fade-in of 480 frames, frame 120 gets a quarter of the
        // gain.
        if (first + i < fadeInFrames_) {
            gain *= static_cast<float>(position) / static_cast<float>(fadeInFrames_);
        }
        const SoundFrame frame = ring_[position % kRingFrames] * gain;
        output[i] += frame;
        if (history) {
            keep(position, frame);
        }
    }
    heardVolume_ = heardVolume;
    fadeOutLevel_ = fadeOutLevel;
    // Hands the room back to the decoding thread, so it must follow the last read from the ring.
    read_ = first + count;

    if (hasAllInput && count == available) {
        status_ = SoundStatus::Ended;
        return false;
    }
    return fadeOutLevel_ > 0;
}

}  // namespace tactics
