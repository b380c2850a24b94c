/*
 * Plays a movie's pictures into a texture and its sound through the mixer, both led by one movie
 * time. Open creates the decoder; from then on OnLateStep reads the movie's facts, moves the time
 * on by real time, shows the picture that is due, and then looks for failure, start and end, in
 * that order. Play may come before there is a picture, so the pass starts in Begin, called by
 * whichever of Play and OnLateStep first finds both the wish to play and a picture. A jump in time
 * replaces the voice instead of moving it.
 */
#include "platform/video/movie_player.h"

#include "platform/audio/mixer.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/render/graphics.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

// Before the first picture is shown, one due within this share of a picture's time counts as the
// first, as a movie's first time stamp need not be 0.
constexpr double kFirstPictureSlack = 0.5;

}  // namespace

Ref<Asset> MovieClip::Load(const AssetFile& file) {
    const Ref<MovieClip> clip = New<MovieClip>();
    clip->file = {file.path, std::make_shared<Bytes>(file.bytes)};
    return clip;
}

void MoviePlayer::OnEnable() {
    if (playOnWake) {
        Play();
    }
}

void MoviePlayer::SetUrl(const std::string& path) {
    // Closing comes first, so that listeners to closing still read the old path.
    Close();
    url_ = path;
}

void MoviePlayer::SetClip(const Ref<MovieClip>& clip) {
    Close();
    clip_ = clip;
}

void MoviePlayer::Open() {
    // With a decoder already there nothing happens, so Prepare followed by Play opens the movie
    // once. A clip wins over a path when both are set.
    if (decoder_ || (!clip_ && url_.empty())) {
        return;
    }
    // A simulated clock decodes in step with it, so that what is shown is always the same.
    decoder_ = std::make_unique<MovieDecoder>(clip_ ? clip_->file : MediaFile{url_},
                                              Service<Device>().isClockSimulated);
    lastRealTime_ = Time::PreciseReal();
    SetStatus(MovieStatus::Preparing);
}

void MoviePlayer::Prepare() {
    Open();
}

void MoviePlayer::Play() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    Open();
    if (!decoder_ || status_ == MovieStatus::Error) {
        return;
    }
    if (status_ == MovieStatus::Ended) {
        SetTime(0);
    }
    isPlaying_ = true;
    isPaused_ = false;
    // Measures elapsed time afresh, so that a gap without steps is not added to the movie's time.
    lastRealTime_ = Time::PreciseReal();
    ApplySoundSettings();
    // After Stop or the end of a pass the picture is still known and the pass begins at once.
    // Resuming from a pause finds hasStarted_ set, so started is not raised again.
    if (hasPicture_ && !hasStarted_) {
        Begin();
    }
}

void MoviePlayer::Begin() {
    hasStarted_ = true;
    SetStatus(MovieStatus::Playing);
    StartSound();
    Raise(started);
}

void MoviePlayer::Pause() {
    if (isPlaying_) {
        isPaused_ = true;
        ApplySoundSettings();
    }
}

void MoviePlayer::Stop() {
    isPlaying_ = isPaused_ = hasStarted_ = false;
    StopSound();
    if (decoder_ && status_ != MovieStatus::Error) {
        time_ = 0;
        frame_ = 0;
        decoder_->Seek(0);
        SetStatus(hasPicture_ ? MovieStatus::Stopped : MovieStatus::Preparing);
    }
}

void MoviePlayer::Close() {
    Stop();
    if (decoder_) {
        decoder_.reset();
        // Listeners run with the decoder gone but facts_ not yet cleared.
        Raise(closing);
    }
    facts_ = {};
    hasPicture_ = false;
    SetStatus(MovieStatus::Stopped);
}

void MoviePlayer::SetPlaybackSpeed(float speed) {
    if (!(std::isfinite(speed) && speed >= 0)) {
        LogWarning("the playback speed {} is refused", speed);
        return;
    }
    speed_ = speed;
    ApplySoundSettings();
}

void MoviePlayer::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    ApplySoundSettings();
}

void MoviePlayer::SetTime(double seconds) {
    if (!std::isfinite(seconds)) {
        LogWarning("the movie {} cannot go to {} s", Name(), seconds);
        return;
    }
    time_ = std::max(seconds, 0.0);
    if (decoder_ && status_ != MovieStatus::Error) {
        decoder_->Seek(time_);
        if (status_ == MovieStatus::Ended) {
            SetStatus(MovieStatus::Stopped);
        }
    }
    // A voice gets its start time when it is created, so a new one is made from the time_ set
    // above.
    if (voice_) {
        StopSound();
        StartSound();
    }
}

void MoviePlayer::SetFrame(int frame) {
    if (facts_.framesPerSecond > 0) {
        SetTime(frame / facts_.framesPerSecond);
    }
}

