#include "support/movies.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/error.h"
#include "platform/core/file.h"
#include "support/tones.h"

namespace tactics {

Color MovieFrameColor(int index) {
    const auto level = [](int step) { return static_cast<float>(step % 4) / 3; };
    return {level(index), level(index / 4 + 1), level(index / 16 + 2), 1};
}

Bytes MovieFile(int frameCount, int framesPerSecond, bool withSound) {
    constexpr int kWidth = 64;
    constexpr int kHeight = 48;
    char folderName[] = "/tmp/movie-XXXXXX";
    if (!mkdtemp(folderName)) {
        throw Error("no folder for a movie");
    }
    const std::string folder = folderName;
    std::string pictures;
    for (int i = 0; i < frameCount; ++i) {
        const Color color = MovieFrameColor(i);
        for (int pixel = 0; pixel < kWidth * kHeight; ++pixel) {
            for (const float channel : {color.r, color.g, color.b}) {
                pictures += static_cast<char>(std::lround(channel * 255));
            }
        }
    }
    ReplaceFile(folder + "/pictures.rgb", pictures);
    std::string sound;
    if (withSound) {
        ReplaceFile(folder + "/tone.wav",
                    ToneFile(440, static_cast<float>(frameCount) / framesPerSecond));
        sound = fmt::format("-i {}/tone.wav -c:a aac -b:a 96k", folder);
    }
    const std::string command = fmt::format(
        "ffmpeg -v error -y -f rawvideo -pix_fmt rgb24 -s {}x{} -r {} -i {}/pictures.rgb {} "
        "-c:v mpeg4 -q:v 2 -g 5 -pix_fmt yuv420p -f mp4 {}/movie.bin",
        kWidth, kHeight, framesPerSecond, folder, sound, folder);
    const int status = std::system(command.c_str());
    const Bytes movie = status == 0 ? ReadFile(folder + "/movie.bin") : Bytes();
    std::filesystem::remove_all(folder);
    if (status != 0) {
        throw Error("ffmpeg could not make the movie: {}", command);
    }
    return movie;
}

}  // namespace tactics
