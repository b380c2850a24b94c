/*
 * Drives single effect instances through their life on a small stage: created from a row, placed,
 * played, moved or flashed, then ended by their own clock, by OnEnd or by the stage's teardown. A
 * test usually describes a row, gets an instance from Made, calls PlayAni and runs simulated time
 * before it reads the effect's object or the figures. Handles turn false once their target is
 * destroyed, which is how the tests see an ending. The table keeps the first row of an id, so a
 * test that changes a row gives it a new id before making the next effect.
 */
#include "battle_rules/constants.h"
#include "battle_stage/stage/battle_manager.h"
#include "effects/effects_fixture.h"

namespace tactics {
namespace {

// The attacker 1 stands at the origin facing right, the target 2 at (100, 0, 0) facing left.
class Instances : public Effects {
protected:
    Instances() {
        attacker = AddFigure(1, true, {0, 0, 0});
        target = AddFigure(2, false, {100, 0, 0});
        target->Mid_X = 0;
        // The middle lies 10 above the target's root, so flights that aim at it end at (100, 10,
        // 0).
        target->Mid_Y = 10;
    }

    /// A flight from the attacker to the target's middle of 1 s, on the line given.
    static RowSpec Flight(int line, int lineValue = 0) {
        RowSpec row;
        row.name = "Spark";
        row.endpoint = "1";
        // The first three parts are the end offset and the fourth sets the flight time: 100 gives
        // 1 s. A text of three parts is valid too and leaves the time unset.
        row.endPosition = "0,0,0,100";
        row.trajectory = line;
        row.flyingSpeed = lineValue;
        return row;
    }

