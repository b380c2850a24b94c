/*
 * Checks the numbers that fly off a unit when its HP changes, and the bars that show HP, lost HP
 * and shield. SetHpDown changes the stored HP and starts a number, at once or after a delay;
 * frames then move the numbers and remove them. SetHpStrip turns the stored values and the unit's
 * state into fills and text. The display tests write values, run time and read the scene, while
 * NumberMotion works on HpMove without a scene and DrawnBars compares rendered pixels.
 */
#include "battle_rules/constants.h"
#include "displays/display_fixture.h"
#include "platform/render/graphics.h"

namespace tactics {
namespace {

using Numbers = DisplayTest<GameTest>;

constexpr float kTextY = 60;  // of the template's text

TEST_F(Numbers, NormalHitsFanOutAndPushTheOlderOnesBack) {
    const Handle<CRoleUI> display = MakeDisplay(true, 1000, 1000);
    RunFrames(1);
    for (int i = 0; i < 3; ++i) {
        display->SetHpDown(-10, AtkNumberType::NorAtk, 0, 0, 1, 1, false, 0);
    }
    const auto texts = NumberTexts(*display);
    ASSERT_EQ(texts.size(), 3u);
    // A new hit starts 0.5 further right and 1.5 higher than the one before, and moves the older
    // ones 1 back in z, so the newest stays at 0. No frame runs between the hits, so these are
    // starting positions.
    const float xs[] = {-100, -99.5f, -99}, ys[] = {-20, -18.5f, -17}, zs[] = {-2, -1, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_THAT(texts[i]->Owner().LocalPosition(), IsNear(Vector3(xs[i], kTextY + ys[i], 0)));
        EXPECT_FLOAT_EQ(display->List_Hp_Up.At(i)->MyGo->LocalPosition().z, zs[i]);
    }
    EXPECT_EQ(display->Cout_Atk, 3);
    EXPECT_EQ(display->Uidata_Hp, 970);
    RunSeconds(1.1);
    EXPECT_EQ(display->Cout_Atk, 0);

    // A right-side skill number while one normal hit is in flight.
    const Handle<CRoleUI> right = MakeDisplay(false, 1000, 1000);
    RunFrames(1);
    right->SetHpDown(-10, AtkNumberType::NorAtk, 0, 0, 1, 1, false, 0);
    right->SetHpDown(-10, AtkNumberType::Skill, 0, 0, 1, 1, false, 0);
    // Mirrored to positive x. The normal hit in flight shifts the skill number by one step, 100 -
    // 0.5, but not in height, which stays at -20.
    EXPECT_THAT(NumberTexts(*right)[1]->Owner().LocalPosition(),
                IsNear(Vector3(99.5f, kTextY - 20, 0)));
}

TEST_F(Numbers, ShowTheirValueSignCritAndBlockedPart) {
    const Handle<CRoleUI> display = MakeDisplay(true, 500, 1000);
    RunFrames(1);
    // Zero damage still gives a number when part of the hit was blocked, as in 0(120). A crit
    // enlarges the number by 1.2, from 0.641 to about 0.769, and adds the mark.
    const struct {
        int damage, blocked, crit;
        AtkNumberType kind;
        const char* text;
        float scale;
    } kCases[] = {
        {250, 0, 1, AtkNumberType::AddHp, "+250<size=80>!</size>", 0.641f * 1.2f},
        {-180, 120, 0, AtkNumberType::Skill, "-180(120)", 0.641f},
        {0, 120, 0, AtkNumberType::Skill, "0(120)", 0.641f},
        {-75, 0, 1, AtkNumberType::NorAtk, "-75<size=80>!</size>", 0.641f * 1.2f},
    };
    for (const auto& c : kCases) {
        display->SetHpDown(c.damage, c.kind, c.crit, 0, 0, 1, false, c.blocked);
        const Handle<Text> text = NumberTexts(*display).back();
        EXPECT_EQ(text->text, c.text);
        EXPECT_EQ(text->bold, c.crit == 1) << c.text;
        EXPECT_NEAR(display->List_Hp_Up.Last()->MyGo->LocalScale().x, c.scale, 1e-5f) << c.text;
    }
    EXPECT_THAT(NumberTexts(*display)[0]->color, testing::Eq(CRoleUI::Color32_HpGreen));
    const int count = display->List_Hp_Up.Count();
    display->SetHpDown(0, AtkNumberType::Skill, 0, 0, 0, 1, false, 0);
    EXPECT_EQ(display->List_Hp_Up.Count(), count) << "nothing to show";
}

TEST_F(Numbers, WaitAndGreyOnesComeLaterOneAFrame) {
    const Handle<CRoleUI> display = MakeDisplay(false, 500, 1000);
    RunFrames(1);
    // The true makes the number wait two turn times and come out grey at 0.8 of the usual size,
    // 0.641 * 0.8 = 0.513.
    display->SetHpDown(-5, AtkNumberType::Skill, 0, 0, 0, 1, true, 0);
    EXPECT_EQ(display->List_Hp_Up.Count(), 0);
    EXPECT_EQ(display->Uidata_Hp, 495) << "the value is applied at once";
    RunSeconds(2 * CBattleData::m_Battle_TurnTime - 0.05);
    EXPECT_EQ(display->List_Hp_Up.Count(), 0);
    RunFrames(4);
    ASSERT_EQ(display->List_Hp_Up.Count(), 1);
    const Ref<HpMove> grey = display->List_Hp_Up.At(0);
    EXPECT_EQ(NumberTexts(*display)[0]->color, CRoleUI::Color32_HpGary);
    EXPECT_NEAR(grey->MyGo->LocalScale().x, 0.641f * 0.8f, 1e-5f);
    EXPECT_NEAR(grey->MyGo->LocalPosition().y, 80, 1e-4f);

    // Both are due at the same moment, 0.1 s from now, yet start in successive frames: the count
    // goes 1, 2, 3 with the grey one still alive.
    display->SetHpDown(-1, AtkNumberType::Skill, 0, 0.1f, 0, 0, false, 0);
    display->SetHpDown(-2, AtkNumberType::Skill, 0, 0.1f, 0, 0, false, 0);
    RunFrames(5);  // 0.1 s
    RunFrames(1);
    EXPECT_EQ(display->List_Hp_Up.Count(), 2);
    RunFrames(1);
    EXPECT_EQ(display->List_Hp_Up.Count(), 3);

    RunSeconds(3);
    EXPECT_EQ(display->List_Hp_Up.Count(), 0);
    EXPECT_EQ(display->Owner().Find("All/Numbers")->ChildCount(), 0);
}

TEST_F(Numbers, NeedTheTextOfTheirTemplateAndALiveDisplay) {
    const Handle<CRoleUI> display = MakeDisplay(true, 500, 1000);
    RunFrames(1);
    // While inactive, SetHpDown changes nothing, not even the stored HP; SetHPMax, tested further
    // down, does work on a hidden display.
    display->Owner().SetActive(false);
    display->SetHpDown(-5, AtkNumberType::Skill, 0, 0, 0, 1, false, 0);
    EXPECT_EQ(display->Uidata_Hp, 500);
    display->Owner().SetActive(true);
    display->Owner().Find("All/HitHp/SS/root/Hit_Ui_Root/HpText1")->DestroyNow();
    SetGlobal("display", display);
    EXPECT_THAT(LuaError("display:SetHpDown(-5, Game.AtkNumberType.Skill, 0, 0, 0, 1, false, 0)"),
                HasSubstr("has no text at SS/root/Hit_Ui_Root/HpText1"));
    display->Owner().DestroyNow();
    EXPECT_THAT(LuaError("display:SetHPWithoutNumber(3)"), HasSubstr("SetHPWithoutNumber"));
}

TEST(NumberMotion, PushesMoveOlderNumbersFasterAndBossNumbersLiveLonger) {
    HpMove move;
    move.Init(true, true, true);
    EXPECT_FLOAT_EQ(move.LifeTime, 3);
    EXPECT_FLOAT_EQ(move.speedx, -75);
    EXPECT_FLOAT_EQ(move.speedx_add1, 50);
    HpMove down;
    down.Init(false, false, false);
    EXPECT_FLOAT_EQ(down.speedy, -200);
    EXPECT_FLOAT_EQ(down.LifeTime, 0.9f);
    // With addNumber at 2, SetSpeed raises timeSpeed from 1 to 2.5, so a number pushed by newer
    // ones hurries on.
    down.addNumber = 2;
    down.timeSpeed = 1;
    down.SetSpeed();
    EXPECT_FLOAT_EQ(down.timeSpeed, 2.5f);
}

using Bars = DisplayTest<GameTest>;

float FillOf(const Ref<Material>& material) {
    return material->GetFloat("_xuetiao");
}

TEST_F(Bars, ShieldFillsAgainstHalfTheMaximumWithAFloor) {
    const Handle<CRoleUI> display = MakeDisplay(true, 1000, 1000);
    // The fill is the shield over half the maximum: 800 / 500 = 1.6, with no cap at 1. For 50 that
    // would be 0.1, but a small shield is raised to 0.2, and zero stays zero. With a maximum of 1
    // the divisor is 1 rather than 0.5, so 5 gives 5.
    for (const auto& [shield, maxHp, fill] :
         {std::tuple{50, 1000, 0.2f}, {800, 1000, 1.6f}, {5, 1, 5.0f}, {0, 1000, 0.0f}}) {
        unit->Shield_Value = shield;
        display->Uidata_HpMax = maxHp;
        display->SetHpStrip();
        EXPECT_FLOAT_EQ(FillOf(display->Mat_Shield), fill) << shield << " of " << maxHp;
        EXPECT_EQ(display->Shield_HpBg->IsActiveSelf(), shield > 0);
    }
    // A maximum of zero must give an empty bar and the text 0, not a division by zero.
    display->Uidata_HpMax = 0;
    display->SetHpStrip();
    EXPECT_EQ(FillOf(display->Mat_Hpbar), 0);
    EXPECT_EQ(display->Hptext->text, "0");

    // Death overrides the stored values: the HP is written back as 0 and the shield of 300 is not
    // shown.
    view->Dead = true;
    display->Uidata_HpMax = 1000;
    unit->Shield_Value = 300;
    display->SetHpStrip();
    EXPECT_EQ(display->Uidata_Hp, 0);
    EXPECT_EQ(FillOf(display->Mat_Shield), 0);
    EXPECT_EQ(display->Hptext->text, "0");
}

TEST_F(Bars, TheDelayedBarFollowsOnlyWithoutAShield) {
    const Handle<CRoleUI> display = MakeDisplay(true, 1000, 1000);
    // _xuetiaoYanchi is the trailing fill. It starts at 1 here and slides to the new fill of 0.4
    // in about a second, while _xuetiao jumps there at once.
    display->Mat_Hpbar->SetFloat("_xuetiaoYanchi", 1);
    EXPECT_EQ(display->Hpbar->GetComponent<Image>()->material, display->Mat_Hpbar);
    display->SetHPWithoutNumber(400);
    EXPECT_FLOAT_EQ(FillOf(display->Mat_Hpbar), 0.4f);
    EXPECT_EQ(display->Hptext->text, "400");
    RunSeconds(0.5);
    const float halfway = display->Mat_Hpbar->GetFloat("_xuetiaoYanchi");
    EXPECT_LT(halfway, 1);
    EXPECT_GT(halfway, 0.4f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(display->Mat_Hpbar->GetFloat("_xuetiaoYanchi"), 0.4f);

    unit->Shield_Value = 100;
    display->SetHPWithoutNumber(200);
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(FillOf(display->Mat_Hpbar), 0.2f);
    EXPECT_FLOAT_EQ(display->Mat_Hpbar->GetFloat("_xuetiaoYanchi"), 0.4f);
    EXPECT_NE(MakeDisplay(true, 1, 1)->Mat_Hpbar, display->Mat_Hpbar) << "each its own";
}

TEST_F(Bars, NewHpAndMaximumLeaveTheShownHpWhereTheyShould) {
    for (const AtkNumberType kind :
         {AtkNumberType::NorAtk, AtkNumberType::Skill, AtkNumberType::AddHp, AtkNumberType::Shield,
          AtkNumberType::EX}) {
        const Handle<CRoleUI> display = MakeDisplay(true, 300, 1000);
        RunFrames(1);
        display->SetHPNew(700, kind, 0);
        RunSeconds(0.5);
        EXPECT_EQ(display->Uidata_Hp, 700) << static_cast<int>(kind);
        EXPECT_EQ(display->Hptext->text, "700");

        // Lowering the maximum by 500 keeps 700 HP first and then cuts it to the new maximum, 500.
        // A rise behaves differently: at the end of the test, 200 more maximum also adds 200 to
        // the HP, 300 to 500.
        display->SetHPMax(-500, kind);
        RunSeconds(0.5);
        EXPECT_EQ(display->Uidata_HpMax, 500);
        EXPECT_EQ(display->Uidata_Hp, 500) << "kept, then clamped";
        display->Owner().SetActive(false);
        display->SetHPMax(-100, kind);
        EXPECT_EQ(display->Uidata_Hp, 400) << "also while hidden";
        display->Owner().SetActive(true);
        display->Owner().Destroy();
    }
    const Handle<CRoleUI> display = MakeDisplay(true, 300, 1000);
    RunFrames(1);
    display->SetHPMax(200, AtkNumberType::Skill);
    EXPECT_EQ(display->Uidata_HpMax, 1200);
    EXPECT_EQ(display->Uidata_Hp, 500) << "a rise raises the shown HP";
}

TEST_F(Bars, AWorldBossStripFollowsItsFraction) {
    // Built without MakeDisplay, so the fixture gives this display no unit or view. Its fill goes
    // to an Image's fillAmount instead of a material: 250 / 1000 = 0.25.
    const Handle<SceneObject> boss = Spawn(R"({"name": "Boss", "layer": "UI", "children": [
        {"name": "Strip", "components": [{"type": "Image", "mode": "Filled"}]},
        {"name": "Marker", "rect": {"sizeDelta": [10, 10]}, "components": [{"type": "Image"}]}],
        "components": [{"type": "CRoleUI", "IsWorldBoss": true, "HpBarBg": "./Strip",
                        "Right_HpbarBG": "./Marker"}]})");
    const Handle<CRoleUI> display = boss->GetComponent<CRoleUI>();
    display->init(500, 1000, false);
    EXPECT_THAT(display->Right_HpbarBG->Rectangle().AnchoredPosition(),
                IsNear(Vector2(-40.5f, 461.5f)));
    display->Uidata_HpMax = 1000;
    display->Uidata_Hp = 250;
    display->SetHpStrip();
    EXPECT_FLOAT_EQ(boss->Find("Strip")->GetComponent<Image>()->fillAmount, 0.25f);
}

class DrawnBars : public DisplayTest<DrawnTest> {
protected:
    DrawnBars() : DisplayTest<DrawnTest>(400, 200) {}
};

TEST_F(DrawnBars, TheShaderDrawsFillLossAndShield) {
    const Handle<CRoleUI> display = MakeDisplay(true, 1000, 1000);
    display->Owner().SetLocalScale(Vector3(2));
    unit->Shield_Value = 250;
    display->SetHPWithoutNumber(600);
    // Written after the HP, and it holds because the trail does not move while there is a shield.
    // Fill 0.6, trail 0.8 and shield 250 / 500 = 0.5 put the sampled points well inside their
    // zones: 0.3, 0.7 and 0.9 on the bar, 0.25 and 0.75 on the shield.
    display->Mat_Hpbar->SetFloat("_xuetiaoYanchi", 0.8f);
    RunFrames(1);
    SaveScreenshot("hp_bar_with_shield");
    // The bar spans x 42 to 358 around the middle of the screen at y 100.
    const auto left = [](float fraction) { return static_cast<int>(42 + 316 * fraction); };
    EXPECT_THAT(Pixel(left(0.3f), 100), LooksLike("4CD66B")) << "the fill";
    EXPECT_THAT(Pixel(left(0.7f), 100), LooksLike("F0553D")) << "just lost";
    EXPECT_THAT(Pixel(left(0.9f), 100), LooksLike("141821")) << "the background";
    EXPECT_THAT(Pixel(left(0.25f), 126), LooksLike("7CF7FE")) << "the shield";
    EXPECT_THAT(Pixel(left(0.75f), 126), LooksLike("141821")) << "beyond the shield";
}

}  // namespace
}  // namespace tactics
