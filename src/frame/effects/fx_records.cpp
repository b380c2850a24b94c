#include "frame/effects/fx_manager.h"
#include "platform/scene/time.h"

// The detach records: a trail or a particle system that an effect took away from its parent goes
// back there once its points have faded or its particles have died.

namespace tactics {
namespace {

template <class Info>
Ref<Info> Remember(SceneObject& object) {
    Ref<Info> info = New<Info>();
    info->originalParent = object.Parent();
    info->localPosition = object.LocalPosition();
    info->localScale = object.LocalScale();
    info->localEulerAngles = object.LocalEulerAngles();
    return info;
}

template <class Info>
void PutBack(SceneObject& object, const Info& info) {
    object.SetParent(info.originalParent, true);
    object.SetLocalPosition(info.localPosition);
    object.SetLocalScale(info.localScale);
    object.SetLocalEulerAngles(info.localEulerAngles);
}

// A record whose trail, system or parent has gone is dropped: kept, it could never be put back,
// and would fail again at every step.

/// A parent that there was and is no more; the top of the scene never goes.
template <class Info>
bool LostItsParent(const Info& info) {
    return info.originalParent.Id() != 0 && !info.originalParent;
}

}  // namespace

void CMgrFx::addTrailDelay(Handle<TrailRenderer> trail) {
    const Ref<TrailDelayInfo> info = Remember<TrailDelayInfo>(trail->Owner());
    info->trailRenderer = trail;
    info->delayTime = trail->time;
    trailDelayInfoList.Add(info);
}

void CMgrFx::addParticleSystemDelay(Handle<ParticleSystem> ps) {
    ps->Stop(false);
    const Ref<ParticleDelayInfo> info = Remember<ParticleDelayInfo>(ps->Owner());
    info->particleSystem = ps;
    psDelayInfoList.Add(info);
}

void CMgrFx::removeParticleSystemDelay(Handle<ParticleSystem> ps) {
    for (int i = 0; i < psDelayInfoList.Count(); ++i) {
        const Ref<ParticleDelayInfo> info = psDelayInfoList[i];
        if (info->particleSystem == ps) {
            psDelayInfoList.RemoveAt(i);
            if (ps && !LostItsParent(*info)) {
                PutBack(ps->Owner(), *info);
            }
            return;
        }
    }
}

void CMgrFx::fixedUpdateTrailDelay() {
    for (int i = 0; i < trailDelayInfoList.Count();) {
        const Ref<TrailDelayInfo> info = trailDelayInfoList[i];
        if (!info->trailRenderer || LostItsParent(*info)) {
            trailDelayInfoList.RemoveAt(i);
            continue;
        }
        info->delayTime -= Time::Delta();
        if (info->delayTime > 0) {
            ++i;
            continue;
        }
        trailDelayInfoList.RemoveAt(i);
        PutBack(info->trailRenderer->Owner(), *info);
    }
}

void CMgrFx::fixedUpdateParticleSystemDelay() {
    for (int i = 0; i < psDelayInfoList.Count();) {
        const Ref<ParticleDelayInfo> info = psDelayInfoList[i];
        if (!info->particleSystem || LostItsParent(*info)) {
            psDelayInfoList.RemoveAt(i);
            continue;
        }
        if (info->particleSystem->ParticleCount() > 0) {
            ++i;
            continue;
        }
        psDelayInfoList.RemoveAt(i);
        PutBack(info->particleSystem->Owner(), *info);
    }
}

}  // namespace tactics
