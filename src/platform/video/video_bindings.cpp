#include "platform/bindings.h"
#include "platform/reflect/registry.h"
#include "platform/video/movie_player.h"

namespace tactics {

void DescribeVideo(Registry& registry) {
    registry.Enum<MovieStatus>("MovieStatus", {{"Stopped", MovieStatus::Stopped},
                                               {"Preparing", MovieStatus::Preparing},
                                               {"Playing", MovieStatus::Playing},
                                               {"Ended", MovieStatus::Ended},
                                               {"Error", MovieStatus::Error}});
    registry.Class<MovieClip, Asset>("MovieClip");
    registry.Component<MoviePlayer>("MoviePlayer")
        .Field("url", &MoviePlayer::Url, &MoviePlayer::SetUrl)
        .Field("clip", &MoviePlayer::Clip, &MoviePlayer::SetClip)
        .Field("loop", &MoviePlayer::loop)
        .Field("playOnWake", &MoviePlayer::playOnWake)
        .Field("targetTexture", &MoviePlayer::targetTexture)
        .Field("playbackSpeed", &MoviePlayer::PlaybackSpeed, &MoviePlayer::SetPlaybackSpeed)
        .Field("volume", &MoviePlayer::Volume, &MoviePlayer::SetVolume)
        .Field("prepareCompleted", &MoviePlayer::prepareCompleted)
        .Field("started", &MoviePlayer::started)
        .Field("firstFrameReady", &MoviePlayer::firstFrameReady)
        .Field("loopPointReached", &MoviePlayer::loopPointReached)
        .Field("statusChanged", &MoviePlayer::statusChanged)
        .Property("status", &MoviePlayer::Status)
        .Property("isPrepared", &MoviePlayer::IsPrepared)
        .Property("isPlaying", &MoviePlayer::IsPlaying)
        .Property("isPaused", &MoviePlayer::IsPaused)
        .Property("time", &MoviePlayer::Time, &MoviePlayer::SetTime)
        .Property("frame", &MoviePlayer::Frame, &MoviePlayer::SetFrame)
        .Property("frameCount", &MoviePlayer::FrameCount)
        .Property("frameRate", &MoviePlayer::FrameRate)
        .Property("length", &MoviePlayer::Length)
        .Property("width", &MoviePlayer::Width)
        .Property("height", &MoviePlayer::Height)
        .Property("texture", &MoviePlayer::GetTexture)
        .Method("Prepare", &MoviePlayer::Prepare)
        .Method("Play", &MoviePlayer::Play)
        .Method("Pause", &MoviePlayer::Pause)
        .Method("Stop", &MoviePlayer::Stop)
        .Method("Close", &MoviePlayer::Close);

    for (const char* extension : {".mp4", ".webm", ".mkv", ".usm"}) {
        AddAssetType(extension, ClassOf<MovieClip>(), &MovieClip::Load);
    }
}

}  // namespace tactics
