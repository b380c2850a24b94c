#pragma once

#include <functional>

#include "frame/manager.h"
#include "platform/animation/skeleton_components.h"

namespace tactics {

/// Plays one-shot animations on skeletal figures and brings them back to "idle", changes their
/// skins, and tells the scripts in which of four height bands a scrolled panel stands. A figure
/// whose object's name holds "3D" is in the world; any other is a UI figure, or else a portrait.
class CMgrSpine : public MgrBase<CMgrSpine> {
public:
    /// The completion step of the animation started last, while it waits.
    std::function<void(Ref<TrackEntry>)> CallBackSetAni;
    Handle<SceneObject> CurListenerRoot;
    std::function<void(int)> CurListenerLuaCall;
    /// The band reported last: 1 to 4, or 0 before any.
    int LatestListenerIndex = 0;

    std::string GetName() const override { return "CMgrSpine"; }

    /// Nothing for "idle" or no object.
    void SetSpineAnimation(Handle<SceneObject> figure, const std::string& _AniName, bool _Isloop);
    void Play3DAnimation(Handle<SceneObject> figure, const std::string& _AniName, bool _Isloop);
    void Play2DAnimation(Handle<SceneObject> figure, const std::string& _AniName, bool _Isloop);
    /// Nothing for an empty skin or no object; a skin that the data lacks changes nothing.
    void ChangeSkin(Handle<SceneObject> figure, const std::optional<std::string>& _Skin);
    /// Replaces the watched root and its callback when both are given.
    void AddScrollListener(Handle<SceneObject> _ScrollRoot, std::function<void(int)> _LuaCall);

    void OnStep() override;

private:
    void PlayOnce(SkeletonFigure& figure, const std::string& name, bool loop,
                  Handle<Component> holder);
    static void SetSkin(SkeletonFigure& figure, const std::string& skin);

    int callBackSetAniId_ = 0;  // the listener that CallBackSetAni is
};

}  // namespace tactics
