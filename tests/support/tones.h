#pragma once

#include <span>

#include "platform/audio/sound.h"

namespace tactics {

/// A WAV file of a sine at half of full scale, at another rate than the mixer's.
Bytes ToneFile(float hertz, float seconds);

/// The greatest sample of the left channel.
float Peak(std::span<const SoundFrame> frames);
/// Of a plain tone, in hertz.
float Pitch(std::span<const SoundFrame> frames);

}  // namespace tactics
