/*
 * Computes raw pictures byte by byte, has the ffmpeg command encode them in a temporary folder,
 * and returns the finished movie as bytes. The colours follow from the picture's index alone, so a
 * test can tell from a decoded colour which picture it has.
 */
#include "support/movies.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/error.h"
#include "platform/core/file.h"
#include "support/tones.h"

namespace tactics {

// Red steps with every picture, green with every fourth and blue with every sixteenth, so the
// colours repeat after 64. Picture 5 is (1/3, 2/3, 2/3).
Color MovieFrameColor(int index) {
    const auto level = [](int step) { return static_cast<float>(step % 4) / 3; };
    return {level(index), level(index / 4 + 1), level(index / 16 + 2), 1};
}

Bytes MovieFile(const MovieShape& shape) {
    char folderName[] = "/tmp/movie-XXXXXX";
    if (!mkdtemp(folderName)) {
        throw Error("no folder for a movie");
    }
    const std::string folder = folderName;
    std::string pictures;
    for (int i = 0; i < shape.frameCount; ++i) {
        const Color color = MovieFrameColor(i);
        for (int y = 0; y < shape.height; ++y) {
            for (int x = 0; x < shape.width; ++x) {
                const int wave = ((x + 3 * i) * (y + i) / 7) % 64;
                for (const float channel : {color.r, color.g, color.b}) {
                    // Busy pictures scale the colour to 191, so that the wave of 0 to 63 on top
                    // ends at 254 and does not wrap round in the byte.
                    pictures += static_cast<char>(shape.isBusy ? std::lround(channel * 191) + wave
                                                               : std::lround(channel * 255));
                }
            }
        }
    }
    ReplaceFile(folder + "/pictures.rgb", pictures);
    std::string sound;
    if (shape.withSound) {
        const float seconds = static_cast<float>(shape.frameCount) / shape.framesPerSecond;
        ReplaceFile(folder + "/tone.wav", ToneFile(440, seconds));
        sound = fmt::format("-i {}/tone.wav -c:a aac -b:a 96k", folder);
    }
    // Raw pictures have no header, so their format, size and rate must stand before their -i. The
    // sound text adds a second input ahead of the output's options.
    const std::string command = fmt::format(
        "ffmpeg -v error -y -f rawvideo -pix_fmt rgb24 -s {}x{} -r {} -i {}/pictures.rgb {} "
        "-c:v mpeg4 -q:v 2 -g 5 -pix_fmt yuv420p -output_ts_offset {} -f mp4 {}/movie.bin",
        shape.width, shape.height, shape.framesPerSecond, folder, sound, shape.firstSeconds,
        folder);
    const int status = std::system(command.c_str());
    const Bytes movie = status == 0 ? ReadFile(folder + "/movie.bin") : Bytes();
    // The folder goes before the status is judged, so a failed run does not leave it behind.
    std::filesystem::remove_all(folder);
    if (status != 0) {
        throw Error("ffmpeg could not make the movie: {}", command);
    }
    return movie;
}

}  // namespace tactics
