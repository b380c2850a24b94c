/*
 * Puts a path-based player with subtitles on top of the MoviePlayer of the same object. Control
 * finds or adds that MoviePlayer and turns its signals into MediaPlayerEvent numbers; opening,
 * playing and stopping all go through it. Each late step compares the subtitle cue for the movie's
 * time with the one last shown, and the two display components poll the player for its text and
 * picture.
 */
#include "platform/video/media_player.h"

#include "platform/assets/package.h"
#include "platform/core/file.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/scene/world.h"
#include "platform/ui/text/text.h"

namespace tactics {

void MediaPlayer::OnWake() {
    Control();
}

Handle<MoviePlayer> MediaPlayer::Control() {
    if (movie_) {
        return movie_;
    }
    movie_ = Owner().GetComponent<MoviePlayer>();
    if (!movie_) {
        movie_ = Owner().AddComponent<MoviePlayer>();
    }
    // The listeners belong to the MoviePlayer and can outlive this component, so they hold a
    // handle and test it rather than capture `this`. They are added once per MoviePlayer, because
    // the early return above skips this part while `movie_` is valid.
    const auto self = [this] { return Handle<MediaPlayer>(this); };
    movie_->prepareCompleted->AddListener([player = self()] {
        if (player) {
            player->Report(MediaPlayerEvent::MetaDataReady);
            player->Report(MediaPlayerEvent::ReadyToPlay);
        }
    });
    movie_->started->AddListener([player = self()] {
        if (player) {
            player->Report(MediaPlayerEvent::Started);
        }
    });
    movie_->firstFrameReady->AddListener([player = self()] {
        if (player) {
            player->Report(MediaPlayerEvent::FirstFrameReady);
        }
    });
    // `loop` is read when the signal comes, so a looping movie reports no FinishedPlaying at each
    // turn. The MoviePlayer has its own copy, set only on opening and in Play.
    movie_->loopPointReached->AddListener([player = self()] {
        if (player && !player->loop) {
            player->Report(MediaPlayerEvent::FinishedPlaying);
        }
    });
    movie_->statusChanged->AddListener([player = self()](int status) {
        if (player && status == static_cast<int>(MovieStatus::Error)) {
            player->Report(MediaPlayerEvent::Error);
        }
    });
    return movie_;
}

std::optional<Bytes> MediaPlayer::Read(MediaLocation location, const std::string& path) {
    switch (location) {
        case MediaLocation::RelativeToPackage:
            return Service<Package>().ReadBytes(path);
        case MediaLocation::RelativeToDataFolder:
            return TryReadFile(Service<Device>().persistentDataPath + "/" + path);
        case MediaLocation::AbsolutePath:
            return TryReadFile(path);
    }
    return std::nullopt;
}

bool MediaPlayer::OpenVideoFromFile(MediaLocation location, const std::string& path,
                                    bool autoPlay) {
    // The old movie is closed before the new path is stored, so listeners to Closing still see the
    // old VideoPath. The new path and location stay set even if reading fails.
    CloseVideo();
    fileLocation = location;
    videoPath_ = path;
    const Handle<MoviePlayer> movie = Control();
    std::optional<Bytes> bytes = Read(location, path);
    if (!bytes) {
        LogWarning("{}: there is no movie {}", Owner().Name(), path);
        Report(MediaPlayerEvent::Error);
        return false;
    }
    const Ref<MovieClip> clip = New<MovieClip>();
    clip->name = path;
    clip->file = {path, std::make_shared<Bytes>(std::move(*bytes))};
    movie->loop = loop;
    movie->SetClip(clip);
    movie->Prepare();
    if (autoPlay) {
        movie->Play();
    }
    return true;
}

void MediaPlayer::Play() {
    Control()->loop = loop;
    Control()->Play();
}

void MediaPlayer::Pause() {
    Control()->Pause();
}

void MediaPlayer::Stop() {
    Control()->Stop();
}

void MediaPlayer::CloseVideo() {
    // Without a clip or URL there is nothing to close, so a repeated call reports nothing. Closing
    // is raised first, while the movie is still there for its listeners.
    if (movie_ && (movie_->Clip() || !movie_->Url().empty())) {
        Report(MediaPlayerEvent::Closing);
        movie_->Close();
        movie_->SetClip(nullptr);
    }
}

bool MediaPlayer::EnableSubtitles(MediaLocation location, const std::string& path) {
    // Dropping the old subtitles first clears `shownCue_`, and leaves subtitles off when the new
    // file cannot be read.
    DisableSubtitles();
    const std::optional<Bytes> bytes = Read(location, path);
    if (!bytes) {
        LogWarning("{}: there are no subtitles {}", Owner().Name(), path);
        return false;
    }
    subtitles_ = Subtitles::Parse(std::string_view(bytes->data(), bytes->size()), path);
    return true;
}

void MediaPlayer::DisableSubtitles() {
    subtitles_ = nullptr;
    if (shownCue_) {
        shownCue_ = nullptr;
        Report(MediaPlayerEvent::SubtitleChange);
    }
}

std::string MediaPlayer::SubtitleText() const {
    return shownCue_ ? shownCue_->text : "";
}

Ref<Texture> MediaPlayer::GetTexture() {
    return Control()->GetTexture();
}

void MediaPlayer::OnLateStep() {
    const SubtitleCue* cue = subtitles_ && movie_ ? subtitles_->At(movie_->Time()) : nullptr;
    // Cues are compared by address, so SubtitleChange comes once when a cue appears, changes or
    // ends, not on every step.
    if (cue != shownCue_) {
        shownCue_ = cue;
        Report(MediaPlayerEvent::SubtitleChange);
    }
}

void SubtitlesUGUI::OnLateStep() {
    if (!text) {
        text = Owner().GetComponent<Text>();
    }
    if (text && player) {
        const std::string shown = player->SubtitleText();
        if (text->text != shown) {
            text->text = shown;
        }
    }
}

void DisplayUGUI::OnLateStep() {
    if (player) {
        const Ref<Texture> picture = player->GetTexture();
        // Vertices are marked dirty only when the texture object itself is another one.
        if (picture != texture) {
            texture = picture;
            SetVerticesDirty();
        }
    }
}

}  // namespace tactics