    Handle<NotedFigure> attacker, target;
};

TEST_F(Instances, StartAtOnceOrAfterTheirDelay) {
    RowSpec row;
    row.name = "Spark";
    const Handle<CKQEffectShow> now = Made(row, 1, 2);
    // The object exists from creation but stays inactive until PlayAni, so a prepared effect is
    // not seen early.
    EXPECT_FALSE(now->MyGameObject->IsActiveSelf());
    EXPECT_EQ(now->MyGameObject->Parent(), CKQBattleMgr::EffectRoot);
    now->PlayAni();
    EXPECT_TRUE(now->MyGameObject->IsActiveSelf());

    row.id = 2;
    // A delay this small counts as none: the object is active as soon as PlayAni returns, with no
    // frame in between.
    const Handle<CKQEffectShow> edge = Made(row, 1, 2, 0.001f);
    edge->PlayAni();
    EXPECT_TRUE(edge->MyGameObject->IsActiveSelf());

    row.id = 3;
    const Handle<CKQEffectShow> later = Made(row, 1, 2, 0.5f);
    later->PlayAni();
    EXPECT_FALSE(later->MyGameObject->IsActiveSelf());
    RunSeconds(0.4);
    EXPECT_FALSE(later->MyGameObject->IsActiveSelf());
    RunSeconds(0.2);
    EXPECT_TRUE(later->MyGameObject->IsActiveSelf());
    // A plain effect of 1 s ends by itself and takes its object along.
    const Handle<SceneObject> object = later->MyGameObject;
    // The life counts from the delayed start: active from 0.5 s and due to end at 1.5 s, while the
    // clock now reaches 0.6 + 1.1 = 1.7 s.
    RunSeconds(1.1);
    EXPECT_FALSE(later);
    EXPECT_FALSE(object);
}

TEST_F(Instances, FlyAlongTheirLinesAndEndAtLanding) {
    const Handle<CKQEffectShow> straight = Made(Flight(3), 1, 2);
    EXPECT_FLOAT_EQ(straight->CGetEffectLife(), 1);
    straight->PlayAni();
    const Handle<SceneObject> ball = straight->MyGameObject;
    RunSeconds(0.5);
    // Halfway along the line from (0, 0, 0) to (100, 10, 0). The ball covers 100 units a second,
    // so the tolerance of 1.5 allows about 15 ms of frame rounding.
    EXPECT_THAT(ball->Position(), IsNear(Vector3(50, 5, 0), 1.5f));
    // Brings the total to 1.06 s, just past landing, where both the instance and its object are
    // gone.
    RunSeconds(0.56);
    EXPECT_FALSE(straight);
    EXPECT_FALSE(ball);

    // An arc rises a quarter of its value above the line at half time.
    RowSpec arcRow = Flight(2, 40);
    arcRow.id = 2;
    const Handle<CKQEffectShow> arc = Made(arcRow, 1, 2);
    arc->PlayAni();
    RunSeconds(0.5);
    // The straight line is at height 5 here, and the arc adds 40 / 4 = 10.
    EXPECT_THAT(arc->MyGameObject->Position(), IsNear(Vector3(50, 15, 0), 1.5f));

    // Without a flight time, a flight lasts 0.1 s.
    RowSpec quick = Flight(3);
    quick.id = 3;
    quick.endPosition = "0,0,0";
    const Handle<CKQEffectShow> shortest = Made(quick, 1, 2);
    EXPECT_FLOAT_EQ(shortest->CGetEffectLife(), 0.1f);
}

TEST_F(Instances, FlyASineWaveAtAnAbsoluteHeight) {
    // The start is raised by 30 to show that the wave ignores it: the expected heights below do
    // not contain the 30.
    attacker->Owner().SetPosition({0, 30, 0});
    const struct {
        const char* name;
        int value;
    } cases[] = {
        {"a wave of amplitude and wavelength 400", 400},
        {"a wave of 0 flies at height 0", 0},
    };
    int id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RowSpec row = Flight(4, c.value);
        row.id = id++;
        row.endpoint = "3";
        const Handle<CKQEffectShow> wave = Made(row, 1, 2);
        wave->PlayAni();
        RunSeconds(0.5);
        const Vector3 position = wave->MyGameObject->Position();
        EXPECT_NEAR(position.x, 50, 1.5f);
        // The expected height is computed from the x that was reached, so the tolerance on x does
        // not loosen the check on y. For 400 at x = 50 it is 400 * sin(2 pi * 50 / 400), about
        // 283. The value 0 is handled apart because it would divide by zero.
        const float height =
            c.value == 0 ? 0 : c.value * std::sin(position.x / c.value * 6.2831855f);
        EXPECT_FLOAT_EQ(position.y, height);
        // Above 250 the wave is clearly off the straight line, so a flat flight cannot pass. For
        // the value 0 the bound of -1 lets the height of 0 through.
        EXPECT_GT(std::abs(height), c.value == 0 ? -1 : 250);
    }
}

TEST_F(Instances, TurnAndMirrorToTheAttackersFacing) {
    const struct {
        const char* name;
        int mirror;
        float face;
        bool worldBoss;
        float scaleX, rotY;
    } cases[] = {
        {"facing right", 0, 1, false, 2, 30},
        {"facing left, mirrored", 0, -1, false, -2, 30},
        {"a world boss is not mirrored", 0, -1, true, 2, 30},
        {"facing left, turned", 1, -1, false, 2, 210},
    };
    int id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        attacker->face = c.face;
        attacker->IsWorldBoss = c.worldBoss;
        RowSpec row;
        row.id = id++;
        row.name = "Spark";
        // The row's speed field picks how a left-facing attacker is followed: 0 negates the x
        // scale, giving -2, and 1 adds half a turn instead, 30 + 180 = 210. The y scale stays 3 in
        // both.
        row.speed = c.mirror;
        row.size = "2,3";
        row.angle = "0,30,0";
        const Handle<CKQEffectShow> effect = Made(row, 1, 2);
        effect->PlayAni();
        EXPECT_FLOAT_EQ(effect->MyGameObject->LocalScale().x, c.scaleX);
        EXPECT_FLOAT_EQ(effect->MyGameObject->LocalScale().y, 3);
        EXPECT_NEAR(effect->Rot_Y, c.rotY, 1e-3);
    }
}

