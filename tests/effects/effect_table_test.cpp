/*
 * Follows the effect table from filling through the preload to clearing. Rows are kept by id and
 * templates by name, so several rows can share one template object, which waits inactive under
 * PrefabParent. The preload hands the collected ids to a callback after a short wait, and clearing
 * destroys running effects together with rows and templates.
 */
#include "battle_rules/loop/battle_loop.h"
#include "effects/effects_fixture.h"

namespace tactics {
namespace {

TEST_F(Effects, TheTableKeepsTheFirstRowAndOneTemplateEachName) {
    RowSpec first;
    first.id = 7;
    first.name = "Spark";
    RowSpec again = first;
    // Differs from the first row so that the kept one can be told apart: the id is still returned,
    // but endtime stays 1.
    again.endtime = 9;
    RowSpec other = first;
    other.id = 8;

    EXPECT_THAT(Register(first), ElementsAre(7));
    EXPECT_THAT(Register(again), ElementsAre(7));
    EXPECT_THAT(Register(other), ElementsAre(8));
    EXPECT_EQ(CKQEffectShowMgr::RowOf(7)->endtime, 1);
    // Ids 7 and 8 make two rows, and their common name makes one template.
    EXPECT_EQ(Table().Dic_Id_Data.Count(), 2);
    ASSERT_EQ(Table().Dic_Name_Go.Count(), 1);
    const Handle<SceneObject> cached = Table().Dic_Name_Go["Spark"];
    EXPECT_FALSE(cached->IsActiveSelf());
    EXPECT_EQ(cached->Parent(), CKQEffectShowMgr::PrefabParent);
    EXPECT_EQ(cached->Layer(), LayerByName("Role"));
    EXPECT_TRUE(cached->GetComponent<ParticleSystem>());
}

TEST_F(Effects, RowsWithoutTemplatesOrWithBadTextsCacheNothing) {
    // A row without a name is still kept; it just has no template to cache.
    RowSpec none;
    none.id = 1;
    EXPECT_THAT(Register(none), ElementsAre(1));
    EXPECT_EQ(Table().Dic_Name_Go.Count(), 0);

    RowSpec bad;
    bad.id = 2;
    bad.name = "Spark";
    // The size does not parse, so the call throws and leaves neither the row nor its template,
    // although the name is valid.
    bad.size = "1";
    EXPECT_THROW(Register(bad), Error);
    EXPECT_FALSE(CKQEffectShowMgr::RowOf(2));
    EXPECT_EQ(Table().Dic_Name_Go.Count(), 0);

    // A missing template is logged, and an empty object stands in for it.
    RowSpec missing;
    missing.id = 3;
    missing.name = "Nowhere";
    EXPECT_THAT(Register(missing), ElementsAre(3));
    EXPECT_THAT(TakeLog(), HasSubstr("预制体有没有Nowhere|"));
    ASSERT_TRUE(Table().Dic_Name_Go.ContainsKey("Nowhere"));
    EXPECT_TRUE(Table().Dic_Name_Go["Nowhere"]->Children().empty());
}

TEST_F(Effects, ThePreloadHandsOverEachIdOnceAndThenStartsTheFight) {
    Table().List_EffectId = List<int>({3, 5, 3, 7, 5});
    std::vector<int> ids;
    // The value -1 shows that the callback has not run, since a real count is never negative.
    int count = -1;
    CKQEffectShowMgr::CreatEffectPre([&](Array<int> given, int n) {
        ids.assign(given.View().begin(), given.View().end());
        count = n;
    });
    // The callback has not come after 0.25 s but has by 0.35 s.
    RunSeconds(0.25);
    EXPECT_EQ(count, -1);
    RunSeconds(0.1);
    EXPECT_THAT(ids, ElementsAre(3, 5, 7));
    EXPECT_EQ(count, 3);

    // A battle without views leaves all of it to the scripts.
    CKQBattleLoop::OnlyFightData = true;
    count = -1;
    CKQEffectShowMgr::CreatEffectPre([&](Array<int>, int n) { count = n; });
    RunSeconds(2);
    EXPECT_EQ(count, -1);
}

TEST_F(Effects, ClearingDestroysWhatIsLeftAndEmptiesTheTable) {
    AddFigure(1, true, {0, 0, 0});
    AddFigure(2, false, {100, 0, 0});
    RowSpec spark;
    spark.name = "Spark";
    // Ends by itself before the clearing at 0.3 s, which therefore meets one finished effect and
    // one still running.
    spark.endtime = 0.1f;
    const Handle<CKQEffectShow> ended = Made(spark, 1, 2);
    RowSpec lasting = spark;
    lasting.id = 2;
    lasting.endtime = 100;
    const Handle<CKQEffectShow> alive = Made(lasting, 1, 2);
    const Handle<SceneObject> aliveObject = alive->MyGameObject;
    ended->PlayAni();
    alive->PlayAni();
    RunSeconds(0.3);
    EXPECT_FALSE(ended);
    ASSERT_TRUE(alive);

    CKQEffectShowMgr::ClearAllEffects();
    RunFrames(1);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(aliveObject);
    EXPECT_EQ(Table().Dic_Id_Data.Count(), 0);
    EXPECT_EQ(Table().Dic_Name_Go.Count(), 0);
    EXPECT_EQ(CKQEffectShowMgr::PrefabParent->Children().size(), 0u);
    // Clearing an empty table again must not throw.
    CKQEffectShowMgr::ClearAllEffects();
}

}  // namespace
}  // namespace tactics
