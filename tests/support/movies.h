#pragma once

#include "platform/core/math.h"
#include "platform/core/text.h"

namespace tactics {

/// The colour of picture `index` of a test movie; neighbours differ by a third of full scale.
Color MovieFrameColor(int index);

/// A movie of plain 64 by 48 pictures in those colours, with a key picture every fifth, made by the
/// ffmpeg command. With `withSound` it has a tone of 440 Hz as long as the pictures.
Bytes MovieFile(int frameCount, int framesPerSecond, bool withSound);

}  // namespace tactics
