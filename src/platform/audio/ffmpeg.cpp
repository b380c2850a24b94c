/*
 * Opens the FFmpeg libraries at run time and fills a table with the functions that the program
 * uses. The first call of Ffmpeg loads them, and later calls return the same table. The libraries
 * are never closed, as the table points into them. CheckFfmpeg turns error results into
 * exceptions.
 */
#include "platform/audio/ffmpeg.h"

#include <dlfcn.h>

#include <array>

#include "platform/core/error.h"

namespace tactics {
namespace {

void* OpenLibrary(const char* name) {
    void* library = dlopen(name, RTLD_LAZY);
    if (!library) {
        throw Error("{} cannot be loaded", name);
    }
    return library;
}

FfmpegFunctions LoadFunctions() {
    // A search in one library goes on in those that it needs.
    const std::array libraries = {
        OpenLibrary("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)),
        OpenLibrary("libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR)),
        OpenLibrary("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)),
    };
    const auto find = [&](const char* name) {
        for (void* library : libraries) {
            if (void* function = dlsym(library, name)) {
                return function;
            }
        }
        throw Error("FFmpeg lacks {}", name);
    };
    FfmpegFunctions functions{};
// The list of names drives both the table and this search, so a new function needs only an entry
// there.
#define FFMPEG_FIND(name) functions.name = reinterpret_cast<decltype(&::name)>(find(#name));
    FFMPEG_FUNCTIONS(FFMPEG_FIND)
#undef FFMPEG_FIND
    functions.av_log_set_level(AV_LOG_QUIET);
    return functions;
}

}  // namespace

const FfmpegFunctions& Ffmpeg() {
    // Threads that arrive together wait for one load. If it throws, the next call tries again.
    static const FfmpegFunctions functions = LoadFunctions();
    return functions;
}

int CheckFfmpeg(int result) {
    // "Try again" and "end of stream" are negative as well, so a caller that expects them has to
    // look at the result first.
    if (result < 0) {
        char message[AV_ERROR_MAX_STRING_SIZE];
        Ffmpeg().av_strerror(result, message, sizeof(message));
        throw Error("{}", message);
    }
    return result;
}

}  // namespace tactics
