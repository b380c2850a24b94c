#pragma once

#include <memory>
#include <vector>

#include "platform/audio/media_file.h"
#include "platform/core/math.h"

namespace tactics {

constexpr int kSampleRate = 48000;

/// One instant of sound: left in x, right in y.
using SoundFrame = Vector2;
using SoundFrames = std::vector<SoundFrame>;

/// Something that can be played, any number of times at once.
struct Sound {
    explicit Sound(MediaFile file) : file(std::move(file)) {}

    const MediaFile file;
    /// The whole of a short sound that was played lately. Only for the thread that decodes.
    std::weak_ptr<const SoundFrames> decoded;
};

}  // namespace tactics
