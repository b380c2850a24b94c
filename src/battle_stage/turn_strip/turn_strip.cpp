/*
 * Runs the turn-order strip together with the round and skill-name banners. Units are queued as
 * HeadData, IconRank lays the front of the queue into the slots, and each NextIcon shifts the
 * strip and draws the entry at headDataIndex_ into the freed place. OnStart has to run before
 * either of them, because it records the places they move slots to. A slot's Index, not its active
 * flag, tells whether it is in use. Both round methods restart the count that numbers the
 * skill-name banners.
 */
#include "battle_stage/turn_strip/turn_strip.h"

#include <fmt/format.h>

#include "battle_stage/hud/shown.h"
#include "frame/content/resources.h"
#include "platform/core/error.h"
#include "platform/core/number.h"
#include "platform/tween/tweens.h"

namespace tactics {
namespace {

constexpr float kBannerFadeSeconds = 0.5f;
constexpr float kRoundBannerSeconds = 2.5f;

void SetText(const Handle<Text>& text, std::string value) {
    if (text) {
        text->text = std::move(value);
    }
}

// The tween is returned so that the caller can attach what should follow the fade.
Tween FadeTo(Graphic& graphic, float alpha, float seconds) {
    return TweenAlpha(
        graphic, [](const Graphic& g) { return g.color; },
        [](Graphic& g, const Color& c) { g.color = c; }, alpha, seconds);
}

/// "01" to "09", then "10" on.
std::string TwoDigits(int number) {
    return number <= 9 ? fmt::format("0{}", number) : std::to_string(number);
}

}  // namespace

// Falls back to the owner's rectangle, adding one if needed, so callers always get a reference
// they can use; ThisRect itself stays unset.
RectTransform& CUIupdate_HeadIcon::Rect() const {
    return ThisRect ? *ThisRect : *Owner().GetOrAddComponent<RectTransform>();
}

void CUIupdate_HeadIcon::SetHeadIcon(int _gameId, int _HeroID, bool _Isleft, bool IsMask,
                                     int _Index, float _posx, float _posy, float _Scal) {
    GameId = _gameId;
    Owner().SetActive(true);
    Index = _Index;
    if (Img_Head) {
        CMgrRes::Instance().SetHotSprite(
            Img_Head, fmt::format("ABOriginal/Role/{}/CircleIcon/cir.png", _HeroID), false,
            nullptr);
    }
    SetPos(_posx, _posy, _Scal);
    SetShown(Img_LeftBG, _Isleft);
    SetShown(Img_RightImg, !_Isleft);
    SetShown(HeadMask, IsMask);
}

// Also activates the slot but leaves Index alone, so a slot that was hidden still counts as hidden
// until Index is set.
void CUIupdate_HeadIcon::SetPos(float _posx, float _posy, float _Scal) {
    Owner().SetActive(true);
    Rect().SetAnchoredPosition({_posx, _posy});
    Owner().SetLocalScale(Vector3(_Scal));
}

// The Index of 999 is what lets NextIcon pick this slot again for the last place.
void CUIupdate_HeadIcon::Hid() {
    Index = kHidden;
    Owner().SetActive(false);
}

void CUIupdate::OnWake() {
    Instance = this;
    TurnStrip::Current = this;
}

void CUIupdate::OnDestroy() {
    // A strip destroyed after a newer one woke must not clear the newer one's Instance.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void CUIupdate::OnStart() {
    const List<Handle<CUIupdate_HeadIcon>> slots = List_CUIupdate_HeadIcon.OrEmpty();
    if (slots.Count() < kShownSlots) {
        throw Error("the turn-order strip has {} slots and needs {}", slots.Count(), kShownSlots);
    }
    // A fresh list, so a second start would not append to the old places. The x values lose their
    // fraction: 103.7 is kept as 103.
    List_CUIupdate_HeadIcon_PosX = List<int>();
    for (const Handle<CUIupdate_HeadIcon>& slot : slots) {
        List_CUIupdate_HeadIcon_PosX.Add(static_cast<int>(slot->Rect().AnchoredPosition().x));
    }
    // The last place has a height and scale of its own, taken from slot 7; slot 1 supplies the
    // height for places 0 to 6. All this is read before any tween moves the slots.
    posY_2 = slots.At(7)->Rect().AnchoredPosition().y;
    posY_1 = slots.At(1)->Rect().AnchoredPosition().y;
    scal8 = slots.At(7)->Owner().LocalScale().x;
    SetShown(SkillName_Go, false);
}

void CUIupdate::AddIcon(int _gameId, int id, bool _Isleft, bool /*IsMask*/) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    const Ref<HeadData> data = New<HeadData>();
    data->id = id;
    data->_gameId = _gameId;
    data->_Isleft = _Isleft;
    List_headDatas.Add(data);
}

// The slots and headDataIndex_ stay as they are until the next IconRank, which hides every slot if
// the queue is still empty.
void CUIupdate::ClearAllIcon() {
    List_headDatas.Clear();
}

// Slot i gets place i again, whatever order NextIcon left the slots in. With 5 entries, slots 5
// and up are hidden and headDataIndex_ ends at 5; with 10, eight are laid out and it ends at 8,
// the next one to bring in.
void CUIupdate::IconRank() {
    const int count = List_headDatas.Count();
    const int slotCount = List_CUIupdate_HeadIcon.Count();
    headDataIndex_ = 0;
    if (count < kShownSlots) {
        for (int i = count; i < slotCount; ++i) {
            List_CUIupdate_HeadIcon.At(i)->Hid();
        }
        if (count == 0) {
            return;
        }
    }
    for (int i = 0; i < std::min(count, kShownSlots); ++i) {
        const Ref<HeadData> data = List_headDatas.At(i);
        const bool isLast = i == kShownSlots - 1;
        List_CUIupdate_HeadIcon.At(i)->SetHeadIcon(data->_gameId, data->id, data->_Isleft,
                                                   data->IsMask, i, PosX(i),
                                                   isLast ? posY_2 : posY_1, isLast ? scal8 : 1);
        ++headDataIndex_;
    }
}

