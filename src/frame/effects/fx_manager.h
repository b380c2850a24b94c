#pragma once

#include <functional>
#include <string>

#include "frame/effects/fx_component.h"
#include "frame/manager.h"
#include "platform/core/dictionary.h"
#include "platform/script/lua_value.h"
#include "platform/ui/canvas.h"

namespace tactics {

/// Makes effects from the templates under "ABOriginal/Fx/Prefab/", reuses retired ones through
/// the "FX" pool, retires each when its life has run out, and flies balls of small UI effects
/// from one screen point to another. An effect's name n stands for the template, pool name and
/// FxName `Path_Fx` + n + ".prefab".
class CMgrFx : public MgrBase<CMgrFx> {
public:
    using Callback = std::function<void(LuaValue)>;

    /// Live effects in the order of their Init.
    List<Handle<FxComponent>> _ListFx;
    std::string Path_Fx = "ABOriginal/Fx/Prefab/";
    Handle<FxComponent> EmptyFx;
    /// For the scripts; nothing here reads it.
    bool FlagShowFx = true;
    /// One inactive copy of each template loaded so far, by full path.
    Dictionary<std::string, Handle<SceneObject>> prefabCacheDict;
    std::string tim = "5";  // not read
    /// The ball flights' speed divisor and spread divisor, parsed at each use.
    std::string join = "3";
    std::string strW = "2";
    /// The ball of the last curved flight with the longest path.
    Handle<SceneObject> goMaxLength;
    List<Ref<TrailDelayInfo>> trailDelayInfoList;
    List<Ref<ParticleDelayInfo>> psDelayInfoList;

    void OnFixedStep() override;

    std::string GetName() const override { return "Mgr_Fx"; }
    void Dispose() override { Clear(); }
    void doDestroy() {}

    /// The placeholder effect, which stays listed until Clear.
    void initGame();
    /// Retires everything and forgets the templates.
    void Clear();

    Handle<FxComponent> ShowFx(const std::string& pName, Vector3 p_pos);
    /// A missing template is an error.
    Handle<FxComponent> ShowFx(const std::string& pName, Handle<SceneObject> pParent = nullptr);
    /// Makes a live effect of an object that exists.
    Handle<FxComponent> ShowFx(Handle<SceneObject> go, Handle<SceneObject> pParent);
    Handle<FxComponent> ShowFxCheckView(const std::string& pName, Vector3 p_pos, bool NoCheckView);
    /// None for a missing template, or any other failure.
    Handle<FxComponent> ShowUIFx(const std::string& pName, Handle<SceneObject> pParent);
    Handle<FxComponent> ShowUIFx(const std::string& pName, const std::string& pText,
                                 Handle<SceneObject> pParent);
    Handle<FxComponent> ShowUIFx(const std::string& pName, Handle<SceneObject> pParent,
                                 Vector3 p_position);
    /// Sorts the effect just above the canvas.
    Handle<FxComponent> ShowUIFx(const std::string& pName, Handle<SceneObject> pParent,
                                 Vector3 p_position, Handle<Canvas> beforeCanvas);
    void PushFxPool(const std::string& pName, int pNum);

    /// ⌈count⌉ − 1 balls fly along curves to the target, each showing the end effect where it
    /// lands. Always true.
    bool ShowBallFx(const std::string& effName, const std::string& endFxName, Vector3 beforePos,
                    Vector3 targetPos, float count = 1, const Callback& callBackEach = nullptr,
                    const Callback& callback = nullptr, float timeRate = 1,
                    Handle<SceneObject> pParent = nullptr, LuaValue userData = nullptr);
    /// The same in two straight legs.
    void ShowFlyBallFx(const std::string& effName, const std::string& endFxName, Vector3 beforePos,
                       Vector3 targetPos, float count = 1, float timeRate = 1);

    /// Nothing for an empty group.
    void SetFxSpeed(const std::string& pGroup, float pSpeed);
    int GetCount() const { return _ListFx.Count(); }
    List<Handle<FxComponent>> GetAllFx() const { return _ListFx; }
    void AddFx(Handle<FxComponent> pFx) { _ListFx.Add(pFx); }
    void RemoveFx(Handle<FxComponent> pFx) { _ListFx.Remove(pFx); }
    bool Exist(const std::string& pFxName) const;

    void addTrailDelay(Handle<TrailRenderer> trail);
    void addParticleSystemDelay(Handle<ParticleSystem> ps);
    void removeParticleSystemDelay(Handle<ParticleSystem> ps);
    void fixedUpdateTrailDelay();
    void fixedUpdateParticleSystemDelay();

private:
    Handle<SceneObject> loadPrefab(const std::string& name);
    /// A pooled copy, or else a new one of the template, active; none when there is no template.
    Handle<SceneObject> TakeOrCopy(const std::string& name, Handle<SceneObject> parent);
    Handle<FxComponent> MakeBall(const std::string& effName, Vector3 beforePos);
    /// Where a ball first goes: the start moved by two random offsets, y first.
    Vector3 FirstPoint(Vector3 start, Vector3 target) const;
    std::string FullPath(const std::string& name) const { return Path_Fx + name + ".prefab"; }
};

}  // namespace tactics