void MoviePlayer::OnLateStep() {
    if (!decoder_ || status_ == MovieStatus::Error) {
        return;
    }
    const double now = Time::PreciseReal();
    const double elapsed = std::max(now - std::exchange(lastRealTime_, now), 0.0);
    if (!hasPicture_ && facts_.width == 0) {
        if (const auto facts = decoder_->GetFacts()) {
            facts_ = *facts;
        }
    }
    if (hasStarted_ && IsPlaying()) {
        time_ += elapsed * speed_;
    }
    const double pictureSeconds = facts_.framesPerSecond > 0 ? 1 / facts_.framesPerSecond : 0;
    // At 25 pictures a second one lasts 0.04 s, so at time 0 a first picture stamped up to 0.02 s
    // is already due.
    const double due = hasPicture_ ? time_ : time_ + kFirstPictureSlack * pictureSeconds;
    if (const MovieDecoder::Picture* picture = decoder_->PictureDueBy(due)) {
        ShowPicture(*picture);
    }
    if (const auto failure = decoder_->Failure()) {
        Fail(*failure);
        return;
    }
    if (!hasPicture_) {
        return;
    }
    if (isPlaying_ && !hasStarted_) {
        Begin();
    }
    // The last picture keeps its full time: at 25 a second, one stamped 9.96 s ends the pass at 10
    // s, within the tolerance.
    if (hasStarted_ && decoder_->IsAtEnd() &&
        time_ + kTimeTolerance >= lastPictureSeconds_ + pictureSeconds) {
        EndPass();
    }
}

void MoviePlayer::EndPass() {
    if (loop) {
        // Raised before the rewind, so listeners still see the end time. hasStarted_ stays set,
        // and the next pass raises no started.
        Raise(loopPointReached);
        SetTime(0);
        return;
    }
    isPlaying_ = isPaused_ = hasStarted_ = false;
    StopSound();
    SetStatus(MovieStatus::Ended);
    Raise(loopPointReached);
}

void MoviePlayer::ShowPicture(const MovieDecoder::Picture& picture) {
    const int width = facts_.width;
    const int height = facts_.height;
    if (!texture_ || texture_->Width() != width || texture_->Height() != height) {
        texture_ = New<Texture>(width, height);
    }
    // The negative stride hands the rows over last first. For 4 by 3 pixels the stride is 16
    // bytes, and the rows are read from offsets 32, 16 and 0.
    const ptrdiff_t stride = static_cast<ptrdiff_t>(width) * 4;
    texture_->WritePixels(0, 0, width, height, picture.pixels.data() + (height - 1) * stride,
                          -stride);
    if (targetTexture) {
        Service<Graphics>().Blit(texture_, targetTexture);
    }
    lastPictureSeconds_ = picture.seconds;
    frame_ = static_cast<int>(std::lround(picture.seconds * facts_.framesPerSecond));
    if (!hasPicture_) {
        hasPicture_ = true;
        if (!isPlaying_) {
            SetStatus(MovieStatus::Stopped);
        }
        Raise(prepareCompleted);
        Raise(firstFrameReady);
    }
}

// The decoder is kept, so Open does nothing and Play gives up; Close, also reached by setting a
// path or clip, is what leaves the error status.
void MoviePlayer::Fail(const std::string& reason) {
    LogError("the movie {} cannot be played: {}", Name(), reason);
    isPlaying_ = isPaused_ = hasStarted_ = false;
    StopSound();
    SetStatus(MovieStatus::Error);
}

void MoviePlayer::SetStatus(MovieStatus status) {
    // The new status is stored before the signal, so listeners read it from Status; setting the
    // same one again raises nothing.
    if (status != std::exchange(status_, status)) {
        Raise(statusChanged, static_cast<int>(status));
    }
}

void MoviePlayer::StartSound() {
    if (!facts_.hasSound || !hasStarted_) {
        return;
    }
    auto sound = std::make_shared<Sound>(clip_ ? clip_->file : MediaFile{url_});
    // The sound keeps to the pictures by the file's own times.
    voice_ = Service<Mixer>().Play(std::move(sound), {.startSeconds = time_ + facts_.firstSeconds});
    ApplySoundSettings();
}

void MoviePlayer::StopSound() {
    if (const auto voice = std::exchange(voice_, nullptr)) {
        voice->Stop();
    }
}

void MoviePlayer::ApplySoundSettings() const {
    if (voice_) {
        voice_->SetVolume(volume_);
        voice_->SetPaused(isPaused_ || speed_ == 0);
        // The stretch is the inverse of the speed: 2 gives 0.5. Speed 0 pauses the voice above,
        // and the 1 here avoids dividing by zero.
        voice_->SetStretch(speed_ > 0 ? 1 / speed_ : 1);
    }
}

std::string MoviePlayer::Name() const {
    return clip_ ? clip_->file.path : url_;
}

}  // namespace tactics
