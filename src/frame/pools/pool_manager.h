#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "frame/manager.h"
#include "frame/pools/pool_groups.h"
#include "platform/core/dictionary.h"

namespace tactics {

/// Keeps objects for reuse, and spreads the destruction of unwanted ones over frames.
class CMgrPool : public MgrBase<CMgrPool> {
public:
    /// The pace of the destroy queue, which rises with its length.
    enum class DestoryRate { Urgency, High, Low };

    struct DestoryInfo : Record {
        Handle<SceneObject> mObj;
        /// Seconds from its batch to its destruction.
        float delaytime = 0;
    };

    static inline std::string POOL_CACHE_UI = "UI";
    static inline std::string POOL_CACHE_FX = "FX";

    // As of the last frame.
    DestoryRate CurDestoryRate = DestoryRate::Low;
    int CurDesotyCount = 0;

    // The paces: the queue length above which each applies, the objects destroyed in one batch,
    // and the seconds of game time between batches.
    uint16_t RATE_URGENCY_LIMIT = 100;
    uint16_t RATE_HIGH_LIMIT = 20;
    uint16_t COUNT_URGNECY_ONCE = 10;
    uint16_t COUNT_HIGH_ONCE = 5;
    uint16_t COUNT_LOW_ONCE = 3;
    float DESTORY_URGENCY_TIME = 0;
    float DESTORY_HIGH_TIME = 0.4f;
    float DESTORY_LOW_TIME = 1;

    void OnStep() override;
    std::string GetName() const override { return "Mgr_Pool"; }

    /// Makes the three roots, without which no group can be made. Drops whatever was pooled.
    void Setup();
    Handle<SceneObject> GetCacheRoot() const { return _ObjPoolCache; }
    Handle<SceneObject> GetMassRoot() const { return _ObjPoolMass; }

    /// With no delay the object is hidden at once; otherwise it stays where it is.
    void PushToDestory(Handle<SceneObject> pGo, float delaytime = 0);
    /// Destroys all that is queued, at once.
    void ClearPoolDesotry();
    DestoryRate GetDestoryRate();

    void InitCache(const std::string& pGroupName, int pMax);
    /// A missing group is made without a limit.
    void PushToCache(Handle<SceneObject> pGo, const OptionalText& pName,
                     const std::string& pGroupName);
    /// Parks copies of `pGo` and then `pGo` itself, `pNum` in all. A missing group is made that
    /// big.
    void PushToCacheNum(Handle<SceneObject> pGo, const OptionalText& pName,
                        const std::string& pGroupName, int pNum);
    /// The object comes out active.
    Handle<SceneObject> GetCache(const std::string& pGroupName, std::string_view pName,
                                 Handle<SceneObject> pParent);
    void ClearCache(const std::string& pGroupName);

    /// A group that exists keeps its template and its limits.
    void InitMass(Handle<SceneObject> pGo, const std::string& pName, int pMax, int pMin,
                  bool isPreload = false);
    Handle<SceneObject> GetMass(const std::string& pName, Handle<SceneObject> pParent = nullptr);
    /// Without such a group the object is queued for destruction.
    void PushToMass(Handle<SceneObject> pGo, const std::string& pName);
    void ClearMass(const std::string& pName);

private:
    void StepDestroyQueue();

    Handle<SceneObject> _ObjPoolCache;
    Handle<SceneObject> _ObjPoolMass;
    Handle<SceneObject> _ObjPoolDestory;
    std::deque<DestoryInfo> _DestoryList;  // oldest first
    Dictionary<std::string, Ref<PoolCacheGroup>> _CacheList;
    Dictionary<std::string, Ref<PoolMassGroup>> _MassList;
    float _Acc_Destory = 0;  // scaled seconds since the last batch
};

}  // namespace tactics
