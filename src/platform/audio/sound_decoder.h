#pragma once

#include "platform/audio/sound.h"
#include "platform/audio/stream_decoder.h"

namespace tactics {

/// A file's sound, piece by piece, in stereo at the mixer's rate.
class SoundDecoder {
public:
    /// From `startSeconds` on, to the frame.
    explicit SoundDecoder(const MediaFile& file, double startSeconds = 0);
    ~SoundDecoder();

    /// Adds the next piece to `frames`. False when that was the last.
    bool Append(SoundFrames& frames);

private:
    void PrepareResampler(const AVFrame& frame);

    StreamDecoder stream_;
    SwrContext* resampler_ = nullptr;
    // What the resampler expects.
    AVChannelLayout layout_{};
    int format_ = 0;
    int rate_ = 0;
    double startSeconds_;
};

}  // namespace tactics