TEST_F(Instances, BuffsOfOneKindShareAnObjectAndEndWithTheLastCount) {
    RowSpec buff;
    buff.name = "Aura";
    buff.type = "3";
    buff.subtype = 5;
    std::vector<Handle<CKQEffectShow>> effects;
    effects.reserve(4);
    for (int i = 0; i < 4; ++i) {
        effects.push_back(Made(buff, 1, 2));
    }
    // Four effects of one subtype make a single entry on the target, with their number counted
    // beside it. List_EffType, List_SameNumber and List_Effect run in parallel, so index 0 means
    // the same buff in each.
    ASSERT_EQ(target->List_EffType.Count(), 1);
    EXPECT_EQ(target->List_SameNumber.At(0), 4);
    const Handle<SceneObject> shared = target->List_Effect.At(0);
    EXPECT_EQ(shared->Parent(), target->BuffRoot);
    // An effect that joins an existing buff gets no object of its own; it only adds to the count.
    EXPECT_FALSE(effects[1]->MyGameObject);

    // One that joined discards itself when played, and stays for its end.
    effects[1]->PlayAni();
    EXPECT_TRUE(effects[1]->IsDiscarded());
    effects[0]->PlayAni();
    // Longer than the 1 s after which a plain effect ends, so a buff is not ended by that clock.
    RunSeconds(2);
    EXPECT_TRUE(shared->IsActiveSelf());

    effects[1]->OnEnd();
    effects[1]->OnEnd();  // released once only
    effects[2]->OnEnd();
    // Three calls from two effects take the count from 4 to 2. If the repeated call counted as
    // well, the buff would disappear while others still hold it.
    EXPECT_EQ(target->List_SameNumber.At(0), 2);
    // This is the effect that brought the object, yet the entry stays with a count of 1 for the
    // effect that remains.
    effects[0]->OnEnd();
    EXPECT_EQ(target->List_SameNumber.At(0), 1);
    // The last release removes the entry at once; the shared object and the instances are checked
    // a frame later.
    effects[3]->OnEnd();
    EXPECT_EQ(target->List_EffType.Count(), 0);
    RunFrames(1);
    EXPECT_FALSE(shared);
    for (const auto& effect : effects) {
        EXPECT_FALSE(effect);
    }

    // A world boss shows no buffs.
    target->IsWorldBoss = true;
    const Handle<CKQEffectShow> refused = Made(buff, 1, 2);
    EXPECT_FALSE(refused->MyGameObject);
    refused->PlayAni();
    EXPECT_TRUE(refused->IsDiscarded());
    // The refused effect never joined the count, so its end must leave the lists as they are.
    refused->OnEnd();
    EXPECT_EQ(target->List_EffType.Count(), 0);
}

TEST_F(Instances, FlashTheHitUnitBlackAndBackWhiteAtTheEnd) {
    RowSpec row;
    row.name = "Spark";
    // The two numbers are the start and the length of the flash: black at 0.2 s, white again at
    // 0.2 + 0.3 = 0.5 s. The checks fall at 0.15, 0.25 and 0.55 s.
    row.animation = "0.2,0.3";
    row.endtime = 2;
    const Handle<CKQEffectShow> effect = Made(row, 1, 2);
    effect->PlayAni();
    RunSeconds(0.15);
    EXPECT_THAT(target->tints, IsEmpty());
    RunSeconds(0.1);
    EXPECT_THAT(target->tints, ElementsAre("0 0 0 1"));
    RunSeconds(0.3);
    EXPECT_THAT(target->tints, ElementsAre("0 0 0 1", "1 1 1 1"));

    row.id = 2;
    // The effect now ends at 0.3 s, in the middle of the flash. White has to come back with that
    // end, or the unit would stay black.
    row.endtime = 0.3f;
    target->tints.clear();
    const Handle<CKQEffectShow> cut = Made(row, 1, 2);
    cut->PlayAni();
    RunSeconds(0.35);
    EXPECT_THAT(target->tints, ElementsAre("0 0 0 1", "1 1 1 1"));
    // Runs past 0.5 s, when the flash would have ended by its own timing, to show that white is
    // not set a second time.
    RunSeconds(0.5);
    EXPECT_EQ(target->tints.size(), 2u);
}

