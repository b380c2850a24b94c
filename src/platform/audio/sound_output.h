#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "platform/audio/sound.h"

namespace tactics {

/// The sound device. For as long as this lives, the device's own thread calls `fill`.
class SoundOutput {
public:
    using Fill = std::function<void(std::span<SoundFrame>)>;

    /// Having no device is an error.
    explicit SoundOutput(Fill fill);
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;
    ~SoundOutput();

    /// False once the device has been unplugged.
    bool IsRunning() const;

private:
    Fill fill_;
    uint32_t device_ = 0;
};

}  // namespace tactics
