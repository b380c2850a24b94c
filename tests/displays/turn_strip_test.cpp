/*
 * Spawns the turn strip from its prefab and checks which game id stands at which place, how the
 * strip advances, how rounds and skill names are counted, and what the small badge and card
 * components display. Queue refills and ranks the strip, and Places turns the slots back into a
 * list ordered by place, so tests compare places rather than slot objects. Slots are reused when
 * the strip advances, so a slot's position in the list and its Index differ after the first
 * NextIcon. Moves and fades take simulated time, which the tests run before reading the results.
 */
#include "battle_stage/turn_strip/turn_strip.h"

#include "displays/display_fixture.h"
#include "platform/render/sprite.h"

namespace tactics {
namespace {

class Strip : public GameTest {
protected:
    // The templates are added before the spawn because the scene text names the prefab by path.
    Strip() {
        AddBattleScreenTemplates(*this);
        screen = Spawn(R"({"name": "Screen", "layer": "UI", "components": [{"type": "Canvas"}],
            "children": [{"name": "TurnStrip", "template": "Battle/UI/TurnStrip.prefab"}]})");
        strip = screen->Find("TurnStrip")->GetComponent<CUIupdate>();
        RunFrames(1);
    }

    // Starts from a cleared strip and ranks once, after the last entry. Ids run from 100 up, the
    // second value cycles through 1001 to 1004, and the third is true for even entries: Queue(3)
    // adds 100, 101, 102 with true, false, true.
    void Queue(int count) {
        strip->ClearAllIcon();
        for (int i = 0; i < count; ++i) {
            strip->AddIcon(100 + i, 1001 + i % 4, i % 2 == 0, true);
        }
        strip->IconRank();
    }

    Handle<CUIupdate_HeadIcon> Slot(int i) const { return strip->List_CUIupdate_HeadIcon.At(i); }

    /// The game id shown at each place, 0 for none.
    std::vector<int> Places() const {
        // Prefilled with 0, so a place that no slot claims reads as 0.
        std::vector<int> places(8, 0);
        for (const Handle<CUIupdate_HeadIcon>& slot : strip->List_CUIupdate_HeadIcon) {
            // Hidden slots are skipped by their large Index, so kHidden has to stay above 100. Any
            // other Index outside 0 to 7 makes at() throw and fails the test.
            if (slot->Index <= 100) {
                places.at(slot->Index) = slot->GameId;
            }
        }
        return places;
    }