TEST_F(Instances, SurviveMissingTemplatesViewsAndAttackers) {
    RowSpec missing;
    missing.name = "Nowhere";
    const Handle<CKQEffectShow> empty = Made(missing, 1, 2);
    EXPECT_THAT(TakeLog(), HasSubstr("预制体有没有Nowhere|"));
    empty->PlayAni();
    // An effect without a template still gets an object and can be played like the others.
    EXPECT_TRUE(empty->MyGameObject->IsActiveSelf());

    // The attacker went away before the effect played.
    RowSpec row;
    row.id = 2;
    row.name = "Spark";
    const Handle<CKQEffectShow> orphan = Made(row, 1, 2);
    const Handle<SceneObject> object = orphan->MyGameObject;
    // The attacker is gone immediately, so PlayAni already finds it missing.
    attacker->Owner().DestroyNow();
    orphan->PlayAni();
    EXPECT_TRUE(orphan->IsDiscarded());
    RunFrames(1);
    EXPECT_FALSE(object);
    // Discarding gives up the object but not the instance, which stays until OnEnd so that its
    // holder can still make that call.
    ASSERT_TRUE(orphan);
    orphan->OnEnd();
    RunFrames(1);
    EXPECT_FALSE(orphan);

    // An unknown game id is an error, and leaves the views as they were.
    const Handle<CKQEffectShow> lost = CKQEffectShowMgr::CreatEffect();
    // No figure has the id 9. Row 2 was registered for the orphan above, so the error comes from
    // the unit and not from the row.
    EXPECT_THROW(lost->CInitCKqEffect(9, 2, CKQEffectShowMgr::RowOf(2), 0), Error);
}

TEST_F(Instances, AttachToABoneOfTheAttacker) {
    const Handle<SceneObject> muzzle =
        SceneObject::Create("muzzle", attacker->MyAnimation->Owner());
    muzzle->SetPosition({5, 7, 0});
    attacker->IsSHowBone = false;  // its bones stand already
    RowSpec row;
    row.name = "Spark";
    // A start text that is not a list of numbers is taken as a bone name. The offset is then 0,
    // which puts the effect exactly on the bone at (5, 7, 0).
    row.startingPosition = "muzzle";
    const Handle<CKQEffectShow> flash = Made(row, 1, 2);
    flash->PlayAni();
    EXPECT_EQ(flash->MyGameObject->Parent(), muzzle);
    EXPECT_THAT(flash->MyGameObject->Position(), IsNear(Vector3(5, 7, 0)));

    // A bone that the figure lacks is logged; the effect starts at the attacker instead.
    row.id = 2;
    row.startingPosition = "tail";
    const Handle<CKQEffectShow> stray = Made(row, 1, 2);
    stray->PlayAni();
    EXPECT_THAT(TakeLog(), HasSubstr("no bone \"tail\""));
    EXPECT_THAT(stray->MyGameObject->Position(), IsNear(Vector3(0)));
}

TEST_F(Instances, TheStagesTeardownEndsThemAtAnyMoment) {
    RowSpec waiting;
    waiting.name = "Spark";
    RowSpec flying = Flight(1, 2);
    flying.id = 2;
    RowSpec flashing;
    flashing.id = 3;
    flashing.name = "Spark";
    flashing.animation = "0.1,5";
    RowSpec buff;
    buff.id = 4;
    buff.name = "Aura";
    buff.type = "3";
    buff.subtype = 2;
    // Catches the effects in different states: waiting out a delay of 3 s, in flight, in the
    // middle of a flash, and two buffs that share one object.
    std::vector<Handle<CKQEffectShow>> effects = {Made(waiting, 1, 2, 3), Made(flying, 1, 2),
                                                  Made(flashing, 1, 2), Made(buff, 1, 2),
                                                  Made(buff, 1, 2)};
    std::vector<Handle<SceneObject>> objects;
    for (const auto& effect : effects) {
        effect->PlayAni();
        objects.push_back(effect->MyGameObject);
    }
    RunSeconds(0.5);
    const Handle<SceneObject> effectRoot = CKQBattleMgr::EffectRoot;
    ASSERT_FALSE(effectRoot->Children().empty());

    CKQBattleMgr::Instance()->CelarRoot();
    // Outlasts the longest pending times, the delay of 3 s and the flash up to 5.1 s, so a timer
    // left running would fire here on destroyed objects.
    RunSeconds(6);
    for (const auto& effect : effects) {
        EXPECT_FALSE(effect);
    }
    for (const auto& object : objects) {
        EXPECT_FALSE(object);
    }
    // The teardown empties the effect table along with the stage.
    EXPECT_EQ(Table().Dic_Id_Data.Count(), 0);
    EXPECT_FALSE(target);  // the units go with the stage
}

