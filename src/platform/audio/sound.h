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
    /// `name` is what the game calls it, if that is not the file's name.
    explicit Sound(MediaFile file, std::string name = "")
        : file(std::move(file)),
          name(name.empty() ? std::string(this->file.path) : std::move(name)) {}

    const MediaFile file;
    /// For the log.
    const std::string name;
    /// The whole of a short sound that was played lately. Only for the thread that decodes.
    std::weak_ptr<const SoundFrames> decoded;
};

}  // namespace tactics