    Handle<SceneObject> screen;
    Handle<CUIupdate> strip;
};

TEST_F(Strip, LaysOutTheFirstEightAndHidesTheRest) {
    EXPECT_EQ(TurnStrip::Current, strip);
    // Eight places 102 apart and centred on 0: -357 + 7 * 102 = 357.
    EXPECT_THAT(strip->List_CUIupdate_HeadIcon_PosX.View(),
                ElementsAre(-357, -255, -153, -51, 51, 153, 255, 357));
    Queue(3);
    EXPECT_EQ(strip->HeadDataIndex(), 3);
    EXPECT_THAT(Places(), ElementsAre(100, 101, 102, 0, 0, 0, 0, 0));
    for (int i = 3; i < 8; ++i) {
        EXPECT_FALSE(Slot(i)->Owner().IsActiveSelf());
        EXPECT_EQ(Slot(i)->Index, CUIupdate_HeadIcon::kHidden);
    }
    // Entry 0 was added with true and shows its left background; entry 1 was added with false and
    // shows the right image.
    EXPECT_TRUE(Slot(0)->Img_LeftBG->Owner().IsActiveSelf());
    EXPECT_FALSE(Slot(1)->Img_LeftBG->Owner().IsActiveSelf());
    EXPECT_TRUE(Slot(1)->Img_RightImg->Owner().IsActiveSelf());
    EXPECT_FALSE(Slot(0)->HeadMask->IsActiveSelf()) << "the mask flag is not kept";
    Queue(0);
    EXPECT_THAT(Places(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0));
}

TEST_F(Strip, AdvancesOnePlaceAndRefillsTheLastWhileTheQueueLasts) {
    Queue(12);
    EXPECT_THAT(Places(), ElementsAre(100, 101, 102, 103, 104, 105, 106, 107));
    // The last place is drawn smaller and 4 units lower than the 300 that a slot reaches when it
    // moves forward.
    EXPECT_FLOAT_EQ(Slot(7)->Owner().LocalScale().x, 0.75f);
    EXPECT_FLOAT_EQ(Slot(7)->Rect().AnchoredPosition().y, 296);

    strip->NextIcon(1, false);
    EXPECT_FLOAT_EQ(Slot(7)->Owner().LocalScale().x, 1) << "at once";
    EXPECT_THAT(Places(), ElementsAre(101, 102, 103, 104, 105, 106, 107, 108));
    EXPECT_EQ(Slot(0)->Index, 7) << "the old first, hidden and brought in at the end";
    // The slide from 357 to 255 is still under way after 0.25 s and finished by 0.55 s.
    RunSeconds(0.25);
    const float halfway = Slot(7)->Rect().AnchoredPosition().x;
    EXPECT_GT(halfway, 255);
    EXPECT_LT(halfway, 357);
    RunSeconds(0.3);
    EXPECT_THAT(Slot(7)->Rect().AnchoredPosition(), IsNear(Vector2(255, 300)));
    EXPECT_THAT(Slot(1)->Rect().AnchoredPosition(), IsNear(Vector2(-357, 300)));

    // The first argument is weighed against the queue length: 12 - 1 = 11 still covers eight
    // places, so 108 came in above, while 12 - 5 = 7 does not, and the last place stays empty.
    strip->NextIcon(5, false);
    EXPECT_THAT(Places(), ElementsAre(102, 103, 104, 105, 106, 107, 108, 0)) << "12 - 5 < 8";

    // A caller that counts past the queue brings in nothing rather than failing.
    Queue(8);
    // By the count, 8 - 0 = 8 would still fill the strip, but all eight entries are already out.
    strip->NextIcon(0, true);
    EXPECT_THAT(Places(), ElementsAre(101, 102, 103, 104, 105, 106, 107, 0));
}

TEST_F(Strip, ShowsRoundsAndNumbersTheSkillNamesWithinThem) {
    strip->ShowRound();
    strip->ShowRound();
    strip->ShowRound();
    EXPECT_EQ(strip->RoundText->text, "Round. 03");
    EXPECT_TRUE(strip->RoudnUI->IsActiveSelf());
    for (int i = 0; i < 9; ++i) {
        strip->ShowRound();
    }
    EXPECT_EQ(strip->RoundText->text, "Round. 12");
    EXPECT_EQ(strip->RoundNumber->text, "12");
    EXPECT_EQ(strip->TipsRoundText->text, "Round.12");
    // The round display goes away by itself, without a call to hide it.
    RunSeconds(2.6);
    EXPECT_FALSE(strip->RoudnUI->IsActiveSelf());

    std::string indexes;
    // The index is padded to two digits and keeps counting within the round. The tenth call passes
    // false, which leaves the red frame showing.
    for (int i = 0; i < 10; ++i) {
        strip->ShowAtkName("斩击", 1001, "剑士", i % 2 == 0, 0);
        indexes += strip->SkillName_Index->text + " ";
    }
    EXPECT_EQ(indexes, "01 02 03 04 05 06 07 08 09 10 ");
    EXPECT_TRUE(strip->SkillName_Frame_Red->Owner().IsActiveSelf());
    EXPECT_FALSE(strip->SkillName_Go->IsActiveSelf());
    RunSeconds(0.6);
    EXPECT_TRUE(strip->SkillName_Go->IsActiveSelf()) << "once the drawing has faded in";
    strip->HidShowAtkName();
    RunSeconds(0.6);
    EXPECT_FALSE(strip->SkillName_Go->IsActiveSelf());

    strip->ShowAtkName("无名", 0, "无", true, 0);
    EXPECT_EQ(strip->AtkOrder(), 10) << "template id 0 shows nothing";
    // Moves round 12 on to 13 and restarts the skill count, since skills are numbered within their
    // round.
    strip->RoundAddOne();
    EXPECT_EQ(strip->AtkOrder(), 0);
    EXPECT_EQ(strip->TipsRoundText->text, "Round.13");
    // Puts the round count back to zero, so the next ShowRound shows 01.
    strip->SetZore();
    strip->ShowRound();
    EXPECT_EQ(strip->RoundText->text, "Round. 01");
}

TEST_F(Strip, NeedsEightSlots) {
    const Handle<SceneObject> broken = Spawn(R"({"name": "Short", "layer": "UI",
        "components": [{"type": "CUIupdate", "List_CUIupdate_HeadIcon": ["./A"]}],
        "children": [{"name": "A", "components": [{"type": "CUIupdate_HeadIcon"}]}]})");
    RunFrames(1);
    EXPECT_THAT(TakeLog(LogLevel::Error), HasSubstr("has 1 slots and needs 8"));
    EXPECT_EQ(TakeUncaughtCount(), 1);
}

