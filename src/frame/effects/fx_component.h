#pragma once

#include <string>

#include "platform/core/list.h"
#include "platform/render/lines.h"
#include "platform/render/particles.h"
#include "platform/scene/component.h"
#include "platform/ui/text/text.h"

namespace tactics {

class CMgrFx;

/// One pooled effect: its name, lifetime and speed, how it attaches to a form, and where it goes
/// when it is retired. Times are seconds of game time.
class FxComponent : public Component {
public:
    enum class EFxMode { None = -1, UI = 0, AttachChildName = 1 };

    /// SetFxSpeed of the manager picks effects by the start of this.
    std::string Group;
    /// The full template path, set by Init.
    std::string FxName;
    /// 0 or less: endless.
    float Life = -1;
    bool HoldRotation = false;  // carried, not read
    bool FollowOnce = false;    // carried, not read
    /// Retired to the "FX" pool when set, else to the destroy queue.
    bool NeedCache = true;
    /// Gets the text of a UI effect shown with one.
    Handle<Text> DynamicText;
    /// Only UI has a meaning: Init attaches the effect to the form UID at UIAttachPath.
    EFxMode Mode = EFxMode::UI;
    Handle<SceneObject> FXTarget;
    std::string UID;
    std::string UIAttachPath;
    /// Lived time, each fixed step weighted by _Speed.
    float _Dis = 0;
    float _Speed = 1;
    bool isFinish = false;
    bool _FlagOnce = false;                       // cleared by Init, not read
    Array<Handle<ParticleSystem>> particleDelay;  // carried, not read

    void OnFixedStep() override;
    void OnDestroy() override;

    /// Starts the effect's life afresh under that name and lists it with the manager, once.
    void Init(const std::string& pName);
    /// Puts the effect under the parent, or the manager's object, keeping its world placement.
    void SetFxParent(Handle<SceneObject> pParent);
    void SetFxSpeed(float pSpeed) { _Speed = pSpeed; }
    /// Takes it off the manager's list, then retires it; `force` destroys even a cached one.
    void Dispose(bool force);
    /// To the pool or the destroy queue; nothing when it is gone or retired already.
    void DisposeSelf();
    bool IsFinish() const { return isFinish; }

private:
    friend class CMgrFx;

    void AttachToForm();

    Handle<CMgrFx> listedWith_;
    bool isRetired_ = false;
    /// A ball of a flight: it is hidden when it ends, and its flight destroys it.
    bool isHeldByFlight_ = false;
};

/// Remembers where a trail was, to put it back once its points have faded.
struct TrailDelayInfo : Record {
    Handle<TrailRenderer> trailRenderer;
    float delayTime = 0;
    Handle<SceneObject> originalParent;
    Vector3 localPosition{0};
    Vector3 localScale{1};
    Vector3 localEulerAngles{0};
};

/// Remembers where a particle system was, to put it back once its particles have died.
struct ParticleDelayInfo : Record {
    Handle<ParticleSystem> particleSystem;
    Handle<SceneObject> originalParent;
    Vector3 localPosition{0};
    Vector3 localScale{1};
    Vector3 localEulerAngles{0};
};

}  // namespace tactics
