/*
 * Registers the video and camera panel components, pairing each name with a C++ member.
 * DescribeVideoPanels is the entry point: it calls DescribeMoviePanels for the movie components
 * and then adds the remaining panels itself. The names are string literals, so renaming a C++
 * member does not change the registered name until the string is edited too.
 */
#include "widgets/bindings.h"
#include "widgets/video/video_panels.h"

namespace tactics {
namespace {

void DescribeMoviePanels(Registry& registry) {
    // The two Play overloads share one registered name; the casts pick the overload, since a bare
    // &VideoContral::Play would be ambiguous. CurrentMediaPlayer is the one property here with a
    // setter, which stores the new handle but does not start playback.
    registry.Component<VideoContral>("VideoContral")
        .Field("_mediaPlayer", &VideoContral::_mediaPlayer)
        .Field("_subtitlesUGUI", &VideoContral::_subtitlesUGUI)
        .Field("_displayUGUI", &VideoContral::_displayUGUI)
        .Field("_OnFinish", &VideoContral::_OnFinish)
        .Field("OnStart", &VideoContral::OnStart)
        .Field("OnFinish", &VideoContral::OnFinish)
        .Field("OnFirstFrame", &VideoContral::OnFirstFrame)
        .Field("AutoPlayPath", &VideoContral::AutoPlayPath)
        .Property("CurrentMediaPlayer", &VideoContral::CurrentMediaPlayer,
                  &VideoContral::SetCurrentMediaPlayer)
        .Property("CurrentSubtitlesUGUI", &VideoContral::CurrentSubtitlesUGUI)
        .Property("CurrentDisplayUGUI", &VideoContral::CurrentDisplayUGUI)
        .Method("PlayName", &VideoContral::PlayName)
        .Method("Play",
                static_cast<void (VideoContral::*)(std::function<void()>)>(&VideoContral::Play))
        .Method("Play", static_cast<void (VideoContral::*)()>(&VideoContral::Play))
        .Method("SetFirstFrame", &VideoContral::SetFirstFrame)
        .Method("Stop", &VideoContral::Stop)
        .Method("Close", &VideoContral::Close)
        .StaticMethod("SubtitlePath", &VideoContral::SubtitlePath);
    // The two components below name this class as their base, so LoadLockEnd is described once for
    // both.
    registry.Class<VideoLoadWait, Component>("VideoLoadWait")
        .Property("LoadLockEnd", &VideoLoadWait::LoadLockEnd);
    // IsListening is set by InitVideoPlayer and cleared once the end callback has returned.
    registry.Component<UIVideoRTMGR, VideoLoadWait>("UIVideoRTMGR")
        .Property("CurVideoPlayer", &UIVideoRTMGR::CurVideoPlayer)
        .Property("CurVideoTargetRT", &UIVideoRTMGR::CurVideoTargetRT)
        .Property("CurLuaCall", &UIVideoRTMGR::CurLuaCall)
        .Property("IsListening", &UIVideoRTMGR::IsListening)
        .Method("InitVideoPlayer", &UIVideoRTMGR::InitVideoPlayer)
        .Method("AudioPlayEnd", &UIVideoRTMGR::AudioPlayEnd);
    using Cards = UICardDrawHandle;
    // _IsVFXReady and GetVideoListenerState report the same flag. The three dictionaries share
    // their keys, the _TypeName given to AddVideoPlayerListen, and ClearAllVpDic empties them
    // together.
    registry.Component<Cards, VideoLoadWait>("UICardDrawHandle")
        .StaticField("Instance", &Cards::Instance)
        .Property("_IsListenVideoClip", &Cards::_IsListenVideoClip)
        .Property("_IsVFXReady", &Cards::_IsVFXReady)
        .Property("_CurStopFrame", &Cards::_CurStopFrame)
        .Property("_CurVideoKey", &Cards::_CurVideoKey)
        .Property("CurVFXObj", &Cards::CurVFXObj)
        .Property("_CurListenVideo", &Cards::_CurListenVideo)
        .Property("CurLuaCallBack", &Cards::CurLuaCallBack)
        .Property("CurVpList", &Cards::CurVpList)
        .Property("CurVpOBJDic", &Cards::CurVpOBJDic)
        .Property("CurVpRTDic", &Cards::CurVpRTDic)
        .Property("TempRenderBuffer", &Cards::TempRenderBuffer)
        .Method("AddVideoPlayerListen", &Cards::AddVideoPlayerListen)
        .Method("OnClickPlayCardDrawVideo", &Cards::OnClickPlayCardDrawVideo)
        .Method("OnClickContinueVideo", &Cards::OnClickContinueVideo)
        .Method("GetVideoListenerState", &Cards::GetVideoListenerState)
        .StaticMethod("SetAnimatorOn", &Cards::SetAnimatorOn)
        .Method("ClearAllVpDic", &Cards::ClearAllVpDic)
        .StaticMethod("GetScene_X", &Cards::GetScene_X)
        .StaticMethod("GetScene_Y", &Cards::GetScene_Y)
        .Method("AudioPlayEnd", &Cards::AudioPlayEnd);
}

}  // namespace

void DescribeVideoPanels(Registry& registry) {
    DescribeMoviePanels(registry);
    // GetScene_X and GetScene_Y forward to UICardDrawHandle, so both classes report the same
    // screen size. Instance is empty until OnStart has run.
    registry.Component<UIGearCore>("UIGearCore")
        .StaticField("Instance", &UIGearCore::Instance)
        .Property("QiangHuaRawImg", &UIGearCore::QiangHuaRawImg)
        .StaticMethod("GetScene_X", &UIGearCore::GetScene_X)
        .StaticMethod("GetScene_Y", &UIGearCore::GetScene_Y)
        .StaticMethod("GetRandNum", &UIGearCore::GetRandNum)
        .StaticMethod("GetRandNumFloat", &UIGearCore::GetRandNumFloat)
        .StaticMethod("GetRandCoreData", &UIGearCore::GetRandCoreData)
        .Method("InitRawCamPanel", &UIGearCore::InitRawCamPanel);
    // InfoSlider follows the last ChangeSliderValue call and is null after a call that found no
    // slider.
    registry.Component<UICompletePanelMgr>("UICompletePanelMgr")
        .StaticField("Instance", &UICompletePanelMgr::Instance)
        .Property("InfoSlider", &UICompletePanelMgr::InfoSlider)
        .Method("ChangeSliderValue", &UICompletePanelMgr::ChangeSliderValue);
    // Parent is the one input that the component never fills itself; without it Recompute leaves
    // the image as it is. The other values are read from the owner in OnWake.
    registry.Component<ImgUVFix>("ImgUVFix")
        .Field("Parent", &ImgUVFix::Parent)
        .Property("_Cache", &ImgUVFix::_Cache)
        .Property("Img", &ImgUVFix::Img)
        .Property("Tex", &ImgUVFix::Tex)
        .Property("Width", &ImgUVFix::Width)
        .Property("Height", &ImgUVFix::Height)
        .Property("Rate", &ImgUVFix::Rate)
        .Method("Recompute", &ImgUVFix::Recompute);
    registry.Component<UIRawCam>("UIRawCam").Property("QiangHuaRawImg", &UIRawCam::QiangHuaRawImg);
}

}  // namespace tactics