TEST_F(Instances, RaiseTheirParticlesOverAWorldBossAndLoopAsTheirRowSays) {
    target->IsWorldBoss = true;
    RowSpec row;
    row.name = "Aura";
    row.effectType = 1;
    const Handle<CKQEffectShow> effect = Made(row, 1, 2);
    effect->PlayAni();
    const Handle<SceneObject> aura = effect->MyGameObject;
    const Handle<ParticleSystem> outer = aura->GetComponent<ParticleSystem>();
    const Handle<ParticleSystem> glow = aura->Find("Glow")->GetComponent<ParticleSystem>();
    // The particle system on the object and the one on its child end with different orders, so
    // they are not flattened to one value.
    EXPECT_EQ(outer->sortingOrder, -2);
    EXPECT_EQ(glow->sortingOrder, 10);

    EXPECT_EQ(effect->Loop, 0);
    // A Loop of 0 means looping. Both systems are switched off by hand first, so ChangeLoop itself
    // has to turn them on, the child's included.
    outer->loop = glow->loop = false;
    effect->ChangeLoop(aura);
    EXPECT_TRUE(outer->loop);
    EXPECT_TRUE(glow->loop);
}

TEST_F(Instances, AreSetUpByTheScriptsFromPlainValues) {
    // A scale of 2 shows which values are multiplied by it: scale, position, rotation and end
    // position come out doubled below, while the times do not.
    CBattleData::ALLScal = 2;
    using SetUp = void (CKQEffectShow::*)(
        int, int, float, int, std::string, std::string, float, float, float, float, float, float,
        float, float, float, float, float, int, int, int, int, float, float, float, int, float,
        float, float, const std::string&, int, std::string);
    // Both set-ups have the same signature, so a member pointer lets them share one argument list.
    // They differ in the z position, where the 6 given becomes 12 or 1.5, and in what they log for
    // an id that is not found.
    const struct {
        const char* name;
        SetUp setUp;
        float posZ;
        const char* unplaced;  // what the lookup logs of an id it cannot place
    } cases[] = {
        {"views under the stage's roots", &CKQEffectShow::InitCKqEffect, 12, "没找到 _Id9"},
        {"views of the battle's units", &CKQEffectShow::InitCKqEffect_gaming, 1.5f,
         "场上所有角色中，未包含该id角色：9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto setUp = [&c](CKQEffectShow& effect, int hitId) {
            (effect.*c.setUp)(1, hitId, 0.5f, 1, "Spark", "idle", 1, 2, 3, 4, 5, 6, 10, 20, 30, 1,
                              0.2f, 0, 0, 1, 1, 7, 8, 9, 3, 50, 2, 4, "muzzle", 6, "boom");
        };
        const Handle<CKQEffectShow> effect = CKQEffectShowMgr::CreatEffect();
        setUp(*effect, 2);
        EXPECT_EQ(effect->TheAtkGo, attacker);
        EXPECT_EQ(effect->TheHitGo, target);
        EXPECT_EQ(effect->MyType, EffectType::Q3D);
        EXPECT_EQ(effect->Bone, "muzzle");
        EXPECT_EQ(effect->Sound, "boom");
        EXPECT_FLOAT_EQ(effect->Sound_delay, 0.2f);
        EXPECT_THAT(Vector3(effect->Scale_X, effect->Scale_Y, effect->Scale_Z),
                    IsNear(Vector3(2, 4, 6)));
        EXPECT_THAT(Vector3(effect->Pos_X, effect->Pos_Y, effect->Pos_Z),
                    IsNear(Vector3(8, 10, c.posZ)));
        EXPECT_THAT(Vector3(effect->Rot_X, effect->Rot_Y, effect->Rot_Z),
                    IsNear(Vector3(20, 40, 60)));
        EXPECT_FLOAT_EQ(effect->InitRotY, 40);
        EXPECT_THAT(Vector3(effect->EndPos_X, effect->EndPos_Y, effect->EndPos_Z),
                    IsNear(Vector3(14, 16, 18)));
        EXPECT_EQ(effect->Loop, 1);
        // The 50 given above is in hundredths of a second.
        EXPECT_FLOAT_EQ(effect->FlyTime, 0.5f);
        // The value -1 means no flash, as in a parsed row without flash times.
        EXPECT_FLOAT_EQ(effect->HitBlackStartTime, -1);

        // An id that the lookup cannot place is logged, and the attacker stands in for it.
        const Handle<CKQEffectShow> lost = CKQEffectShowMgr::CreatEffect();
        // Unlike CInitCKqEffect, which throws for an unknown id, these set-ups log it and go on.
        setUp(*lost, 9);
        EXPECT_THAT(TakeLog(), HasSubstr(c.unplaced));
        EXPECT_EQ(lost->TheHitGo, attacker);
    }

    // Objects come from the table's cached templates; a buff kind shares one, counted.
    RowSpec spark;
    spark.name = "Spark";
    Register(spark);
    std::vector<Handle<CKQEffectShow>> buffs;
    for (int i = 0; i < 2; ++i) {
        const Handle<CKQEffectShow> buff = CKQEffectShowMgr::CreatEffect();
        buff->InitCKqEffect(1, 2, 0.5f, 1, "Spark", "0", 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
                            1, 0, 0, 0, 0, 0, 0, 0, "0", 0, "0");
        // The set-up call carries no buff kind, so both setters come before C_InitEffect, which
        // creates or joins the object by that kind.
        buff->SetTimeType(EffectTimeType::Buff);
        buff->SetBuffType(5);
        buff->C_InitEffect();
        buffs.push_back(buff);
    }
    ASSERT_TRUE(buffs[0]->MyGameObject);
    EXPECT_EQ(buffs[0]->MyGameObject->Parent(), target->BuffRoot);
    // Here the joining effect holds the shared object itself, whereas a joining effect made from a
    // row has none.
    EXPECT_EQ(buffs[1]->MyGameObject, buffs[0]->MyGameObject);
    EXPECT_EQ(target->List_SameNumber.At(0), 2);
    EXPECT_FLOAT_EQ(buffs[0]->AniTime, 0.5f);

    const Handle<CKQEffectShow> missing = CKQEffectShowMgr::CreatEffect();
    missing->InitCKqEffect(1, 2, 0.5f, 1, "Nowhere", "0", 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
                           1, 0, 0, 0, 0, 0, 0, 0, "0", 0, "0");
    missing->C_InitEffect();
    const std::string log = TakeLog();
    EXPECT_THAT(log, HasSubstr("预制体有没有Nowhere|"));
    EXPECT_THAT(log, HasSubstr("创建失败Q3D|mingzi|Nowhere"));
    EXPECT_FALSE(missing->MyGameObject);
}

TEST_F(Instances, ShowScriptsTheirPublicFieldsOnly) {
    const ClassInfo* effect = FindClass("CKQEffectShow");
    ASSERT_TRUE(effect);
    // Pins the number of fields that scripts can see, so adding or removing a public field has to
    // be matched here.
    EXPECT_EQ(effect->fields.size(), 42u);
    for (const char* field : {"Sound", "TheHitGo", "Rot_Y", "FlyTime", "vfxCamera", "Button"}) {
        EXPECT_TRUE(effect->FindField(field)) << field;
    }
    for (const char* field : {"MyTimeType", "InitRotY", "IsPlay", "IsFlyIng", "V3StartPos",
                              "realSpeedY", "mySke", "Play2Hid"}) {
        EXPECT_FALSE(effect->FindField(field)) << field << " is the instance's own";
    }
}

}  // namespace
}  // namespace tactics
