/*
 * Keeps named groups of reusable objects and a queue of objects to be destroyed. What a group has
 * no room for, or gives up when it is cleared, comes back through PushToDestory and is destroyed
 * in batches by OnStep, which also lets the mass groups top themselves up. Setup has to run before
 * the first group is made, since each group hangs its own root below one of the three made there.
 */
#include "frame/pools/pool_manager.h"

#include "platform/core/number.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/time.h"

namespace tactics {
void CMgrPool::Setup() {
    // The old children go before the new roots are made, or those would go with them. The destroy
    // queue is not emptied; entries whose objects are gone by their turn are passed over.
    SceneObject::DestroyTogether(Owner().Children());
    _CacheList.Clear();
    _MassList.Clear();
    _ObjPoolCache = SceneObject::Create("Pool_Cache", Owner());
    _ObjPoolMass = SceneObject::Create("Pool_Mass", Owner());
    _ObjPoolDestory = SceneObject::Create("Pool_Destory", Owner());
}

void CMgrPool::OnStep() {
    StepDestroyQueue();
    for (const auto& [name, group] : _MassList) {
        group->Update();
    }
}

// An object with a delay keeps its parent and stays active while it waits. Its delay starts only
// when its batch comes up, so the whole wait is longer than `delaytime`.
void CMgrPool::PushToDestory(Handle<SceneObject> pGo, float delaytime) {
    if (!pGo) {
        return;
    }
    if (delaytime <= 0) {
        SceneObject& object = *pGo;
        object.SetParent(_ObjPoolDestory, false);
        object.SetActive(false);
    }
    DestoryInfo& entry = _DestoryList.emplace_back();
    entry.mObj = std::move(pGo);
    entry.delaytime = delaytime;
}

void CMgrPool::ClearPoolDesotry() {
    // The queue is emptied before the loop, so anything queued while these objects are destroyed
    // goes into a fresh list and does not disturb the iteration. Delays are ignored.
    for (const DestoryInfo& entry : std::exchange(_DestoryList, {})) {
        if (entry.mObj) {
            entry.mObj->DestroyNow();
        }
    }
    _Acc_Destory = 0;
}

// Also stores the result in CurDestoryRate. The limits are exclusive: by default 20 entries are
// still Low, 21 are High, 100 are still High and 101 are Urgency.
CMgrPool::DestoryRate CMgrPool::GetDestoryRate() {
    const size_t length = _DestoryList.size();
    CurDestoryRate = length > RATE_URGENCY_LIMIT ? DestoryRate::Urgency
                     : length > RATE_HIGH_LIMIT  ? DestoryRate::High
                                                 : DestoryRate::Low;
    return CurDestoryRate;
}

// The pace is chosen anew each step. By default, 50 entries go five at a time, whenever more than
// 0.4 seconds have gathered, until 20 are left; from then on three go after more than a second.
void CMgrPool::StepDestroyQueue() {
    CurDesotyCount = static_cast<int>(_DestoryList.size());
    // No time gathers while the queue is empty, so the first object queued after a pause does not
    // inherit a long wait. CurDestoryRate keeps its last value.
    if (_DestoryList.empty()) {
        return;
    }
    const DestoryRate rate = GetDestoryRate();
    const float interval = rate == DestoryRate::Urgency ? DESTORY_URGENCY_TIME
                           : rate == DestoryRate::High  ? DESTORY_HIGH_TIME
                                                        : DESTORY_LOW_TIME;
    const int batchSize = rate == DestoryRate::Urgency ? COUNT_URGNECY_ONCE
                          : rate == DestoryRate::High  ? COUNT_HIGH_ONCE
                                                       : COUNT_LOW_ONCE;
    _Acc_Destory += Time::Delta();
    // An interval of 0 gives a batch in every step in which game time advances, and none while it
    // stands still.
    if (_Acc_Destory <= interval) {
        return;
    }
    for (int i = 0; i < batchSize && !_DestoryList.empty(); ++i) {
        if (const DestoryInfo& entry = _DestoryList.front(); entry.mObj) {
            // An entry whose object is already gone still uses up one place in the batch.
            entry.mObj->Destroy(entry.delaytime);
        }
        _DestoryList.pop_front();
    }
    // Time beyond the interval is dropped, so a long frame is not followed by extra batches.
    _Acc_Destory = 0;
}

// For a group that exists, `pMax` is ignored.
void CMgrPool::InitCache(const std::string& pGroupName, int pMax) {
    if (!_CacheList.ContainsKey(pGroupName)) {
        const Ref<PoolCacheGroup> group = New<PoolCacheGroup>();
        group->Init(pGroupName, pMax);
        _CacheList.Add(pGroupName, group);
    }
}

void CMgrPool::PushToCache(Handle<SceneObject> pGo, const OptionalText& pName,
                           const std::string& pGroupName) {
    InitCache(pGroupName, -1);
    const Ref<PoolCacheGroup> group = _CacheList[pGroupName];
    group->Push(std::move(pGo), pName);
}

void CMgrPool::PushToCacheNum(Handle<SceneObject> pGo, const OptionalText& pName,
                              const std::string& pGroupName, int pNum) {
    CheckCount(pNum, kMaxMadeAtOnce, "copies");
    // At least 1, because a group with Max 0 would send `pGo` straight to the destroy queue.
    InitCache(pGroupName, std::max(pNum, 1));
    // Starts at 1 to leave a place for the original: a `pNum` of 3 makes two copies. The original
    // is parked last, so the copies are made before parking deactivates it. In an existing group
    // with Max 2, those three would push out the first copy.
    for (int i = 1; i < pNum; ++i) {
        PushToCache(Instantiate(*pGo), pName, pGroupName);
    }
    PushToCache(std::move(pGo), pName, pGroupName);
}

Handle<SceneObject> CMgrPool::GetCache(const std::string& pGroupName, std::string_view pName,
                                       Handle<SceneObject> pParent) {
    const Ref<PoolCacheGroup> group = _CacheList.ValueOr(pGroupName, nullptr);
    Handle<SceneObject> object = group ? group->Get(pName, std::move(pParent)) : nullptr;
    if (object) {
        // Undoes the deactivation done when the object was parked, after it has its new parent.
        object->SetActive(true);
    }
    return object;
}

void CMgrPool::ClearCache(const std::string& pGroupName) {
    if (const Ref<PoolCacheGroup> group = _CacheList.ValueOr(pGroupName, nullptr)) {
        group->Clear();
    }
}

void CMgrPool::InitMass(Handle<SceneObject> pGo, const std::string& pName, int pMax, int pMin,
                        bool isPreload) {
    Ref<PoolMassGroup> group = _MassList.ValueOr(pName, nullptr);
    if (group) {
        // A cleared group is still in the list, so this sets it to refilling with its old
        // template; `pGo` is not used.
        group->reUse();
    } else {
        group = New<PoolMassGroup>();
        group->Init(std::move(pGo), pName, pMax, pMin, PoolMassGroup::EPoolMode::None);
        _MassList.Add(pName, group);
    }
    if (isPreload) {
        group->preLoad();
    }
}

// Unlike GetCache it does not activate the object, so a copy that was made for the stock comes out
// inactive.
Handle<SceneObject> CMgrPool::GetMass(const std::string& pName, Handle<SceneObject> pParent) {
    const Ref<PoolMassGroup> group = _MassList.ValueOr(pName, nullptr);
    return group ? group->Get(std::move(pParent)) : nullptr;
}

void CMgrPool::PushToMass(Handle<SceneObject> pGo, const std::string& pName) {
    if (const Ref<PoolMassGroup> group = _MassList.ValueOr(pName, nullptr)) {
        group->Push(std::move(pGo));
    } else {
        PushToDestory(std::move(pGo), 0);
    }
}

void CMgrPool::ClearMass(const std::string& pName) {
    if (const Ref<PoolMassGroup> group = _MassList.ValueOr(pName, nullptr)) {
        group->Clear();
    }
}

}  // namespace tactics