void CUIupdate::NextIcon(int _Index, bool _IsFast) {
    const float seconds = _IsFast ? 1.5f : 0.5f;
    for (const Handle<CUIupdate_HeadIcon>& slot : List_CUIupdate_HeadIcon) {
        if (slot->Index > 100) {
            continue;
        }
        // The front unit has acted: its slot leaves the strip here and becomes free for the search
        // below.
        if (slot->Index == 0) {
            slot->Hid();
            continue;
        }
        slot->Index = WrapSub(slot->Index, 1);
        RectTransform& rectangle = slot->Rect();
        TweenProperty(rectangle, &RectTransform::AnchoredPosition,
                      &RectTransform::SetAnchoredPosition, Vector2(PosX(slot->Index), posY_1),
                      seconds);
        // This slot has just left the last place, 7 to 6, so it drops that place's scale at once
        // while its position still glides.
        if (slot->Index == kShownSlots - 2) {
            slot->Owner().SetLocalScale(Vector3(1));
        }
    }
    // The caller's count may run ahead of the queue; then there is nothing to bring in.
    if (WrapSub(List_headDatas.Count(), _Index) < kShownSlots || headDataIndex_ < 0 ||
        headDataIndex_ >= List_headDatas.Count()) {
        // With 10 entries, an _Index of 2 leaves 8 and the last place is filled; 3 leaves 7, and
        // the strip only gets shorter.
        return;
    }
    for (const Handle<CUIupdate_HeadIcon>& slot : List_CUIupdate_HeadIcon) {
        if (slot->Index > 100) {
            const int last = kShownSlots - 1;
            slot->Index = last;
            slot->SetPos(PosX(last), posY_2, scal8);
            const Ref<HeadData> data = List_headDatas.At(headDataIndex_);
            slot->SetHeadIcon(data->_gameId, data->id, data->_Isleft, data->IsMask, last,
                              PosX(last), posY_2, scal8);
            ++headDataIndex_;
            // One slot is filled per call, even if more are hidden.
            return;
        }
    }
}

// For round 3 the texts read "Round. 03", "3" and "Round.3". The banner is hidden again by
// IeHideRound after its wait.
void CUIupdate::ShowRound() {
    atkOrder_ = 0;
    round = WrapAdd(round, 1);
    SetText(RoundText, fmt::format("Round. {}", TwoDigits(round)));
    SetText(RoundNumber, std::to_string(round));
    SetShown(GmaeStartUI, false);
    SetShown(RoudnUI, true);
    SetText(TipsRoundText, fmt::format("Round.{}", round));
    StartRoutine(IeHideRound());
}

Routine CUIupdate::IeHideRound() {
    co_await Seconds(kRoundBannerSeconds);
    SetShown(RoudnUI, false);
}

// Counts a round as ShowRound does but without the banner, and leaves RoundText and RoundNumber
// unchanged.
void CUIupdate::RoundAddOne() {
    atkOrder_ = 0;
    round = WrapAdd(round, 1);
    SetShown(GmaeStartUI, false);
    SetShown(RoudnUI, false);
    SetText(TipsRoundText, fmt::format("Round.{}", round));
}

void CUIupdate::ShowAtkName(const std::string& name, int id, const std::string& _RoleName,
                            bool _Isleft, int /*_index*/) {
    // Returning before the count goes up means that a skipped banner uses no number.
    if (!SkillName_BG || id == 0 || !IsActiveAndEnabled()) {
        return;
    }
    if (SkillName_Drawing) {
        CMgrRes::Instance().SetHotSprite(SkillName_Drawing,
                                         fmt::format("ABOriginal/Role/{}/FightIcon/fight.png", id),
                                         false, nullptr);
    }
    SetText(SkillName_Text, name);
    // Raised before it is shown, so the first banner of a round reads "01".
    ++atkOrder_;
    SetShown(SkillName_Frame_Blue, _Isleft);
    SetShown(SkillName_Frame_Red, !_Isleft);
    SetText(SkillName_Index, TwoDigits(atkOrder_));
    SetText(SkillName_RoleName, _RoleName);
    if (SkillName_Drawing) {
        FadeTo(*SkillName_Drawing, 1, kBannerFadeSeconds)
            .OnComplete([self = Handle<CUIupdate>(this)] {
                // The strip may be destroyed before the fade ends, so the callback tests a handle
                // instead of relying on this.
                if (self) {
                    SetShown(self->SkillName_Go, true);
                }
            });
    } else {
        // With no drawing there is no fade to wait for, so the banner appears at once.
        SetShown(SkillName_Go, true);
    }
}

// The banner is switched off only when the fade ends; doing it first would cut the fade from view.
void CUIupdate::HidShowAtkName() {
    if (SkillName_Drawing) {
        FadeTo(*SkillName_Drawing, 0, kBannerFadeSeconds)
            .OnComplete([self = Handle<CUIupdate>(this)] {
                if (self) {
                    SetShown(self->SkillName_Go, false);
                }
            });
    } else {
        SetShown(SkillName_Go, false);
    }
}

}  // namespace tactics
