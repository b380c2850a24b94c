/*
 * Writes a sine tone as a WAV file and measures peak and pitch of sound frames, so a test can
 * check what became of a known tone.
 */
#include "support/tones.h"

namespace tactics {

Bytes ToneFile(float hertz, float seconds) {
    constexpr int kRate = 44100;
    const int count = static_cast<int>(seconds * kRate);
    Bytes file;
    // Appends the low bytes of each number, which gives WAV's byte order on a little-endian
    // machine.
    const auto put = [&](int size, std::initializer_list<int> values) {
        for (const int value : values) {
            file.append(reinterpret_cast<const char*>(&value), size);
        }
    };
    file += "RIFF";
    // The size leaves out the first 8 bytes: 36 of header remain, plus 4 per stereo frame. One
    // second gives 176436.
    put(4, {36 + 4 * count});
    file += "WAVEfmt ";
    put(4, {16});
    put(2, {1, 2});
    put(4, {kRate, 4 * kRate});
    put(2, {4, 16});
    file += "data";
    put(4, {4 * count});
    for (int i = 0; i < count; ++i) {
        const int sample = static_cast<int>(16384 * std::sin(2.0 * kPi * hertz * i / kRate));
        put(2, {sample, sample});
    }
    return file;
}

float Peak(std::span<const SoundFrame> frames) {
    float peak = 0;
    for (const SoundFrame& frame : frames) {
        peak = std::max(peak, std::abs(frame.x));
    }
    return peak;
}

// Counts the rises through zero per second of frames, so it needs at least one frame.
float Pitch(std::span<const SoundFrame> frames) {
    float rises = 0;
    for (size_t i = 1; i < frames.size(); ++i) {
        rises += frames[i - 1].x < 0 && frames[i].x >= 0;
    }
    return rises * kSampleRate / static_cast<float>(frames.size());
}

}  // namespace tactics
