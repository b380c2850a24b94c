/*
 * Shows damage and healing as numbers that drift and fade over a unit. AddHpDown copies the number
 * template, pairs the copy with an HpMove in List_Hp_Up, and sets its colour, place, text and
 * size. UpData_HpMove runs the clocks: it passes delayed numbers to AddHpDown when they fall due
 * and destroys those whose LifeTime has run out. Each new number also hurries the older ones
 * along.
 */
#include "battle_rules/loop/battle_loop.h"
#include "battle_stage/hud/head_up_display.h"
#include "platform/core/error.h"
#include "platform/core/number.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/time.h"
#include "platform/tween/tweens.h"

namespace tactics {
namespace {

constexpr float kNumberScale = 0.641f;
constexpr float kCritScale = 1.2f;
constexpr float kGreySkillScale = 0.8f;
constexpr std::string_view kCritMark = "<size=80>!</size>";

// False when there is no battle loop. This slows the motion only; the larger scale in AddHpDown
// depends on IsWorldBoss instead.
bool IsBossFight() {
    return CKQBattleLoop::Instance && CKQBattleLoop::Instance->Bossstate == 2;
}

}  // namespace

// Scales the fields in place, so it must run once per motion. The order matters: a number that is
// not IsUp gets its fixed speedy of -200 after the boss halving, so it falls at full speed in a
// boss fight too, while its LifeTime ends at 2 * 0.6 = 1.2 times the default.
void HpMove::Init(bool _thisisleft, bool IsUp, bool _IsBossMode) {
    if (_IsBossMode) {
        LifeTime *= 2;
        Mod1time *= 2;
        speedx /= 2;
        speedy /= 2;
        speedy_add /= 2;
        speedx_add1 /= 2;
        speedy_chushi /= 2;
        Mod2time *= 2;
    }
    if (_thisisleft) {
        speedx = -speedx;
        speedx_add1 = -speedx_add1;
        speedx_add2 = -speedx_add2;
    }
    if (!IsUp) {
        speedx = 0;
        speedx_add1 = 0;
        speedy = -200;
        LifeTime *= 0.6f;
    }
}

// Called on an older number whenever a new one appears. The boost grows each time: three calls add
// 0.5, 1 and 1.5, so timeSpeed ends 3 above its start. The number also moves a step at once.
void HpMove::SetSpeed() {
    addNumber = WrapAdd(addNumber, 1);
    timeSpeed += 0.5f * static_cast<float>(addNumber);
    MoveUpdate();
}

void HpMove::MoveUpdate() {
    const float d = Time::Delta() * timeSpeed;
    if (!Mod2Wait) {
        // The first phase lasts until Mod1time drops below 0; the next call then cuts both speeds
        // to a tenth. Mod2Wait makes that happen once, and the number keeps drifting slowly
        // afterwards.
        if (Mod1time < 0) {
            Mod2Wait = true;
            speedx *= 0.1f;
            speedy *= 0.1f;
        } else {
            Mod1time -= d;
            speedx += d * speedx_add1;
        }
    }
    if (MyGo) {
        MyGo->SetLocalPosition(MyGo->LocalPosition() + d * Vector3(speedx, speedy, speedz));
    }
}

void CRoleUI::AddHpDown(int _Dmg, AtkNumberType _Skilltype, int _Crit, bool _thisisleft,
                        bool IsGray, int _blockedDamage) {
    if ((_Dmg == 0 && _blockedDamage == 0) || !Prefab_HitHp) {
        return;
    }
    // Tested on the template before copying, because the same path is followed on the copy without
    // a check.
    const Handle<SceneObject> textObject = Prefab_HitHp->Find(kNumberTextPath);
    if (!textObject || !textObject->GetComponent<Text>()) {
        throw Error("the number template {} has no text at {}", Prefab_HitHp->Name(),
                    kNumberTextPath);
    }

    const Handle<SceneObject> number = Instantiate(*Prefab_HitHp, HitNumber_Root);
    number->SetActive(true);
    number->SetLocalPosition(IsGray ? Vector3(0, 80, 0) : Vector3(0));
    float scale = IsWorldBoss ? 1 : kNumberScale;

    // Runs before the new motion joins the list, so the newcomer is neither hurried nor shifted.
    // With three numbers up, the oldest has moved by twice offsetZ, which keeps them apart in
    // depth.
    for (const Ref<HpMove>& older : List_Hp_Up) {
        older->SetSpeed();
        if (older->MyGo) {
            older->MyGo->SetLocalPosition(older->MyGo->LocalPosition() + Vector3(0, 0, offsetZ));
        }
    }
    const Ref<HpMove> motion = New<HpMove>();
    // Only normal attacks count as IsUp; the other kinds drop straight down and live shorter.
    motion->Init(_thisisleft, _Skilltype == AtkNumberType::NorAtk, IsBossFight());
    motion->MyGo = number;
    List_Hp_Up.Add(motion);

    const Handle<Text> text = number->Find(kNumberTextPath)->GetComponent<Text>();
    const float side = _thisisleft ? 1.0f : -1.0f;
    const float atkCount = static_cast<float>(Cout_Atk);
    const float skillCount = static_cast<float>(Cout_Skill);
    switch (_Skilltype) {
        case AtkNumberType::NorAtk:
            text->color = Color32_HpW;
            // Each normal hit lands a step beyond the last: with Cout_Atk at 2, it is 2 * XCout
            // and 2 * YCout past the base offset, mirrored by side.
            Pos = {side * (Atk_Offset_X + XCout * atkCount), Atk_Offset_Y + YCout * atkCount, 0};
            Cout_Atk = WrapAdd(Cout_Atk, 1);
            break;
        case AtkNumberType::Skill:
        case AtkNumberType::Shield:
            Pos = {side * (Skill_Offset_X + XCout * atkCount), Skill_Offset_Y - YCout * skillCount,
                   0};
            Cout_Skill = WrapAdd(Cout_Skill, 1);
            if (_Skilltype == AtkNumberType::Shield) {
                text->color = Color32_HpSh;
            } else if (IsGray) {
                text->color = Color32_HpGary;
                scale *= kGreySkillScale;
            } else {
                text->color = Color32_HpW;
            }
            break;
        case AtkNumberType::AddHp:
            text->color = Color32_HpGreen;
            Pos = Vector3(0);
            break;
        case AtkNumberType::EX:
            break;
    }

    const std::string value = std::to_string(_Dmg);
    const std::string sign = _Skilltype == AtkNumberType::AddHp ? "+" : "";
    // A critical heal of 120 reads "+120" and the mark; a hit of 90 with 30 blocked reads
    // "90(30)". A grey critical gets the mark and bold type but not the larger size.
    if (_Crit == 1) {
        text->text = sign + value + std::string(kCritMark);
        if (!IsGray) {
            scale *= kCritScale;
        }
        text->bold = true;
    } else {
        text->text = sign + value;
    }
    if (_blockedDamage != 0) {
        text->text += "(" + std::to_string(_blockedDamage) + ")";
    }
    number->SetLocalScale(Vector3(scale));

    // The number is fully transparent after half a second, turning white on the way, but its
    // object stays until UpData_HpMove destroys it.
    Graphic& graphic = *text;
    TweenProperty(
        graphic, [](const Graphic& g) { return g.color; },
        [](Graphic& g, const Color& c) { g.color = c; }, Color{1, 1, 1, 0}, 0.25f)
        .SetDelay(0.25f)
        .SetEase(Ease::Linear);
    SceneObject& moved = text->Owner();
    moved.SetLocalPosition(moved.LocalPosition() + Pos);
}

void CRoleUI::UpData_HpMove() {
    // Scripts may have set either list to none; then it holds nothing.
    const float step = Time::Delta();
    const List<Ref<HpMove_delay>> delayed = List_Delay.OrEmpty();
    // At most one delayed number is released per call, and the loop stops there because the
    // removal shifts the indexes. Entries behind it are not counted down in that call. It leaves
    // the list before AddHpDown runs, so it can't be released twice.
    for (int i = 0; i < delayed.Count(); ++i) {
        const Ref<HpMove_delay> pending = delayed.At(i);
        pending->_dealy -= step;
        if (pending->_dealy < 0) {
            delayed.RemoveAt(i);
            AddHpDown(pending->_Dmg, pending->_Skilltype, pending->_Crit, pending->_thisisleft,
                      pending->IsGray, pending->_blockedDamage);
            break;
        }
    }
    const List<Ref<HpMove>> shownNumbers = List_Hp_Up.OrEmpty();
    for (int i = 0; i < shownNumbers.Count(); ++i) {
        const Ref<HpMove> shown = shownNumbers.At(i);
        // LifeTime falls by plain time, not by timeSpeed, so a hurried number travels further
        // rather than vanishing sooner.
        shown->LifeTime -= step;
        if (shown->LifeTime < 0) {
            shownNumbers.RemoveAt(i);
            if (shown->MyGo) {
                shown->MyGo->Destroy();
            }
            break;
        }
    }
}

}  // namespace tactics
