/*
 * Implements the two kinds of group that CMgrPool keeps: one parks objects under names, the other
 * holds interchangeable copies of a template. Both keep a deque with the oldest in front, hang
 * parked objects below a root of their own, and pass what they drop to CMgrPool's destroy queue
 * instead of destroying it. Init comes before any other use, and needs the roots that
 * CMgrPool::Setup makes.
 */
#include "frame/pools/pool_groups.h"

#include <algorithm>

#include "frame/pools/pool_manager.h"
#include "platform/core/number.h"
#include "platform/scene/instantiate.h"

namespace tactics {
namespace {

void SendToDestroyQueue(const std::deque<PoolItem>& items) {
    for (const PoolItem& item : items) {
        CMgrPool::Instance().PushToDestory(item.Go, 0);
    }
}

// The list must not be empty.
PoolItem TakeOldest(std::deque<PoolItem>& items) {
    PoolItem oldest = std::move(items.front());
    items.pop_front();
    return oldest;
}

}  // namespace

// The name is copied here, so renaming the object while it is parked does not change what it is
// found under.
PoolItem::PoolItem(SceneObject& go, const OptionalText& name)
    : Name(IsNoneOrEmpty(name) ? go.Name() : *name), Go(go) {}

Handle<SceneObject> PoolItem::Pop(Handle<SceneObject> pParent) const {
    if (Go) {
        Go->SetParent(std::move(pParent));
    }
    return Go ? Go : nullptr;
}

void PoolCacheGroup::Init(std::string pPoolName, int pMax) {
    _GroupRoot = SceneObject::Create(pPoolName, *CMgrPool::Instance().GetCacheRoot());
    PoolName = std::move(pPoolName);
    Max = pMax;
}

// With Max 0 nothing is kept. With Max 2 and two parked, the oldest goes to the destroy queue and
// the new one takes its place.
void PoolCacheGroup::Push(Handle<SceneObject> pGo, const OptionalText& pName) {
    if (!pGo) {
        return;
    }
    if (Max == 0) {
        CMgrPool::Instance().PushToDestory(pGo, 0);
        return;
    }
    SceneObject& object = *pGo;
    object.SetActive(false);
    object.SetParent(*_GroupRoot, false);
    // A loop, because Max is public and may have been lowered: with five parked and Max now 2,
    // four leave before the new one is added. A negative Max skips it.
    while (Max > 0 && std::ssize(_PoolList) >= Max) {
        CMgrPool::Instance().PushToDestory(TakeOldest(_PoolList).Go, 0);
    }
    _PoolList.emplace_back(object, pName);
}

Handle<SceneObject> PoolCacheGroup::Get(std::string_view pName, Handle<SceneObject> pParent) {
    const auto found = std::find_if(_PoolList.begin(), _PoolList.end(),
                                    [pName](const PoolItem& item) { return item.Name == pName; });
    if (found == _PoolList.end()) {
        return nullptr;
    }
    // Taken out before the erase, which invalidates `found`. The entry is gone even if its object
    // was destroyed, so the next call reaches the next one of that name.
    const PoolItem item = std::move(*found);
    _PoolList.erase(found);
    return item.Pop(std::move(pParent));
}

void PoolCacheGroup::Clear() {
    SendToDestroyQueue(std::exchange(_PoolList, {}));
}

void PoolMassGroup::Init(Handle<SceneObject> pGo, std::string pPoolName, int pMax, int pMin,
                         EPoolMode pMode) {
    CheckCount(pMin, kMaxMadeAtOnce, "copies");
    _GroupRoot = SceneObject::Create(pPoolName, *CMgrPool::Instance().GetMassRoot());
    _Template = std::move(pGo);
    PoolName = std::move(pPoolName);
    Max = pMax;
    Min = pMin;
    Mode = pMode;
    isInUse = true;
}

// Entries whose objects were destroyed elsewhere are dropped first, so that they do not count
// towards Min. An empty group with Min 3 fills in three calls, unless it was cleared or preloaded.
void PoolMassGroup::Update() {
    std::erase_if(_PoolList, [](const PoolItem& item) { return !item.Go; });
    if (std::ssize(_PoolList) < Min && isInUse && !isPreloaded) {
        AddCopy();
    }
}

void PoolMassGroup::preLoad() {
    CheckCount(Min, kMaxMadeAtOnce, "copies");
    // Makes just the shortfall: two copies with Min 5 give three more. The size is signed, so a
    // group above Min gives a negative number and makes none.
    for (auto missing = Min - std::ssize(_PoolList); missing > 0; --missing) {
        AddCopy();
    }
    isPreloaded = true;
}

Handle<SceneObject> PoolMassGroup::Get(Handle<SceneObject> pParent) {
    Handle<SceneObject> object =
        _PoolList.empty() ? nullptr : TakeOldest(_PoolList).Pop(std::move(pParent));
    // Reached with nothing both when the group is empty and when the oldest copy was destroyed
    // while parked.
    return object ? object : Instantiate(*_Template);
}

void PoolMassGroup::Push(Handle<SceneObject> pGo) {
    // Max counts only with this flag. CMgrPool::InitMass makes its groups with None, so they grow
    // without limit until Mode is changed.
    if (_ExistMode(EPoolMode::AddLimitWhenPerfect) && std::ssize(_PoolList) >= Max) {
        CMgrPool::Instance().PushToDestory(std::move(pGo), 0);
    } else {
        Keep(*pGo);
    }
}

// Clearing isInUse stops Update from refilling the group at once. The template stays, so Get still
// makes copies, and reUse starts the refilling again.
void PoolMassGroup::Clear() {
    SendToDestroyQueue(std::exchange(_PoolList, {}));
    isInUse = false;
}

bool PoolMassGroup::_ExistMode(EPoolMode mode) const {
    // True when all bits of `mode` are set: a Mode of 5 contains 4, while 3 does not.
    return (static_cast<int>(Mode) & static_cast<int>(mode)) == static_cast<int>(mode);
}

void PoolMassGroup::AddCopy() {
    SceneObject& copy = *Instantiate(*_Template);
    copy.SetActive(false);
    Keep(copy);
}

void PoolMassGroup::Keep(SceneObject& object) {
    object.SetParent(*_GroupRoot, false);
    object.ResetLocalPlacement();
    _PoolList.emplace_back(object, std::nullopt);
}

}  // namespace tactics
