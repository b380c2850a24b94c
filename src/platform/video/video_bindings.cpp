/*
 * Gives the registry the names of the video types and ties the movie file extensions to their
 * loader. DescribeVideo registers the movie player's types, then calls DescribeMediaPlayer for the
 * media player, the subtitles and two components that refer to a player, and adds the asset types
 * last. The registered names are string literals kept apart from the C++ names: renaming a C++
 * member leaves its registered name as it was, while changing a literal changes the name that
 * users of the registry must use.
 */
#include "platform/bindings.h"
#include "platform/reflect/registry.h"
#include "platform/ui/text/text.h"
#include "platform/video/media_player.h"
#include "platform/video/movie_player.h"

namespace tactics {

namespace {

void DescribeMediaPlayer(Registry& registry) {
    registry.Enum<MediaLocation>("MediaLocation",
                                 {{"RelativeToPackage", MediaLocation::RelativeToPackage},
                                  {"RelativeToDataFolder", MediaLocation::RelativeToDataFolder},
                                  {"AbsolutePath", MediaLocation::AbsolutePath}});
    registry.Enum<MediaPlayerEvent>("MediaPlayerEvent",
                                    {{"MetaDataReady", MediaPlayerEvent::MetaDataReady},
                                     {"ReadyToPlay", MediaPlayerEvent::ReadyToPlay},
                                     {"Started", MediaPlayerEvent::Started},
                                     {"FirstFrameReady", MediaPlayerEvent::FirstFrameReady},
                                     {"FinishedPlaying", MediaPlayerEvent::FinishedPlaying},
                                     {"Closing", MediaPlayerEvent::Closing},
                                     {"Error", MediaPlayerEvent::Error},
                                     {"SubtitleChange", MediaPlayerEvent::SubtitleChange},
                                     {"Stalled", MediaPlayerEvent::Stalled},
                                     {"Unstalled", MediaPlayerEvent::Unstalled}});
    // A cue is registered as a value with its three data members, start and end being in seconds;
    // the cues property below hands out a list of these.
    registry.Value<SubtitleCue>("SubtitleCue")
        .Field("start", &SubtitleCue::start)
        .Field("end", &SubtitleCue::end)
        .Field("text", &SubtitleCue::text);
    // The cues property has a getter and no setter. The getter builds a new List from the stored
    // vector on each read, so code that walks through the cues does better to read the property
    // once and keep the result.
    registry.Record<Subtitles>("Subtitles")
        .StaticMethod("Parse", &Subtitles::Parse)
        .Property("cues",
                  [](const Subtitles& subtitles) { return List<SubtitleCue>(subtitles.Cues()); });
    // The properties are given no setter here, unlike time and frame of MoviePlayer below, so
    // these entries offer them for reading alone.
    registry.Component<MediaPlayer>("MediaPlayer")
        .Field("fileLocation", &MediaPlayer::fileLocation)
        .Field("loop", &MediaPlayer::loop)
        .Field("Events", &MediaPlayer::Events)
        .Property("VideoPath", &MediaPlayer::VideoPath)
        .Property("subtitles", &MediaPlayer::GetSubtitles)
        .Property("subtitleText", &MediaPlayer::SubtitleText)
        .Property("Control", &MediaPlayer::Control)
        .Property("texture", &MediaPlayer::GetTexture)
        .Method("OpenVideoFromFile", &MediaPlayer::OpenVideoFromFile)
        .Method("Play", &MediaPlayer::Play)
        .Method("Pause", &MediaPlayer::Pause)
        .Method("Stop", &MediaPlayer::Stop)
        .Method("CloseVideo", &MediaPlayer::CloseVideo)
        .Method("EnableSubtitles", &MediaPlayer::EnableSubtitles)
        .Method("DisableSubtitles", &MediaPlayer::DisableSubtitles);
    registry.Component<SubtitlesUGUI>("SubtitlesUGUI")
        .Field("player", &SubtitlesUGUI::player)
        .Field("text", &SubtitlesUGUI::text);
    // The second type is the base, as Asset is for MovieClip below.
    registry.Component<DisplayUGUI, RawImage>("DisplayUGUI").Field("player", &DisplayUGUI::player);
}

}  // namespace

void DescribeVideo(Registry& registry) {
    registry.Enum<MovieStatus>("MovieStatus", {{"Stopped", MovieStatus::Stopped},
                                               {"Preparing", MovieStatus::Preparing},
                                               {"Playing", MovieStatus::Playing},
                                               {"Ended", MovieStatus::Ended},
                                               {"Error", MovieStatus::Error}});
    // Registered without members: its file is not offered by name, and a clip serves here as
    // something to assign to a player's clip field.
    registry.Class<MovieClip, Asset>("MovieClip");
    // Where a getter and a setter are given, assigning runs the setter with its rules. Setting url
    // or clip closes the open movie even if the value is the same, a negative playbackSpeed is
    // refused and the old one stays, a volume of 1.5 becomes 1, and setting frame to 50 at 25
    // pictures a second goes to 2 s. Entries with a getter alone, such as status and length,
    // follow from the player's own work. The signals are fields too, so listeners are added to the
    // signal object itself.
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
        .Field("closing", &MoviePlayer::closing)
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

    DescribeMediaPlayer(registry);

    // One loader serves all four, since MovieClip::Load stores the path and the bytes without
    // looking at the container.
    for (const char* extension : {".mp4", ".webm", ".mkv", ".usm"}) {
        AddAssetType(extension, ClassOf<MovieClip>(), &MovieClip::Load);
    }
}

}  // namespace tactics
