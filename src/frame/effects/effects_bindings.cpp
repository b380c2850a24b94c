/*
 * Makes the effects code reachable by name through the registry: the effect component with its two
 * delay records, the effect manager, and the parabola component. Each group has its own helper,
 * and one entry function runs all three on the same registry. Most entries are bare member
 * pointers, so reads and writes act on the live object's own state. The name strings are separate
 * from the C++ identifiers: renaming a member breaks the build here, but a changed string is not
 * caught by the compiler.
 */
#include "frame/bindings.h"
#include "frame/effects/fx_manager.h"
#include "frame/effects/fx_parabola.h"

namespace tactics {
namespace {

void DescribeFxComponent(Registry& registry) {
    using F = FxComponent;
    // None is -1 and UI is 0, so a zero value means UI and not the absence of a mode.
    // FxComponent::Init tests for UI alone; with either other mode it leaves the parent as it is.
    registry.Enum<F::EFxMode>("FxComponent.EFxMode",
                              {{"None", F::EFxMode::None},
                               {"UI", F::EFxMode::UI},
                               {"AttachChildName", F::EFxMode::AttachChildName}});
    // Life, _Dis, _Speed and isFinish are the raw inputs of OnFixedStep, so a write takes effect
    // at the next fixed step. With Life 2 and _Speed 2, _Dis passes 2 after just over one second
    // and isFinish is set; a Life of 0 or less never ends. The private retirement flag is not
    // exposed: resetting isFinish does not revive a retired effect, only Init does. Dispose takes
    // the effect off the manager's list before retiring it, whereas DisposeSelf leaves the list
    // alone.
    registry.Component<F>("FxComponent")
        .Field("Group", &F::Group)
        .Field("FxName", &F::FxName)
        .Field("Life", &F::Life)
        .Field("HoldRotation", &F::HoldRotation)
        .Field("FollowOnce", &F::FollowOnce)
        .Field("NeedCache", &F::NeedCache)
        .Field("DynamicText", &F::DynamicText)
        .Field("Mode", &F::Mode)
        .Field("FXTarget", &F::FXTarget)
        .Field("UID", &F::UID)
        .Field("UIAttachPath", &F::UIAttachPath)
        .Field("_Dis", &F::_Dis)
        .Field("_Speed", &F::_Speed)
        .Field("isFinish", &F::isFinish)
        .Field("_FlagOnce", &F::_FlagOnce)
        .Field("particleDelay", &F::particleDelay)
        .Method("Init", &F::Init)
        .Method("SetFxParent", &F::SetFxParent)
        .Method("SetFxSpeed", &F::SetFxSpeed)
        .Method("Dispose", &F::Dispose)
        .Method("DisposeSelf", &F::DisposeSelf)
        .Method("IsFinish", &F::IsFinish);
    // The three local values are relative to originalParent, so they restore the trail's placement
    // only once it is back under that parent. Only this record has a delayTime; the particle one
    // below has none.
    registry.Record<TrailDelayInfo>("TrailDelayInfo")
        .Field("trailRenderer", &TrailDelayInfo::trailRenderer)
        .Field("delayTime", &TrailDelayInfo::delayTime)
        .Field("originalParent", &TrailDelayInfo::originalParent)
        .Field("localPosition", &TrailDelayInfo::localPosition)
        .Field("localScale", &TrailDelayInfo::localScale)
        .Field("localEulerAngles", &TrailDelayInfo::localEulerAngles);
    registry.Record<ParticleDelayInfo>("ParticleDelayInfo")
        .Field("particleSystem", &ParticleDelayInfo::particleSystem)
        .Field("originalParent", &ParticleDelayInfo::originalParent)
        .Field("localPosition", &ParticleDelayInfo::localPosition)
        .Field("localScale", &ParticleDelayInfo::localScale)
        .Field("localEulerAngles", &ParticleDelayInfo::localEulerAngles);
}

void DescribeFxManager(Registry& registry) {
    using M = CMgrFx;
    using Object = Handle<SceneObject>;
    // ShowFx and ShowUIFx are overloaded, so a bare member pointer would be ambiguous and Overload
    // picks each one by its parameter types. Some overloads share an argument count and differ
    // only in type: the two ShowUIFx forms with three arguments take either a string or an object
    // second. A new overload needs its own entry. The Object() given with ShowFx is an empty
    // handle for its last parameter. For AddFx, note that FxComponent::Init checks _ListFx before
    // calling it, to keep an effect listed once.
    DescribeManager<M>(registry, "CMgrFx")
        .Field("_ListFx", &M::_ListFx)
        .Field("Path_Fx", &M::Path_Fx)
        .Field("EmptyFx", &M::EmptyFx)
        .Field("FlagShowFx", &M::FlagShowFx)
        .Field("prefabCacheDict", &M::prefabCacheDict)
        .Field("tim", &M::tim)
        .Field("join", &M::join)
        .Field("strW", &M::strW)
        .Field("goMaxLength", &M::goMaxLength)
        .Field("trailDelayInfoList", &M::trailDelayInfoList)
        .Field("psDelayInfoList", &M::psDelayInfoList)
        .Method("doDestroy", &M::doDestroy)
        .Method("initGame", &M::initGame)
        .Method("Clear", &M::Clear)
        .Method("ShowFx", Overload<const std::string&, Vector3>(&M::ShowFx))
        .Method("ShowFx", Overload<const std::string&, Object>(&M::ShowFx), Object())
        .Method("ShowFx", Overload<Object, Object>(&M::ShowFx))
        .Method("ShowFxCheckView", &M::ShowFxCheckView)
        .Method("ShowUIFx", Overload<const std::string&, Object>(&M::ShowUIFx))
        .Method("ShowUIFx", Overload<const std::string&, const std::string&, Object>(&M::ShowUIFx))
        .Method("ShowUIFx", Overload<const std::string&, Object, Vector3>(&M::ShowUIFx))
        .Method("ShowUIFx",
                Overload<const std::string&, Object, Vector3, Handle<Canvas>>(&M::ShowUIFx))
        .Method("PushFxPool", &M::PushFxPool)
        .Method("ShowBallFx", &M::ShowBallFx, 1.0f, M::Callback(), M::Callback(), 1.0f, Object(),
                LuaValue())
        .Method("ShowFlyBallFx", &M::ShowFlyBallFx, 1.0f, 1.0f)
        .Method("SetFxSpeed", &M::SetFxSpeed)
        .Method("GetCount", &M::GetCount)
        .Method("GetAllFx", &M::GetAllFx)
        .Method("AddFx", &M::AddFx)
        .Method("RemoveFx", &M::RemoveFx)
        .Method("Exist", &M::Exist)
        .Method("addTrailDelay", &M::addTrailDelay)
        .Method("addParticleSystemDelay", &M::addParticleSystemDelay)
        .Method("removeParticleSystemDelay", &M::removeParticleSystemDelay)
        .Method("fixedUpdateTrailDelay", &M::fixedUpdateTrailDelay)
        .Method("fixedUpdateParticleSystemDelay", &M::fixedUpdateParticleSystemDelay);
}

void DescribeParabola(Registry& registry) {
    using P = FxParabola;
    // segmentCount is the one field here with a getter and setter pair: writes go through
    // SetSegmentCount, and binding the member directly would skip that call. The other fields are
    // written straight into the component.
    registry.Component<P>("FxParabola")
        .Field("player", &P::player)
        .Field("target", &P::target)
        .Field("Bullseye", &P::Bullseye)
        .Field("HitLayer", &P::HitLayer)
        .Field("LineMaterial", &P::LineMaterial)
        .Field("segmentBreak", &P::segmentBreak)
        .Field("startVelocity", &P::startVelocity)
        .Field("segmentwidth", &P::segmentwidth)
        .Field("arcDuration", &P::arcDuration)
        .Field("arcTimeOffset", &P::arcTimeOffset)
        .Field("velocityX", &P::velocityX)
        .Field("velocityY", &P::velocityY)
        .Field("currentTime", &P::currentTime)
        .Field("currentTimeOffset", &P::currentTimeOffset)
        .Field("hitTime", &P::hitTime)
        .Field("launchAngle", &P::launchAngle)
        .Field("IsMove", &P::IsMove)
        .Field("IsUseGravity", &P::IsUseGravity)
        .Field(
            "segmentCount", [](const P& self) { return self.segmentCount; }, &P::SetSegmentCount)
        .Field("LineRendererList", &P::LineRendererList)
        .Property("hitInfo", &P::hitInfo)
        .Field("bullet", &P::bullet)
        .Field("arcSpeed", &P::arcSpeed)
        .Field("currentAngle", &P::currentAngle)
        .Field("startpos", &P::startpos)
        .Field("endpos", &P::endpos)
        .Field("_time", &P::_time)
        .Method("PositionAt", &P::PositionAt);
}

}  // namespace

// The helpers above have internal linkage, so this is the file's only way in from outside. A new
// helper has no effect until it is called from here.
void DescribeEffects(Registry& registry) {
    DescribeFxComponent(registry);
    DescribeFxManager(registry);
    DescribeParabola(registry);
}

}  // namespace tactics
