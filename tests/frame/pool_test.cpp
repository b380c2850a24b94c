/*
 * Checks the three stores of the pool manager: a queue that destroys objects in batches, cache
 * groups that park used objects, and mass groups that keep copies of a template ready. Tests push
 * and take objects, run frames where work is spread over time, and count the children under the
 * manager's nodes. Setup runs before each pool test. The collection pools are tested on their own.
 */
#include "frame/pools/object_pool.h"
#include "frame/pools/pool_manager.h"
#include "support/game_test.h"

namespace tactics {
namespace {

class Pools : public GameTest {
protected:
    Pools() { pool.Setup(); }

    static Handle<SceneObject> Make(const char* name = "Thing") {
        return SceneObject::Create(name);
    }
    int CountIn(const char* path) { return pool.Owner().Find(path)->ChildCount(); }

    CMgrPool& pool = CMgrPool::Instance();
};

TEST_F(Pools, TheDestroyQueueHurriesWhenItIsLong) {
    for (int i = 0; i < 115; ++i) {
        pool.PushToDestory(Make(), 0);
    }
    // Frames last 0.25 s. The first 20 of 115 go within 0.5 s and the next 75 over 7.5 s; with 20
    // left, a batch of just 3 goes on the fifth frame, after 1.25 s.
    const auto leftAfter = [&](int frames) {
        RunFrames(frames, 0.25);
        return CountIn("Pool_Destory");
    };
    EXPECT_EQ(leftAfter(2), 95);
    EXPECT_EQ(leftAfter(1), 95);
    EXPECT_EQ(leftAfter(29), 20);
    EXPECT_EQ(leftAfter(4), 20);
    EXPECT_EQ(leftAfter(1), 17);
    pool.ClearPoolDesotry();
    EXPECT_EQ(CountIn("Pool_Destory"), 0);

    const Handle<SceneObject> delayed = Make();
    pool.PushToDestory(delayed, 2);
    // The 2 s delay alone would end at frame 8, yet the object lives through frame 12 and goes on
    // the 13th.
    leftAfter(5 + 7);
    EXPECT_TRUE(delayed->IsActiveInHierarchy() && !delayed->Parent());
    leftAfter(1);
    EXPECT_FALSE(delayed);

    Lua("local pool = Game.CMgrPool.Instance pool.COUNT_LOW_ONCE, pool.DESTORY_LOW_TIME = 1, 0");
    for (int i = 0; i < 3; ++i) {
        pool.PushToDestory(Make(), 0);
    }
    EXPECT_EQ(leftAfter(1), 2);
}

TEST_F(Pools, ACacheGroupKeepsTheNewestAndGivesTheOldest) {
    pool.InitCache("FX", 3);
    const Handle<SceneObject> things[] = {Make(), Make(), Make(), Make()};
    for (const Handle<SceneObject>& thing : things) {
        // An empty path files the object under its own name, "Thing". The fourth push exceeds the
        // limit of 3 and sends the oldest to the destroy queue.
        pool.PushToCache(thing, "", "FX");
    }
    EXPECT_EQ(things[0]->Parent()->Name(), "Pool_Destory");
    const Handle<SceneObject> parent = Make("Parent");
    EXPECT_EQ(pool.GetCache("FX", "Thing", parent), things[1]);
    EXPECT_TRUE(things[1]->IsActiveSelf() && things[1]->Parent() == parent);
    // The dead object still takes a turn: one request returns nothing, and the next gives
    // things[3].
    things[2]->DestroyNow();
    EXPECT_FALSE(pool.GetCache("FX", "Thing", nullptr));
    EXPECT_EQ(pool.GetCache("FX", "Thing", nullptr), things[3]);

    pool.PushToCacheNum(Make(), "Cell", "UI", 4);
    EXPECT_EQ(CountIn("Pool_Cache/UI"), 4);
    pool.PushToCacheNum(Make(), "Cell", "Few", 0);
    EXPECT_EQ(CountIn("Pool_Cache/Few"), 1);
    pool.InitCache("None", 0);
    pool.PushToCache(Make(), "Cell", "None");
    pool.ClearCache("UI");
    // One pushed out of "FX", one refused by the limit of 0 and four cleared from "UI". No frame
    // has run, so none is destroyed yet.
    EXPECT_EQ(CountIn("Pool_Destory"), 6);
}

TEST_F(Pools, AMassGroupFillsByOneAFrameUnlessPreloaded) {
    pool.InitMass(Make("Slow"), "slow", 1, 3);
    pool.InitMass(Make("Ready"), "ready", 1, 3, true);
    const Handle<SceneObject> parent = Make("Parent");
    // The group is still empty, so a fresh copy is returned, and the requested parent is not
    // applied to it.
    EXPECT_FALSE(pool.GetMass("slow", parent)->Parent());
    const Handle<SceneObject> taken = pool.GetMass("ready", parent);
    EXPECT_TRUE(taken->Parent() == parent && !taken->IsActiveSelf());
    RunFrames(2);
    EXPECT_EQ(CountIn("Pool_Mass/slow"), 2);
    RunFrames(5);
    EXPECT_EQ(CountIn("Pool_Mass/slow"), 3);
    EXPECT_EQ(CountIn("Pool_Mass/ready"), 2);

    taken->SetLocalScale(Vector3(5));
    pool.PushToMass(taken, "ready");
    EXPECT_TRUE(CountIn("Pool_Mass/ready") == 3 && taken->LocalScale() == Vector3(1));
    pool.ClearMass("slow");
    RunFrames(2);
    EXPECT_EQ(CountIn("Pool_Mass/slow"), 0);
    pool.InitMass(Make("Other"), "slow", 1, 1);
    // A second InitMass under a known name keeps the first template, even after ClearMass.
    EXPECT_EQ(pool.GetMass("slow")->Name(), "Slow(Clone)");
    pool.Setup();
    EXPECT_FALSE(pool.GetMass("slow"));
}

TEST(CollectionPools, HandBackTheSameCollectionEmptied) {
    const List<int> list = ListPool<int>::Get();
    list.Add(1);
    ListPool<int>::Release(list);
    // Releasing empties the shared collection, so the old handle sees it empty too. The next Get
    // finds that list in use and gives another.
    EXPECT_TRUE(ListPool<int>::Get() == list && list.IsEmpty());
    EXPECT_FALSE(ListPool<int>::Get() == list);
    HashSetPool<int>::Release(HashSetPool<int>::Get());
    DictionaryPool<int, int>::Release(DictionaryPool<int, int>::Get());
}

}  // namespace
}  // namespace tactics
