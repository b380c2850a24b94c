/*
 * Builds chains of effects for a turn and checks which effects come out, when they start and which
 * list receives them. The fixture registers one row for each behaviour, and a test strings row ids
 * and frame counts together with Chain. The AddThisTurn calls turn such a chain into records, and
 * Delays reads the start times back. The lists grow from call to call, so tests clear them between
 * independent cases.
 */
#include "battle_rules/unit/unit.h"
#include "effects/effects_fixture.h"

namespace tactics {
namespace {

EffectChainList Chain(std::initializer_list<std::pair<int, int>> entries) {
    EffectChainList chain;
    for (const auto& [id, frame] : entries) {
        // An entry is a list of exactly two numbers, the row id and the frames to wait after the
        // effect before it.
        chain.Add(List<int>({id, frame}));
    }
    return chain;
}

std::vector<float> Delays(const EffectRecords& records) {
    std::vector<float> delays;
    for (const auto& record : records) {
        delays.push_back(record->DealyTime);
    }
    return delays;
}

class Chains : public Effects {
protected:
    Chains() {
        AddFigure(1, true, {0, 0, 0});
        AddFigure(2, false, {100, 0, 0});
        AddFigure(3, false, {100, 30, 0});
        Row(1, [](RowSpec&) {});
        Row(2, [](RowSpec& r) { r.delay = 3; });
        Row(3, [](RowSpec&) {});
        // Rows 4 and 5 both fly. The last number of endPosition gives row 4 a flight of 0.5 s; row
        // 5 has no flight time of its own.
        Row(4, [](RowSpec& r) { r.trajectory = 3, r.endPosition = "0,0,0,50"; });
        Row(5, [](RowSpec& r) { r.trajectory = 3; });
        Row(6, [](RowSpec& r) {
            // The EX row, at which a chain stops.
            r.kind = 2;
            r.type = "0";
            r.startingPoint = r.endObject = r.endpoint = "0";
        });
        Row(7, [](RowSpec& r) { r.type = "2"; });
        Row(8, [](RowSpec& r) { r.exposure = 1; });
        Row(9, [](RowSpec& r) { r.subtype = 1, r.type = "3", r.name = "Aura"; });
    }

