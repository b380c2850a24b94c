#pragma once

#include <functional>
#include <string>

#include "platform/core/dictionary.h"
#include "platform/core/list.h"
#include "platform/scene/routine.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/graphics/image.h"
#include "platform/video/media_player.h"
#include "platform/video/movie_player.h"

namespace tactics {

class Camera;

/// Plays the movies below "Video/" with their subtitles and tells the scripts when they start,
/// show their first picture and end.
class VideoContral : public Component {
public:
    Handle<MediaPlayer> _mediaPlayer;
    Handle<SubtitlesUGUI> _subtitlesUGUI;
    Handle<DisplayUGUI> _displayUGUI;
    std::function<void()> _OnFinish;
    std::function<void()> OnStart;
    std::function<void()> OnFinish;
    std::function<void()> OnFirstFrame;
    /// The movie that was open when the component was last disabled.
    std::string AutoPlayPath;

    void OnDisable() override;

    const Handle<MediaPlayer>& CurrentMediaPlayer() const { return _mediaPlayer; }
    void SetCurrentMediaPlayer(Handle<MediaPlayer> player);
    const Handle<SubtitlesUGUI>& CurrentSubtitlesUGUI() const { return _subtitlesUGUI; }
    const Handle<DisplayUGUI>& CurrentDisplayUGUI() const { return _displayUGUI; }

    /// `pSrtName` empty takes the movie's name with ".srt" for ".mp4"; "Off" means none.
    void PlayName(const std::string& pName, const std::string& pSrtName,
                  std::function<void()> pOnStart, std::function<void()> pOnFinish);
    void Play(std::function<void()> pOnFinish);
    void Play();
    /// Once the movie has started, `pOnFirstFrame` runs on the next frame.
    void SetFirstFrame(std::function<void()> pOnFirstFrame);
    void Stop();
    void Close();

    /// The subtitle file that PlayName picks; empty for none.
    static std::string SubtitlePath(const std::string& pName, const std::string& pSrtName);

private:
    void OnMediaEvent(int event);
    void Listen();

    Handle<MediaPlayer> listened_;
    int listener_ = 0;
};

/// A panel that waits for its movie player before it plays it: at least 1 s, and about 2 s when
/// the player never reports that it is prepared.
class VideoLoadWait : public Component {
public:
    /// Set once the player is prepared or the wait gave up; never cleared.
    bool LoadLockEnd = false;

protected:
    /// Starts the two routines of the wait.
    void WaitAndPlay(const Handle<MoviePlayer>& player);

private:
    Routine Readiness(Handle<MoviePlayer> player);
    Routine StartWhenLoaded(Handle<MoviePlayer> player);
};

/// Plays a movie clip of the resources into a 1920 x 1080 render texture shown in an image.
class UIVideoRTMGR : public VideoLoadWait {
public:
    Handle<MoviePlayer> CurVideoPlayer;
    Ref<RenderTexture> CurVideoTargetRT;
    std::function<void()> CurLuaCall;
    bool IsListening = false;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitVideoPlayer(const std::string& _path, Handle<RawImage> _targetRawImg,
                         std::function<void()> _luacall);
    /// Each set-up adds one more call of it to the player's end.
    void AudioPlayEnd(Handle<MoviePlayer> videoPlay);
};

/// Runs the card-draw movies: one copy of a movie template a key, frozen at a frame to show an
/// effect, and continued on demand.
class UICardDrawHandle : public VideoLoadWait {
public:
    static inline Handle<UICardDrawHandle> Instance;

    bool _IsListenVideoClip = false;
    bool _IsVFXReady = false;
    int _CurStopFrame = 0;
    std::string _CurVideoKey;
    Handle<SceneObject> CurVFXObj;
    Handle<MoviePlayer> _CurListenVideo;
    std::function<void()> CurLuaCallBack;
    Dictionary<std::string, Handle<MoviePlayer>> CurVpList;
    Dictionary<std::string, Handle<SceneObject>> CurVpOBJDic;
    Dictionary<std::string, Ref<RenderTexture>> CurVpRTDic;
    List<Ref<RenderTexture>> TempRenderBuffer;

    void OnStart() override { Instance = this; }
    void OnStep() override;
    void OnDestroy() override { ClearAllVpDic(); }

    void AddVideoPlayerListen(const std::string& _TypeName, const std::string& _Path,
                              int _StopFrame, std::function<void()> _LuaCall);
    void OnClickPlayCardDrawVideo(const std::string& _VideoName, Handle<SceneObject> _RawImg);
    void OnClickContinueVideo();
    bool GetVideoListenerState() const { return _IsVFXReady; }
    static void SetAnimatorOn(Handle<SceneObject> Obj);
    void ClearAllVpDic();
    static int GetScene_X();
    static int GetScene_Y();
    /// Each registration of a key adds one more call of it to the player's end.
    void AudioPlayEnd(Handle<MoviePlayer> videoPlay);
};

/// Screen facts and random numbers for the scripts, and a camera's picture in an image.
class UIGearCore : public Component {
public:
    static inline Handle<UIGearCore> Instance;
    Ref<RenderTexture> QiangHuaRawImg;

    void OnStart() override { Instance = this; }

    static int GetScene_X() { return UICardDrawHandle::GetScene_X(); }
    static int GetScene_Y() { return UICardDrawHandle::GetScene_Y(); }
    static int GetRandNum(int Min, int Max);
    static float GetRandNumFloat(float Min, float Max);
    static int GetRandCoreData(const std::string& Min, const std::string& Max);
    void InitRawCamPanel(Handle<SceneObject> camera, Handle<SceneObject> imageTemplate,
                         Handle<SceneObject> parent);
};

/// Sets a progress slider.
class UICompletePanelMgr : public Component {
public:
    static inline Handle<UICompletePanelMgr> Instance;
    Handle<Slider> InfoSlider;

    void OnStart() override { Instance = this; }
    void ChangeSliderValue(Handle<SceneObject> obj, float _value, float _maxValue);
};

/// Crops its raw image's texture to the area that `Parent` shows, around the centre.
class ImgUVFix : public Component {
public:
    Handle<RectTransform> Parent;
    Handle<RectTransform> _Cache;
    Handle<RawImage> Img;
    Ref<Texture> Tex;
    float Width = 0;
    float Height = 0;
    float Rate = 0;

    void OnWake() override;
    void OnEnable() override;
    void OnStart() override { Recompute(); }

    void Recompute();
};

/// Holds a camera's picture for an image.
class UIRawCam : public Component {
public:
    Ref<RenderTexture> QiangHuaRawImg;
};

}  // namespace tactics
