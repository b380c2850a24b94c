#pragma once

#include <deque>
#include <string>

#include "platform/core/record.h"
#include "platform/core/text.h"
#include "platform/scene/scene_object.h"

namespace tactics {

struct PoolItem : Record {
    std::string Name;
    Handle<SceneObject> Go;

    /// Without a name it takes the object's.
    PoolItem(SceneObject& go, const OptionalText& name);

    /// Puts the object below `pParent`, where it is in the world; none if it no longer exists.
    Handle<SceneObject> Pop(Handle<SceneObject> pParent) const;
};

/// Objects parked under names. When it is full, the oldest makes room for the newest.
class PoolCacheGroup : public Record {
public:
    std::string PoolName;
    /// Negative for no limit.
    int Max = 1;

    void Init(std::string pPoolName, int pMax);
    void Push(Handle<SceneObject> pGo, const OptionalText& pName);
    /// The oldest of that name. If that was destroyed meanwhile, the result is none.
    Handle<SceneObject> Get(std::string_view pName, Handle<SceneObject> pParent);
    void Clear();

private:
    std::deque<PoolItem> _PoolList;  // oldest first
    Handle<SceneObject> _GroupRoot;
};

/// Copies of one template. It neither activates what it hands out nor hides what comes back.
class PoolMassGroup : public Record {
public:
    /// Flags; only AddLimitWhenPerfect has an effect.
    enum class EPoolMode { None = 1, AddWhenUse = 2, AddLimitWhenPerfect = 4 };

    EPoolMode Mode = EPoolMode::None;
    std::string PoolName;
    int Max = 1;
    int Min = 1;
    bool isInUse = false;
    /// Once set, the group is never topped up again.
    bool isPreloaded = false;

    void Init(Handle<SceneObject> pGo, std::string pPoolName, int pMax, int pMin, EPoolMode pMode);
    void reUse() { isInUse = true; }
    /// Tops the group up by one copy a frame.
    void Update();
    void preLoad();
    /// A copy made on the spot is not put below `pParent`.
    Handle<SceneObject> Get(Handle<SceneObject> pParent);
    void Push(Handle<SceneObject> pGo);
    void Clear();
    bool _ExistMode(EPoolMode mode) const;

private:
    void AddCopy();
    void Keep(SceneObject& object);

    std::deque<PoolItem> _PoolList;  // oldest first
    Handle<SceneObject> _GroupRoot;
    Handle<SceneObject> _Template;
};

}  // namespace tactics
