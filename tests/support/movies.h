#pragma once

#include "platform/core/math.h"
#include "platform/core/text.h"

namespace tactics {

/// The colour of picture `index` of a test movie; neighbours differ by a third of full scale.
Color MovieFrameColor(int index);

struct MovieShape {
    int frameCount = 20;
    int framesPerSecond = 10;
    bool withSound = false;
    int width = 64;
    int height = 48;
    /// A moving pattern in place of plain colours, for a decoder to work at.
    bool isBusy = false;
    /// The time stamp of the first picture.
    double firstSeconds = 0;
};

/// A movie of pictures in those colours, with a key picture every fifth, made by the ffmpeg
/// command. With sound it has a tone of 440 Hz as long as the pictures.
Bytes MovieFile(const MovieShape& shape);

}  // namespace tactics
