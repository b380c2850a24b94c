/*
 * Plays movies into UI images and sets up the camera, slider and crop panels beside them.
 * VideoContral drives a media player through one event listener that forwards start, first picture
 * and end to callbacks. UIVideoRTMGR and UICardDrawHandle prepare a movie player at speed 0 and
 * hand it to the shared WaitAndPlay, whose two routines communicate through LoadLockEnd. Card-draw
 * movies are registered by key with AddVideoPlayerListen before OnClickPlayCardDrawVideo can play
 * them; OnStep then freezes the movie at the stop frame until OnClickContinueVideo resumes it.
 */
#include "widgets/video/video_panels.h"

#include <algorithm>
#include <cmath>

#include "frame/timers/timer_manager.h"
#include "platform/animation/animator.h"
#include "platform/assets/package.h"
#include "platform/assets/template.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"

namespace tactics {
namespace {

constexpr const char* kVideoFolder = "Video/";
constexpr int kPanelWidth = 1920;
constexpr int kPanelHeight = 1080;

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// matched again. `from` must not be empty: it would match at every position and the loop would not
// end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

// Movies with subtitles.

void VideoContral::SetCurrentMediaPlayer(Handle<MediaPlayer> player) {
    // Only the handle changes here; the event listener stays on the former player until the next
    // Listen moves it.
    if (player != _mediaPlayer) {
        _mediaPlayer = std::move(player);
    }
}

// "intro.mp4" with an empty pSrtName gives "Video/intro.srt", with "en.srt" gives "Video/en.srt",
// and with "Off" gives an empty string, which makes PlayName disable subtitles.
std::string VideoContral::SubtitlePath(const std::string& pName, const std::string& pSrtName) {
    if (pSrtName.empty()) {
        return kVideoFolder + ReplaceAll(pName, ".mp4", ".srt");
    }
    return pSrtName == "Off" ? "" : kVideoFolder + pSrtName;
}

void VideoContral::PlayName(const std::string& pName, const std::string& pSrtName,
                            std::function<void()> pOnStart, std::function<void()> pOnFinish) {
    if (!_mediaPlayer) {
        throw Error("{}: the movie control has no media player", Owner().Name());
    }
    const std::string subtitles = SubtitlePath(pName, pSrtName);
    _mediaPlayer->OpenVideoFromFile(_mediaPlayer->fileLocation, kVideoFolder + pName, true);
    if (subtitles.empty()) {
        _mediaPlayer->DisableSubtitles();
    } else {
        // A missing file is logged by the player and means no subtitles.
        _mediaPlayer->EnableSubtitles(_mediaPlayer->fileLocation, subtitles);
    }
    // The callbacks are in place before Listen, which starts the player and may thereby raise the
    // first events. _OnFinish is left alone, so one set by Play still runs at the end as well.
    OnStart = std::move(pOnStart);
    OnFinish = std::move(pOnFinish);
    Listen();
}

void VideoContral::Play(std::function<void()> pOnFinish) {
    Listen();
    _OnFinish = std::move(pOnFinish);
}

void VideoContral::Play() {
    Listen();
}

void VideoContral::Listen() {
    if (!_mediaPlayer) {
        throw Error("{}: the movie control has no media player", Owner().Name());
    }
    // Attached once, so that each end calls back once.
    if (listened_) {
        // Removed from the player that was listened to, which may no longer be the current
        // _mediaPlayer.
        listened_->Events->RemoveListener(listener_);
    }
    listened_ = _mediaPlayer;
    listener_ = _mediaPlayer->Events->AddListener(WhileAlive(this, &VideoContral::OnMediaEvent));
    if (_subtitlesUGUI) {
        _subtitlesUGUI->player = _mediaPlayer;
    }
    if (_displayUGUI) {
        _displayUGUI->player = _mediaPlayer;
    }
    _mediaPlayer->Play();
}

void VideoContral::SetFirstFrame(std::function<void()> pOnFirstFrame) {
    // Uses the OnStart slot, not OnFirstFrame: it replaces the start callback of an earlier
    // PlayName, and a later PlayName replaces it in turn.
    OnStart = [self = Handle<VideoContral>(this), call = std::move(pOnFirstFrame)] {
        if (self && call) {
            CMgrTimer::Instance().AddNextFrame(call, Handle<SceneObject>(&self->Owner()));
        }
    };
}

void VideoContral::OnMediaEvent(int event) {
    switch (static_cast<MediaPlayerEvent>(event)) {
        case MediaPlayerEvent::Started:
            if (OnStart) {
                OnStart();
            }
            break;
        case MediaPlayerEvent::FirstFrameReady:
            if (OnFirstFrame) {
                OnFirstFrame();
            }
            break;
        case MediaPlayerEvent::FinishedPlaying:
            // Both end callbacks run before the player is stopped, _OnFinish first. The player is
            // tested only afterwards, since a callback may have changed or destroyed it.
            if (_OnFinish) {
                _OnFinish();
            }
            if (OnFinish) {
                OnFinish();
            }
            if (_mediaPlayer) {
                _mediaPlayer->Stop();
                _mediaPlayer->DisableSubtitles();
            }
            break;
        case MediaPlayerEvent::Closing:
            if (_mediaPlayer) {
                _mediaPlayer->DisableSubtitles();
            }
            break;
        default:
            break;
    }
}

void VideoContral::Stop() {
    if (_mediaPlayer) {
        _mediaPlayer->Stop();
    }
}

void VideoContral::Close() {
    if (_mediaPlayer) {
        _mediaPlayer->CloseVideo();
    }
}

void VideoContral::OnDisable() {
    if (_mediaPlayer) {
        // The path is read while the movie is still open, before CloseVideo.
        AutoPlayPath = _mediaPlayer->VideoPath();
        _mediaPlayer->CloseVideo();
    }
}

// The shared load wait.

void VideoLoadWait::WaitAndPlay(const Handle<MoviePlayer>& player) {
    // Readiness polls the player and StartWhenLoaded watches LoadLockEnd. As the flag stays set, a
    // second wait on the same component no longer checks for readiness and just runs down the 1 s.
    StartRoutine(Readiness(player));
    StartRoutine(StartWhenLoaded(player));
}

Routine VideoLoadWait::Readiness(Handle<MoviePlayer> player) {
    // A wait that gave up, or an earlier start, ends the polling too.
    while (!LoadLockEnd && !(player && player->IsPrepared())) {
        co_await Seconds(0.1f);
    }
    LoadLockEnd = true;
}

Routine VideoLoadWait::StartWhenLoaded(Handle<MoviePlayer> player) {
    // In 32-bit steps, as the waits were always counted.
    float budget = 1.0f;
    // The budget falls by 0.1 each 0.1 s. A player prepared after 0.4 s leaves about 0.6, which
    // the second loop waits out; one prepared after 1.5 s finds the budget negative and starts at
    // once. Below -1, after about 2 s, the wait gives up and the player is started all the same.
    while (!LoadLockEnd) {
        budget -= 0.1f;
        if (budget < -1) {
            LoadLockEnd = true;
        }
        co_await Seconds(0.1f);
    }
    while (budget > 0) {
        budget -= 0.1f;
        co_await Seconds(0.1f);
    }
    if (player) {
        // The callers set the speed to 0 for preparing, so without this line the movie would stand
        // still.
        player->SetPlaybackSpeed(1);
        player->Play();
    }
}

// A clip into a render texture.

void UIVideoRTMGR::OnStart() {
    // Keeps a player that was assigned beforehand. InitVideoPlayer calls this too, as it may run
    // before the component has started.
    if (!CurVideoPlayer) {
        CurVideoPlayer = Owner().GetComponent<MoviePlayer>();
    }
}

void UIVideoRTMGR::OnEnable() {
    // The texture exists only between OnEnable and OnDisable, so InitVideoPlayer needs an enabled
    // component to have a target.
    CurVideoTargetRT = RenderTexture::Temporary(kPanelWidth, kPanelHeight);
}

void UIVideoRTMGR::OnDisable() {
    // Detaches the player only if it still draws into this component's texture; a target set by
    // someone else is kept.
    if (CurVideoPlayer && CurVideoPlayer->targetTexture == CurVideoTargetRT) {
        CurVideoPlayer->targetTexture = nullptr;
    }
    CurVideoTargetRT = nullptr;
}

void UIVideoRTMGR::InitVideoPlayer(const std::string& _path, Handle<RawImage> _targetRawImg,
                                   std::function<void()> _luacall) {
    OnStart();
    if (!CurVideoPlayer) {
        return;
    }
    if (const Ref<MovieClip> clip = LoadResource<MovieClip>(_path)) {
        CurVideoPlayer->SetClip(clip);
    } else {
        LogWarning("{}: there is no movie clip {}; the last one stays", Owner().Name(), _path);
    }
    CurVideoPlayer->playOnWake = false;
    CurVideoPlayer->loop = false;
    CurVideoPlayer->targetTexture = CurVideoTargetRT;
    CurVideoPlayer->loopPointReached->AddListener(
        [self = Handle<UIVideoRTMGR>(this), player = CurVideoPlayer] {
            if (self) {
                self->AudioPlayEnd(player);
            }
        });
    CurVideoPlayer->SetPlaybackSpeed(0);
    CurVideoPlayer->Prepare();
    CurLuaCall = std::move(_luacall);
    IsListening = true;
    if (_targetRawImg) {
        _targetRawImg->texture = CurVideoTargetRT;
        _targetRawImg->Owner().SetActive(true);
    }
    WaitAndPlay(CurVideoPlayer);
}

void UIVideoRTMGR::AudioPlayEnd(Handle<MoviePlayer> /*videoPlay*/) {
    if (CurLuaCall) {
        CurLuaCall();
    }
    // Cleared last, so the callback still sees IsListening as true.
    IsListening = false;
}

// The card-draw movies.

int UICardDrawHandle::GetScene_X() {
    return Service<Screen>().Width();
}

int UICardDrawHandle::GetScene_Y() {
    return Service<Screen>().Height();
}

void UICardDrawHandle::AddVideoPlayerListen(const std::string& _TypeName, const std::string& _Path,
                                            int _StopFrame, std::function<void()> _LuaCall) {
    Handle<SceneObject> root = CurVpOBJDic.ValueOr(_TypeName, nullptr);
    if (!root) {
        const Ref<Template> movie = LoadResource<Template>(_Path);
        if (!movie) {
            throw Error("there is no card-draw movie {}", _Path);
        }
        root = Instantiate(*RootOf(movie));
        // Stored before the parts are checked, so a copy that fails the check is still destroyed
        // by ClearAllVpDic. A known key reuses its copy and does not load _Path again.
        CurVpOBJDic.Set(_TypeName, root);
    }
    const Handle<SceneObject> canvas = root->Find("Canvas");
    const Handle<MoviePlayer> player = canvas ? canvas->GetComponent<MoviePlayer>() : nullptr;
    const Handle<SceneObject> rawObject = root->Find("Canvas/RawImage");
    const Handle<RawImage> raw = rawObject ? rawObject->GetComponent<RawImage>() : nullptr;
    const Handle<SceneObject> cameraObject = root->Find("Fin Camera");
    const Handle<Camera> camera = cameraObject ? cameraObject->GetComponent<Camera>() : nullptr;
    if (!player || !raw || !camera) {
        throw Error("the card-draw movie {} lacks its player, image or camera", _Path);
    }
    // Kept until ClearAllVpDic, also the pictures of a key registered before.
    const Ref<RenderTexture> picture = RenderTexture::Temporary(GetScene_X(), GetScene_Y());
    TempRenderBuffer.Add(picture);
    player->loopPointReached->AddListener([self = Handle<UICardDrawHandle>(this), player] {
        if (self) {
            self->AudioPlayEnd(player);
        }
    });
    player->playOnWake = false;
    player->loop = false;
    player->targetTexture = picture;
    raw->texture = picture;
    // Two textures serve each movie: the player draws into `picture`, shown by the copy's own
    // RawImage, while the camera renders into `seen`, which OnClickPlayCardDrawVideo puts on the
    // caller's image.
    const Ref<RenderTexture> seen = RenderTexture::Temporary(GetScene_X(), GetScene_Y());
    // The texture that this replaces goes with its last reference.
    camera->targetTexture = seen;
    CurVpRTDic.Set(_TypeName, seen);
    CurVpList.Set(_TypeName, player);
    // These three are single slots shared by all keys: the latest registration decides the
    // callback and the stop frame.
    _CurListenVideo = player;
    CurLuaCallBack = std::move(_LuaCall);
    _CurStopFrame = _StopFrame;
}

void UICardDrawHandle::OnClickPlayCardDrawVideo(const std::string& _VideoName,
                                                Handle<SceneObject> _RawImg) {
    const Ref<RenderTexture> seen = CurVpRTDic.ValueOr(_VideoName, nullptr);
    const Handle<RawImage> raw = _RawImg ? _RawImg->GetComponent<RawImage>() : nullptr;
    if (seen && raw) {
        raw->texture = seen;
    }
    const Handle<MoviePlayer> player = CurVpList.ValueOr(_VideoName, nullptr);
    if (player) {
        // The played key's own root is left as it is: one that an earlier play hid stays hidden.
        for (const auto& [key, other] : CurVpList.View()) {
            // The player sits on "Canvas" directly below the root, so hiding its parent hides the
            // whole copy.
            if (key != _VideoName && other && other->Owner().Parent()) {
                other->Owner().Parent()->SetActive(false);
            }
        }
        player->SetPlaybackSpeed(0);
        player->Prepare();
        CurVFXObj = player->Owner().Find("ChouKaVFXObj");
    }
    // The state is set even for an unknown key, before the throw below; OnStep then finds no
    // player for that key and does nothing.
    _IsListenVideoClip = true;
    _IsVFXReady = false;
    _CurVideoKey = _VideoName;
    if (_RawImg) {
        _RawImg->SetActive(true);
    }
    if (!player) {
        throw Error("there is no card-draw movie of the key {}", _VideoName);
    }
    WaitAndPlay(player);
}

void UICardDrawHandle::OnStep() {
    if (!_IsListenVideoClip) {
        return;
    }
    const Handle<MoviePlayer> player = CurVpList.ValueOr(_CurVideoKey, nullptr);
    // Tested with >= because a step can skip frames: with a stop frame of 120, a step that finds
    // frame 121 still freezes. Clearing _IsListenVideoClip makes this happen once per play, so the
    // movie is not frozen again after OnClickContinueVideo.
    if (player && player->Clip() && player->Frame() >= _CurStopFrame) {
        player->SetPlaybackSpeed(0);
        if (CurVFXObj) {
            CurVFXObj->SetActive(true);
        }
        _IsListenVideoClip = false;
        _IsVFXReady = true;
    }
}

void UICardDrawHandle::OnClickContinueVideo() {
    const Handle<MoviePlayer> player = CurVpList.ValueOr(_CurVideoKey, nullptr);
    if (!player || !player->Clip()) {
        return;
    }
    player->SetPlaybackSpeed(1);
    if (CurVFXObj) {
        if (const Handle<Animator> animator = CurVFXObj->GetComponent<Animator>()) {
            animator->SetBool("END", true);
        }
    }
}

void UICardDrawHandle::SetAnimatorOn(Handle<SceneObject> Obj) {
    const Handle<Animator> animator = Obj ? Obj->GetComponent<Animator>() : nullptr;
    if (animator) {
        animator->Play("chouka_show_name", 0, 0);
        // Evaluates the animator with no time passing, so the state's first pose applies at once.
        animator->Update(0);
    }
}

void UICardDrawHandle::ClearAllVpDic() {
    // The roots are destroyed while the dictionary still holds their handles; clearing the other
    // containers drops their texture references. Keys must be registered again before they can
    // play.
    for (const auto& [key, root] : CurVpOBJDic.View()) {
        if (root) {
            root->Destroy();
        }
    }
    CurVpOBJDic.Clear();
    CurVpRTDic.Clear();
    TempRenderBuffer.Clear();
    CurVpList.Clear();
}

void UICardDrawHandle::AudioPlayEnd(Handle<MoviePlayer> /*videoPlay*/) {
    if (CurLuaCallBack) {
        CurLuaCallBack();
    }
}

// Screen facts, random numbers and camera pictures.

int UIGearCore::GetRandNum(int Min, int Max) {
    return GlobalRandom().Between(Min, Max);
}

float UIGearCore::GetRandNumFloat(float Min, float Max) {
    // An empty or reversed range yields Min: (5, 3) gives 5.
    return Min < Max ? GlobalRandom().Range(Min, Max) : Min;
}

int UIGearCore::GetRandCoreData(const std::string& /*Min*/, const std::string& /*Max*/) {
    return 0;
}

void UIGearCore::InitRawCamPanel(Handle<SceneObject> camera, Handle<SceneObject> imageTemplate,
                                 Handle<SceneObject> parent) {
    if (!camera || !imageTemplate) {
        throw Error("a camera panel needs a camera and an image template");
    }
    QiangHuaRawImg = RenderTexture::Temporary(GetScene_X(), GetScene_Y());
    if (const Handle<Camera> lens = camera->GetComponent<Camera>()) {
        lens->targetTexture = QiangHuaRawImg;
    }
    const Handle<SceneObject> copy = Instantiate(*imageTemplate);
    copy->SetActive(true);
    const Handle<RawImage> raw = copy->GetComponent<RawImage>();
    if (raw) {
        raw->texture = QiangHuaRawImg;
    }
    copy->SetParent(parent, true);
    // Set after SetParent, which keeps the world placement and may thus change the local scale.
    // SetNativeSize likewise follows the texture assignment, because it takes its size from the
    // texture.
    copy->SetLocalScale(Vector3(1));
    if (raw) {
        raw->SetNativeSize();
    }
    copy->SetLocalPosition(Vector3(0));
}

void UICompletePanelMgr::ChangeSliderValue(Handle<SceneObject> obj, float _value, float _maxValue) {
    InfoSlider = obj ? obj->GetComponent<Slider>() : nullptr;
    if (!InfoSlider) {
        throw Error("there is no slider to set");
    }
    // The maximum goes first because a slider limits its value to its range: with an old maximum
    // of 1, a value of 30 out of 100 would end up as 1.
    InfoSlider->maxValue = _maxValue;
    InfoSlider->SetValue(_value);
}

// The centred crop.

void ImgUVFix::OnWake() {
    _Cache = Owner().GetComponent<RectTransform>();
    Img = Owner().GetComponent<RawImage>();
    // Texture and size are read once, on waking; a texture assigned later does not change the
    // crop. Without one the sizes stay 0 and Recompute returns early.
    Tex = Img ? Img->texture : nullptr;
    Width = Tex ? static_cast<float>(Tex->Width()) : 0;
    Height = Tex ? static_cast<float>(Tex->Height()) : 0;
    Rate = Height > 0 ? Width / Height : 0;
}

void ImgUVFix::OnEnable() {
    // The second pass, 0.02 s after the immediate one, picks up a rectangle whose size changes
    // just after enabling.
    CMgrTimer::Instance().AddDelay(std::to_string(InstanceId()), 0.02f,
                                   WhileAlive(this, &ImgUVFix::Recompute),
                                   Handle<SceneObject>(&Owner()));
    Recompute();
}

void ImgUVFix::Recompute() {
    if (!Parent || !_Cache || !Img || Width <= 0 || Height <= 0) {
        return;
    }
    const Vector2 size = Parent->BoundsIn(Owner()).Size();
    // The share of the texture that fits the area, capped at 1 so that the crop never exceeds the
    // texture. A 1000 x 500 texture in a 400 x 500 area gives u = 0.4 and v = 1, hence the
    // rectangle (0.3, 0, 0.4, 1), centred horizontally.
    const float u = std::min(1.0f, size.x / Width);
    const float v = std::min(1.0f, size.y / Height);
    Img->uvRect = {0.5f - u / 2, 0.5f - v / 2, u, v};
}

}  // namespace tactics