    void Row(int id, void (*change)(RowSpec&)) {
        RowSpec row;
        row.id = id;
        row.name = "Spark";
        change(row);
        Register(row);
    }
};

TEST_F(Chains, StartEachEffectAfterTheOneBeforeStartedOrLanded) {
    // Thirty frames make a second. Row 2 starts at 6 frames plus its own delay of 3, which is 0.3
    // s, and row 3 follows 9 frames later, at 0.6 s.
    Turn().AddThisTurn(0, false, 1, 2, true, Chain({{1, 0}, {2, 6}, {3, 9}}), 0, 0);
    EXPECT_THAT(Delays(Turn().MainList()), ElementsAre(0, 0.3f, 0.6f));
    Turn().ClearThisTurn();

    // A flight has to land first: row 4 starts at 0.2 s and flies 0.5 s, and 9 more frames put row
    // 3 at 1.0 s.
    Turn().AddThisTurn(0, false, 1, 2, true, Chain({{1, 0}, {4, 6}, {3, 9}}), 0, 0);
    EXPECT_THAT(Delays(Turn().MainList()), ElementsAre(0, 0.2f, 1.0f));
    Turn().ClearThisTurn();

    // A flight without a time counts 0.1 s, unless the normal attack gives its own.
    Turn().AddThisTurn_NolAtk(0, false, 1, 2, true, Chain({{5, 0}, {3, 0}}), 0, 0, 0);
    EXPECT_THAT(Delays(Turn().NormalList()), ElementsAre(0, 0.1f));
    Turn().ClearThisTurn_Normal();
    Turn().AddThisTurn_NolAtk(0, false, 1, 2, true, Chain({{5, 0}, {3, 0}}), 0, 0, 0.8f);
    EXPECT_THAT(Delays(Turn().NormalList()), ElementsAre(0, 0.8f));
    EXPECT_FLOAT_EQ(Turn().NormalList().At(0)->CEffect->FlyTime, 0.8f);
}

TEST_F(Chains, StopAtExRowsUnknownIdsAndAttacksOnOtherTargets) {
    const struct {
        const char* name;
        EffectChainList chain;
        bool isMainTarget;
        size_t made;
    } cases[] = {
        {"an EX row", Chain({{1, 0}, {6, 0}, {3, 0}}), true, 1},
        {"an unknown id", Chain({{1, 0}, {99, 0}, {3, 0}}), true, 1},
        {"an attack row on a secondary target", Chain({{1, 0}, {7, 0}, {3, 0}}), false, 1},
        {"an attack row on the main target", Chain({{1, 0}, {7, 0}, {3, 0}}), true, 3},
        {"a first id of 0", Chain({{0, 0}, {1, 0}}), true, 0},
        {"an empty chain", EffectChainList(), true, 0},
    };
    // The chain is cut and not thinned: in the first two cases row 3 could be shown, yet it is not
    // made because it comes after the stop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Turn().ClearThisTurn();
        Turn().AddThisTurn(0, false, 1, 2, c.isMainTarget, c.chain, 0, 0);
        EXPECT_EQ(Turn().MainList().Count(), static_cast<int>(c.made));
    }
}

TEST_F(Chains, ShowOncePerTargetEffectsOnceUntilTheRecordIsCleared) {
    Turn().AddThisTurn(0, false, 1, 2, true, Chain({{8, 0}}), 0, 0);
    Turn().AddThisTurn(0, false, 1, 2, true, Chain({{8, 0}}), 0, 0);
    Turn().AddThisTurn(0, false, 1, 3, true, Chain({{8, 0}}), 0, 0);
    // The second call repeats target 2 and adds nothing; target 3 has its own entry in the record.
    EXPECT_EQ(Turn().MainList().Count(), 2);
    Turn().Clearexposure();
    Turn().ClearThisTurn();

    // A skipped entry leaves the next one counting from the effect before it.
    Turn().AddThisTurn(0, false, 1, 2, true, Chain({{8, 0}}), 0, 0);
    // Row 4 starts at 0 and lands at 0.5 s, and 3 frames later row 3 starts at 0.6 s. The 30
    // frames of the skipped row 8 do not count, or it would be 1.6 s. The first 0 in the result is
    // row 8 from the call above.
    Turn().AddThisTurn(0, false, 1, 2, true, Chain({{4, 0}, {8, 30}, {3, 3}}), 0, 0);
    EXPECT_THAT(Delays(Turn().MainList()), ElementsAre(0, 0, 0.6f));
}

TEST_F(Chains, BuildByTypeAndReturnTheLastingOnes) {
    // With false, neither the lasting row 9 nor the EX row is made.
    const List<Handle<EffectInstance>> none =
        Turn().AddThisTurn_Type(false, 0, false, 1, 2, true, Chain({{9, 0}, {6, 0}}), 0, 0);
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_TRUE(Turn().MainList().IsEmpty());

    // With true, row 1 is passed over, and row 9 is both entered in the main list and returned.
    const List<Handle<EffectInstance>> lasting =
        Turn().AddThisTurn_Type(true, 0, false, 1, 2, true, Chain({{1, 0}, {9, 0}}), 0, 0);
    ASSERT_EQ(lasting.Count(), 1);
    EXPECT_EQ(Turn().MainList().Count(), 1);
    EXPECT_EQ(lasting.At(0), Turn().MainList().At(0)->CEffect);
}

TEST_F(Chains, ReplayTheTurnsStunsOnce) {
    Turn().AddThisTurn(0, false, 1, 2, true, Chain({{9, 0}, {1, 0}}), 0, 0);
    Turn().PlayThisTurn();
    ASSERT_EQ(Turn().StunList().Count(), 1);
    // Held apart from the list, which the replay empties.
    const Handle<CKQEffectShow> stun = Turn().StunList().At(0)->CEffect;
    EXPECT_TRUE(stun->IsPlay);
    // Paused first, so that IsPlay can turn true again only through the replay.
    stun->Pause();
    Turn().PlayThisTurnEffectS_Vertigo();
    EXPECT_TRUE(stun->IsPlay);
    EXPECT_TRUE(Turn().StunList().IsEmpty());
    Turn().ClearThisTurn();
    EXPECT_TRUE(stun);  // clearing ends nothing
}

TEST_F(Chains, HandFollowEffectsToTheirSlotsOfTheView) {
    const Handle<NotedFigure> figure = CKQBattleLoop::Instance->AllRole[1]->MyAni.As<NotedFigure>();
    // The last argument is the slot. Slot 3 makes the effect follow the action and slot 1 leaves
    // it normal; neither enters the main list.
    Turn().AddThisTurn_AddAni(0, false, 1, 1, true, Chain({{1, 0}}), 0, 0, 3);
    Turn().AddThisTurn_AddAni(0, false, 1, 1, true, Chain({{3, 0}}), 0, 0, 1);
    ASSERT_EQ(figure->followEffects.size(), 2u);
    EXPECT_EQ(figure->followEffects[0].first, 3);
    EXPECT_EQ(figure->followEffects[0].second->MyTimeType, EffectTimeType::FollowAction);
    EXPECT_EQ(figure->followEffects[1].first, 1);
    EXPECT_EQ(figure->followEffects[1].second->MyTimeType, EffectTimeType::Normal);
    EXPECT_TRUE(Turn().MainList().IsEmpty());
}

TEST_F(Chains, RefuseMalformedChainsAndUnknownUnitsLeavingNothingBehind) {
    EffectChainList malformed = Chain({{1, 0}});
    // One number instead of two. The sound entry before it has already been made by the time this
    // one is refused, and it stays in the list.
    malformed.Add(List<int>({3}));
    EXPECT_THROW(Turn().AddThisTurn(0, false, 1, 2, true, malformed, 0, 0), Error);
    EXPECT_EQ(Turn().MainList().Count(), 1);

    const int before = CKQEffectShowMgr::cKQEffectShowMgrs.Count();
    EXPECT_THROW(Turn().AddThisTurn(0, false, 1, 42, true, Chain({{3, 0}}), 0, 0), Error);
    RunFrames(1);
    // The instance was created before unit 42 was looked up, so its place in the list remains, but
    // the object is gone and the handle is empty.
    EXPECT_EQ(CKQEffectShowMgr::cKQEffectShowMgrs.Count(), before + 1);
    EXPECT_FALSE(CKQEffectShowMgr::cKQEffectShowMgrs.Last());
}

}  // namespace
}  // namespace tactics
