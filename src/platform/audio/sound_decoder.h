#pragma once

#include "platform/audio/sound.h"
#include "platform/audio/stream_decoder.h"

namespace tactics {

/// A file's sound, piece by piece, in stereo at the mixer's rate.
class SoundDecoder {
public:
    explicit SoundDecoder(const MediaFile& file) : stream_(file, AVMEDIA_TYPE_AUDIO) {}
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
};

}  // namespace tactics
