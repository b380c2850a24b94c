#pragma once

#include <string>

#include "platform/ui/events/signal.h"
#include "platform/ui/graphics/image.h"
#include "platform/video/movie_player.h"
#include "platform/video/subtitles.h"

namespace tactics {

class Text;

/// Where a movie or subtitle path is looked for.
enum class MediaLocation { RelativeToPackage, RelativeToDataFolder, AbsolutePath };

/// What a media player tells its listeners, in the order in which they usually come.
enum class MediaPlayerEvent {
    MetaDataReady,
    ReadyToPlay,
    Started,
    FirstFrameReady,
    FinishedPlaying,
    Closing,
    Error,
    SubtitleChange,
    Stalled,
    Unstalled,
};

/// Plays movies opened by path, with SubRip subtitles, on the movie player of its object (added
/// when there is none), and reports what happens through `Events`.
class MediaPlayer : public Component {
public:
    MediaLocation fileLocation = MediaLocation::RelativeToPackage;
    bool loop = false;
    /// With a MediaPlayerEvent's number.
    SignalRef<int> Events = New<Signal<int>>();

    void OnWake() override;
    void OnLateStep() override;

    /// False, with a warning and the Error event, when there is no such movie.
    bool OpenVideoFromFile(MediaLocation location, const std::string& path, bool autoPlay);
    void Play();
    void Pause();
    void Stop();
    void CloseVideo();
    /// False, with a warning, when there is no such file; the subtitles are then off.
    bool EnableSubtitles(MediaLocation location, const std::string& path);
    void DisableSubtitles();

    /// The path last opened.
    const std::string& VideoPath() const { return videoPath_; }
    const Ref<Subtitles>& GetSubtitles() const { return subtitles_; }
    /// What the subtitles say now; empty without them.
    std::string SubtitleText() const;
    Handle<MoviePlayer> Control();
    Ref<Texture> GetTexture();

private:
    void Report(MediaPlayerEvent event) { Raise(Events, static_cast<int>(event)); }
    /// The file's bytes, or none.
    static std::optional<Bytes> Read(MediaLocation location, const std::string& path);

    Handle<MoviePlayer> movie_;
    std::string videoPath_;
    Ref<Subtitles> subtitles_;
    const SubtitleCue* shownCue_ = nullptr;
};

/// Shows the current subtitle of its player in the text on its object.
class SubtitlesUGUI : public Component {
public:
    Handle<MediaPlayer> player;
    Handle<Text> text;

    void OnLateStep() override;
};

/// Shows its player's picture.
class DisplayUGUI : public RawImage {
public:
    Handle<MediaPlayer> player;

    void OnLateStep() override;
};

}  // namespace tactics
