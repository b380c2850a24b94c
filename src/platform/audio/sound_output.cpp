/*
 * Plays through the default SDL audio device, whose callback has fill_ write stereo float frames
 * straight into the device buffer.
 */
#include "platform/audio/sound_output.h"

#include <SDL.h>

#include "platform/core/error.h"

namespace tactics {

SoundOutput::SoundOutput(Fill fill) : fill_(std::move(fill)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw Error("{}", SDL_GetError());
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 512;
    wanted.userdata = &fill_;
    wanted.callback = [](void* fill, Uint8* buffer, int bytes) {
        (*static_cast<Fill*>(fill))(
            {reinterpret_cast<SoundFrame*>(buffer), bytes / sizeof(SoundFrame)});
    };
    // With no changes allowed, SDL converts for the device, so fill_ gets exactly the format asked
    // for.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        // Copied first, as shutting down may overwrite the message.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw Error("{}", reason);
    }
    SDL_PauseAudioDevice(device_, 0);
}

SoundOutput::~SoundOutput() {
    // Waits for a running callback, so fill_ outlives its last call.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundOutput::IsRunning() const {
    return SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING;
}

}  // namespace tactics
