#pragma once

#include <string>

#include "platform/core/dictionary.h"
#include "platform/scene/scene_object.h"

namespace tactics {

/// Sits on an animated object, whose keyframe events call its methods by name.
class EventRouter : public Component {
public:
    /// What keyframes show and hide, by the objects' names.
    Array<Handle<SceneObject>> particleArray;
    /// What keyframes switch on and off, by the classes' names.
    Array<Handle<Component>> scriptArray;
    Dictionary<std::string, Handle<SceneObject>> ht;
    Dictionary<std::string, Handle<Component>> ht2;

    void OnStart() override;
    void OnDisable() override;

    void AnimationKeyframeToLuaEvent(std::string_view pString);
    void AvgAniEnd();
    void HideWuding();
    void CameraMoveEnd();

    // Each takes names joined with "|", and ignores those that it does not know.
    void AnimationKeyframeShowParticle(std::string_view pParticlname) { Show(pParticlname, true); }
    void AnimationKeyframeOffParticle(std::string_view pParticlname) { Show(pParticlname, false); }
    void AnomationKeyframeOnScript(std::string_view pScriptName) { Switch(pScriptName, true); }
    void AnomationKeyframeOffScript(std::string_view pScriptName) { Switch(pScriptName, false); }

private:
    void Show(std::string_view names, bool shown);
    void Switch(std::string_view names, bool enabled);
};

}  // namespace tactics