TEST_F(Strip, BadgesAndCardsShowTheirValues) {
    const Handle<SceneObject> badge = Spawn(R"({"name": "Badge", "layer": "UI", "children": [
        {"name": "Bg", "components": [{"type": "Image"}]},
        {"name": "Text", "components": [{"type": "Text"}, {"type": "Outline"}]}],
        "components": [{"type": "CUIAtkOrder", "BgImg": "./Bg", "AtkOrderText": "./Text",
                        "outline": "./Text"}]})");
    const Handle<CUIAtkOrder> order = badge->GetComponent<CUIAtkOrder>();
    // Two separate sprites, so that comparing them by identity tells which one was chosen.
    order->Sprite_blue = New<Sprite>(New<Texture>(1, 1), Rect{0, 0, 1, 1}, Vector2(0), 1.0f);
    order->Sprite_yellow = New<Sprite>(New<Texture>(1, 1), Rect{0, 0, 1, 1}, Vector2(0), 1.0f);
    // A negative order prints as a question mark, while 0 below is an ordinary number.
    order->SetOrder(-1, true, false);
    EXPECT_EQ(order->AtkOrderText->text, "?");
    EXPECT_EQ(order->BgImg->sprite, order->Sprite_yellow);
    EXPECT_EQ(order->outline->effectColor, (Color{1, 201 / 255.0f, 0, 128 / 255.0f}));
    EXPECT_THAT(badge->LocalPosition(), IsNear(Vector3(-10, 60, 0)));
    order->SetOrder(0, false, true);
    EXPECT_EQ(order->AtkOrderText->text, "0");
    EXPECT_EQ(order->BgImg->sprite, order->Sprite_blue);
    EXPECT_THAT(badge->LocalScale(), IsNear(Vector3(0.6f, 0.6f, 1)));

    const Handle<SceneObject> card = Spawn(R"({"name": "Card", "layer": "UI", "children": [
        {"name": "Star", "active": false}, {"name": "Stars"}, {"name": "Lv", "components":
        [{"type": "Text"}]}, {"name": "Occ", "components": [{"type": "Image"}]}],
        "components": [{"type": "CUIStart", "PreStart": "./Star", "StartRoot": "./Stars",
                        "LvText": "./Lv", "OccIcon": "./Occ"}]})");
    const Handle<CUIStart> start = card->GetComponent<CUIStart>();
    const Ref<Sprite> kept = order->Sprite_blue;
    start->OccIcon->sprite = kept;
    start->SetAbt("none", 30, 2, 3, 5, "Name");
    // The second call replaces the first: 4 stars remain, not 3 + 4 = 7.
    start->SetAbt("none", 31, 2, 4, 5, "Name");
    RunFrames(1);
    EXPECT_EQ(card->Find("Stars")->ChildCount(), 4);
    EXPECT_EQ(start->LvText->text, "31");
    EXPECT_EQ(start->OccIcon->sprite, kept) << "occupation 5 has no icon";
}

}  // namespace
}  // namespace tactics
