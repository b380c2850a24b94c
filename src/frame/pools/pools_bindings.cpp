/*
 * Registers the pool manager, its groups and the records and enums they use, under string names.
 * CMgrPool is the entry point: its methods find or make the groups by name, and the group classes
 * are registered with their own methods as well. Nested types carry the outer class in their name,
 * as in CMgrPool.DestoryRate.
 */
#include "frame/bindings.h"
#include "frame/pools/pool_manager.h"

namespace tactics {

void DescribePools(Registry& registry) {
    using Rate = CMgrPool::DestoryRate;
    using Mode = PoolMassGroup::EPoolMode;
    // The limits, counts and times are read afresh in each step of the destroy queue, so a change
    // takes effect at the next one. The limits and counts are 16-bit and unsigned, from 0 to
    // 65535. The values after PushToDestory and InitMass repeat the defaults in the header,
    // because a pointer to a method does not carry its default arguments; change both together.
    DescribeManager<CMgrPool>(registry, "CMgrPool")
        .StaticField("POOL_CACHE_UI", &CMgrPool::POOL_CACHE_UI)
        .StaticField("POOL_CACHE_FX", &CMgrPool::POOL_CACHE_FX)
        .Property("CurDestoryRate", &CMgrPool::CurDestoryRate)
        .Property("CurDesotyCount", &CMgrPool::CurDesotyCount)
        .Field("RATE_URGENCY_LIMIT", &CMgrPool::RATE_URGENCY_LIMIT)
        .Field("RATE_HIGH_LIMIT", &CMgrPool::RATE_HIGH_LIMIT)
        .Field("COUNT_URGNECY_ONCE", &CMgrPool::COUNT_URGNECY_ONCE)
        .Field("COUNT_HIGH_ONCE", &CMgrPool::COUNT_HIGH_ONCE)
        .Field("COUNT_LOW_ONCE", &CMgrPool::COUNT_LOW_ONCE)
        .Field("DESTORY_URGENCY_TIME", &CMgrPool::DESTORY_URGENCY_TIME)
        .Field("DESTORY_HIGH_TIME", &CMgrPool::DESTORY_HIGH_TIME)
        .Field("DESTORY_LOW_TIME", &CMgrPool::DESTORY_LOW_TIME)
        .Method("Setup", &CMgrPool::Setup)
        .Method("GetCacheRoot", &CMgrPool::GetCacheRoot)
        .Method("GetMassRoot", &CMgrPool::GetMassRoot)
        .Method("PushToDestory", &CMgrPool::PushToDestory, 0.0f)
        .Method("ClearPoolDesotry", &CMgrPool::ClearPoolDesotry)
        .Method("GetDestoryRate", &CMgrPool::GetDestoryRate)
        .Method("InitCache", &CMgrPool::InitCache)
        .Method("PushToCache", &CMgrPool::PushToCache)
        .Method("PushToCacheNum", &CMgrPool::PushToCacheNum)
        .Method("GetCache", &CMgrPool::GetCache)
        .Method("ClearCache", &CMgrPool::ClearCache)
        .Method("InitMass", &CMgrPool::InitMass, false)
        .Method("GetMass", &CMgrPool::GetMass)
        .Method("PushToMass", &CMgrPool::PushToMass)
        .Method("ClearMass", &CMgrPool::ClearMass);
    registry.Enum<Rate>("CMgrPool.DestoryRate",
                        {{"Urgency", Rate::Urgency}, {"High", Rate::High}, {"Low", Rate::Low}});
    registry.Record<CMgrPool::DestoryInfo>("CMgrPool.DestoryInfo")
        .Field("mObj", &CMgrPool::DestoryInfo::mObj)
        .Field("delaytime", &CMgrPool::DestoryInfo::delaytime);
    // PoolItem has no default constructor, hence the factory. It takes the object by reference, so
    // an item cannot begin without one, though its object may be destroyed later.
    registry.Record<PoolItem>("PoolItem")
        .Factory([](SceneObject& go, const OptionalText& name) { return New<PoolItem>(go, name); })
        .Field("Name", &PoolItem::Name)
        .Field("Go", &PoolItem::Go)
        .Method("Pop", &PoolItem::Pop);
    // A default-made group has no root to park under until Init has run. Max is read at each Push,
    // so a lowered limit trims the group at the next one and not before.
    registry.Record<PoolCacheGroup>("PoolCacheGroup")
        .Field("PoolName", &PoolCacheGroup::PoolName)
        .Field("Max", &PoolCacheGroup::Max)
        .Method("Init", &PoolCacheGroup::Init)
        .Method("Push", &PoolCacheGroup::Push)
        .Method("Get", &PoolCacheGroup::Get)
        .Method("Clear", &PoolCacheGroup::Clear);
    // Several of these fields steer Update: it adds copies only while isInUse is set, isPreloaded
    // is not, and fewer than Min are parked. Setting isPreloaded back to false therefore lets the
    // group refill again.
    registry.Record<PoolMassGroup>("PoolMassGroup")
        .Field("Mode", &PoolMassGroup::Mode)
        .Field("PoolName", &PoolMassGroup::PoolName)
        .Field("Max", &PoolMassGroup::Max)
        .Field("Min", &PoolMassGroup::Min)
        .Field("isInUse", &PoolMassGroup::isInUse)
        .Field("isPreloaded", &PoolMassGroup::isPreloaded)
        .Method("Init", &PoolMassGroup::Init)
        .Method("reUse", &PoolMassGroup::reUse)
        .Method("Update", &PoolMassGroup::Update)
        .Method("preLoad", &PoolMassGroup::preLoad)
        .Method("Get", &PoolMassGroup::Get)
        .Method("Push", &PoolMassGroup::Push)
        .Method("Clear", &PoolMassGroup::Clear)
        .Method("_ExistMode", &PoolMassGroup::_ExistMode);
    // The values are the bits 1, 2 and 4, so they can be combined: None with AddLimitWhenPerfect
    // is 5, and _ExistMode finds both in it. None is a bit of its own, not zero.
    registry.Enum<Mode>("PoolMassGroup.EPoolMode",
                        {{"None", Mode::None},
                         {"AddWhenUse", Mode::AddWhenUse},
                         {"AddLimitWhenPerfect", Mode::AddLimitWhenPerfect}});
}

}  // namespace tactics
