#pragma once

#include <memory>
#include <string>

#include "platform/assets/asset.h"
#include "platform/audio/voice.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/ui/events/signal.h"
#include "platform/video/movie_decoder.h"

namespace tactics {

/// A movie in a bundle: ".mp4", ".webm", ".mkv" or ".usm", whatever its container really is.
struct MovieClip : Asset {
    MediaFile file;

    static Ref<Asset> Load(const AssetFile& file);
};

/// The numbers are what the scripts see, the same as a sound's.
enum class MovieStatus { Stopped, Preparing, Playing, Ended, Error };

/// Plays a movie into a texture, with its sound. The picture keeps to real time, as sound does,
/// whatever the time scale; it waits for its first picture, and otherwise never for decoding: a
/// picture that is late is skipped. A missing or damaged movie is logged with its name and gives
/// the error status.
class MoviePlayer : public Component {
public:
    bool loop = false;
    /// Plays on each enabling, if there is something to play.
    bool playOnWake = false;
    /// Each new picture is drawn into it as well.
    Ref<RenderTexture> targetTexture;

    SignalRef<> prepareCompleted = New<Signal<>>();
    SignalRef<> started = New<Signal<>>();
    SignalRef<> firstFrameReady = New<Signal<>>();
    /// At the end of each pass, looping or not.
    SignalRef<> loopPointReached = New<Signal<>>();
    SignalRef<int> statusChanged = New<Signal<int>>();
    /// When an open movie is closed, or another is set in its place.
    SignalRef<> closing = New<Signal<>>();

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnLateStep() override;

    // What to play; either closes what was open.
    /// A file, such as one in the content cache.
    const std::string& Url() const { return url_; }
    void SetUrl(const std::string& path);
    const Ref<MovieClip>& Clip() const { return clip_; }
    void SetClip(const Ref<MovieClip>& clip);

    /// Opens the movie and decodes its first picture, without playing it.
    void Prepare();
    /// From where it stands; after the end, from the beginning. Nothing while inactive.
    void Play();
    void Pause();
    /// Back to the beginning, the movie still open.
    void Stop();
    /// Forgets the movie; the texture stays.
    void Close();

    MovieStatus Status() const { return status_; }
    bool IsPrepared() const { return hasPicture_; }
    bool IsPlaying() const { return isPlaying_ && !isPaused_; }
    bool IsPaused() const { return isPaused_; }

    /// From 0; 0 freezes the movie. One that is negative or not finite is refused, with a warning.
    float PlaybackSpeed() const { return speed_; }
    void SetPlaybackSpeed(float speed);
    float Volume() const { return volume_; }
    /// From 0 to 1.
    void SetVolume(float volume);

    /// Seconds from the beginning.
    double Time() const { return time_; }
    /// Shows the picture of that moment; sound follows if it plays.
    void SetTime(double seconds);
    /// The shown picture's number, from 0.
    int Frame() const { return frame_; }
    void SetFrame(int frame);

    // 0 until the movie has been opened.
    int FrameCount() const { return facts_.frameCount; }
    double FrameRate() const { return facts_.framesPerSecond; }
    double Length() const { return facts_.seconds; }
    int Width() const { return facts_.width; }
    int Height() const { return facts_.height; }
    /// The movie's picture, or none before the first.
    const Ref<Texture>& GetTexture() const { return texture_; }

private:
    void Open();
    void Begin();
    void EndPass();
    void SetStatus(MovieStatus status);
    void Fail(const std::string& reason);
    void ShowPicture(const MovieDecoder::Picture& picture);
    void StartSound();
    void StopSound();
    void ApplySoundSettings() const;
    std::string Name() const;

    std::string url_;
    Ref<MovieClip> clip_;
    std::unique_ptr<MovieDecoder> decoder_;
    MovieDecoder::Facts facts_;
    Ref<Texture> texture_;
    std::shared_ptr<Voice> voice_;

    MovieStatus status_ = MovieStatus::Stopped;
    bool isPlaying_ = false;
    bool isPaused_ = false;
    bool hasPicture_ = false;
    bool hasStarted_ = false;  // this pass has begun to play
    float speed_ = 1;
    float volume_ = 1;
    double time_ = 0;
    double lastPictureSeconds_ = 0;
    int frame_ = 0;
    double lastRealTime_ = 0;
};

}  // namespace tactics
