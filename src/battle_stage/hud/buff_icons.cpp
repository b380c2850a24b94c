/*
 * Puts a unit's buffs on its head-up display one icon at a time and keeps the unit panel's icon
 * list in step. NewShowSkillIcon builds an entry with its widget, adds it to Bufftexts and queues
 * it; ShowNextIcon hands the front of the queue to the routine RealShowSkillIcon, which shows,
 * raises and fades it. A removal that comes before an entry's showing only marks it, and the
 * showing then finishes the job. Bufftexts holds the live entries, marked_ those waiting to leave,
 * and inPanel_ those the panel has been told of.
 */
#include "battle_stage/hud/buff_icons.h"

#include "battle_rules/constants.h"
#include "battle_stage/hud/head_up_display.h"
#include "battle_stage/hud/unit_panel.h"
#include "frame/content/resources.h"
#include "platform/core/error.h"
#include "platform/core/number.h"
#include "platform/core/text.h"
#include "platform/scene/instantiate.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"

namespace tactics {
namespace {

constexpr float kFadeSeconds = 1.5f;
constexpr float kRiseHeight = 10;  // of the scene, where a shown icon ends

// An entry keeps only the text on its widget's root, so the widget is reached through that text's
// owner. The result is null once there is no text, and callers must test it.
Handle<UIBuffIconShow> WidgetOf(const UI_IconShow& entry) {
    return entry.Text ? entry.Text->Owner().GetComponent<UIBuffIconShow>() : nullptr;
}

void FadeOut(const Handle<Graphic>& graphic) {
    if (graphic) {
        TweenAlpha(
            *graphic, [](const Graphic& g) { return g.color; },
            [](Graphic& g, const Color& c) { g.color = c; }, 0, kFadeSeconds);
    }
}

// The shift is relative to the current position, so a second call on the same image moves it
// further.
void MoveLeft(const Handle<Image>& image, float distance) {
    if (image) {
        RectTransform& rectangle = image->Rectangle();
        rectangle.SetAnchoredPosition(rectangle.AnchoredPosition() - Vector2(distance, 0));
    }
}

}  // namespace

Handle<UIBuffIconShow> UIBuffIconShow::InitShow(const std::string& _Name, int /*_Truns*/,
                                                bool _ShowToDel, bool /*_IsLeft*/,
                                                const std::string& _BuffName) {
    ShowToDel = _ShowToDel;
    if (BuffIcon) {
        CMgrRes::Instance().SetSprite(BuffIcon, "Skill/" + _Name, false);
        BuffIcon->SetEnabled(false);
    }
    if (Img_WuXian) {
        Img_WuXian->SetEnabled(false);
    }
    if (Text_TurnNumber) {
        Text_TurnNumber->SetEnabled(false);
    }
    if (Text_BuffName) {
        Text_BuffName->text = _BuffName;
    }
    // Names under 4 characters keep the template's layout. With 4 or 5 the background becomes 95
    // wide and Buff_Skill moves 21 left; from 6 on it is 135 wide and the move is 42.
    const int length = CharacterCount(_BuffName);
    if (length >= 4 && Buff_BG) {
        Buff_BG->Rectangle().SetSizeDelta({length >= 6 ? 135.0f : 95.0f, 28});
    }
    if (length >= 4) {
        MoveLeft(Buff_Skill, length >= 6 ? 42 : 21);
    }
    return this;
}

void UIBuffIconShow::SetTurnNumber(int /*_Truns*/) {
    if (Img_WuXian) {
        Img_WuXian->SetEnabled(false);
    }
    if (Text_TurnNumber) {
        Text_TurnNumber->SetEnabled(false);
    }
}

// Returns null, with nothing queued, for the icon name "0", for a display without children, or
// when the side has no widget template. A buff with 0 turns gets an entry that is shown once and
// then removes itself.
Ref<UI_IconShow> CRoleUI::NewShowSkillIcon(int id, const std::string& _IconName, int _Truns,
                                           bool _IsLeft, const std::string& _BuffName) {
    if (_IconName == "0" || Owner().ChildCount() == 0) {
        return nullptr;
    }
    const Ref<UI_IconShow> entry = New<UI_IconShow>();
    entry->IconName = _IconName;
    entry->BuffTurn = _Truns;
    entry->id = id;
    entry->_BuffName = _BuffName;
    entry->OnlyShowIcon = _Truns == 0;
    Near_UI_IconShow = entry;

    // A world boss uses the left template whichever side is asked for.
    const Handle<SceneObject>& widgetTemplate =
        IsWorldBoss || _IsLeft ? BuffText_Left : BuffText_Right;
    if (!widgetTemplate) {
        return nullptr;
    }
    // Checked on the template, before anything is copied, so the error leaves no stray widget
    // behind and the component lookups on the copy below can go unchecked.
    if (!widgetTemplate->GetComponent<UIBuffIconShow>() ||
        !widgetTemplate->GetComponent<tactics::Text>()) {
        throw Error("the buff widget {} needs a text and a UIBuffIconShow on its root",
                    widgetTemplate->Name());
    }
    const Handle<SceneObject> widget = Instantiate(*widgetTemplate, Prefab_Root);
    widget->SetActive(true);
    buffText = widget->GetComponent<UIBuffIconShow>()->InitShow(_IconName, _Truns, _Truns == 0,
                                                                _IsLeft, _BuffName);
    entry->Text = widget->GetComponent<tactics::Text>();
    Bufftexts.Add(entry);
    entry->ShowToDead = _Truns == 0;

    // IsShowIcon means a showing is already claimed. The first icon sets it and starts at once on
    // an active display; a second one added right after finds it set and only joins the queue.
    if (IsShowIcon) {
        Add_WaitShowIcons(entry);
    } else {
        HideShownIcon();
        IsShowIcon = true;
        // On a hidden display the entry waits in the queue until the display runs again: left
        // out of it, the icon of a live buff would never be shown nor reach the panel.
        Add_WaitShowIcons(entry);
        if (IsActiveAndEnabled()) {
            ShowNextIcon();
        }
    }
    return entry;
}

void CRoleUI::Add_WaitShowIcons(Ref<UI_IconShow> entry) {
    WaitShowIcons.Add(std::move(entry));
    // The longer the queue, the shorter the stay of an icon that leaves after its showing: with 2
    // waiting, Speed is 2 and the wait is half of ShowEndTime.
    Speed = 1 + 0.5f * static_cast<float>(WaitShowIcons.Count());
}

void CRoleUI::Remove_WaitShowIcons() {
    if (!WaitShowIcons.IsNoneOrEmpty()) {
        WaitShowIcons.RemoveAt(0);
    }
    Speed = 1 + 0.5f * static_cast<float>(WaitShowIcons.OrEmpty().Count());
}

// The queue must hold at least one entry, since the front is read without a check. The routine
// gets its own reference to the entry, so taking it off the queue afterwards doesn't end its life.
void CRoleUI::ShowNextIcon() {
    HideShownIcon();
    StartRoutine(RealShowSkillIcon(WaitShowIcons.At(0)));
    Remove_WaitShowIcons();
}

void CRoleUI::HideShownIcon() {
    if (ShowIconGo && ShowIconGo->Text) {
        ShowIconGo->Text->Owner().SetActive(false);
    }
}

Routine CRoleUI::RealShowSkillIcon(Ref<UI_IconShow> go) {
    HideShownIcon();
    if (!go) {
        co_return;
    }
    // Set before the delay, so a removal that arrives while the routine waits takes the entry out
    // at once instead of marking it. The lookup after the delay relies on that to notice the entry
    // has gone.
    go->ShowOnce = true;
    UpdataTop_Add(go);
    if (go->Data && go->Data->Show_Delay) {
        // The delays add up to a single wait: 0.5 and 0.25 hold the icon back 0.75 seconds. An
        // empty list skips the wait, and the snapshot is still shown.
        float delay = 0;
        for (const float seconds : go->Data->Show_Delay) {
            delay += seconds;
        }
        if (go->Data->Show_Delay.Count() > 0) {
            co_await Seconds(delay);
        }
        go->Data->Show();
    }
    const Handle<UIBuffIconShow> widget = WidgetOf(*go);
    if (!widget || !Bufftexts.Contains(go)) {
        // Removed while its snapshot's delay ran: its widget is gone, and there is nothing left
        // to show, so the showing ends quietly instead of failing on the destroyed widget.
        co_return;
    }
    widget->Owner().SetActive(true);
    IsShowIcon = true;
    ShowIconGo = go;
    if (widget->BuffIcon) {
        // The fade starts from the current colour, so the icon is made opaque first.
        widget->BuffIcon->color = kWhite;
        TweenProperty(
            static_cast<Graphic&>(*widget->BuffIcon), [](const Graphic& g) { return g.color; },
            [](Graphic& g, const Color& c) { g.color = c; }, Color{1, 1, 1, 0}, kFadeSeconds);
    }
    FadeOut(widget->Text_BuffName);
    FadeOut(widget->Buff_BG);
    FadeOut(widget->Buff_Skill);
    TweenMove(widget->Owner(), Axis::Y, kRiseHeight, kFadeSeconds);
    ShowToDel = widget->ShowToDel;
    // True for an entry without turns and for one marked for removal before its showing. ShowOnce
    // is set by now, so the call below really removes it; if something else removed it during the
    // wait, the call does nothing.
    if (go->ShowToDead) {
        co_await Seconds(ShowEndTime / Speed);
        ShowRemoveSkillIcon(go);
    }
}

// Removes a given entry, in two stages if need be. One that has not been shown stays in Bufftexts
// with ShowToDead set, and RealShowSkillIcon calls back here after showing it. Once an entry is
// really gone, the newest remaining one becomes ShowIconGo and its widget is activated.
void CRoleUI::ShowRemoveSkillIcon(Ref<UI_IconShow> _text) {
    if (!_text || !Bufftexts.Contains(_text)) {
        return;
    }
    if (!_text->ShowOnce) {
        _text->ShowToDead = true;
        if (!marked_.Contains(_text)) {
            marked_.Add(_text);
        }
        return;
    }
    if (_text->Text) {
        UpdataTop_Del(_text);
        _text->Text->Owner().Destroy();
    }
    Bufftexts.Remove(_text);
    marked_.Remove(_text);
    if (Bufftexts.Count() > 0) {
        ShowIconGo = Bufftexts.Last();
        if (ShowIconGo->Text) {
            ShowIconGo->Text->Owner().SetActive(true);
        }
    }
}

// Removes the first unmarked entry with this id and turn count. The count is compared with the
// turns left, not those it began with: a buff added with 3 turns is found under 1 after two calls
// of UpdataTop_Time.
void CRoleUI::NewShowRemoveSkillIcon(int id, int _Truns) {
    Ref<UI_IconShow> found;
    for (const Ref<UI_IconShow>& entry : Bufftexts) {
        // One that an earlier removal marked leaves after its showing, whenever that is. Found
        // again, it would be taken out at once in place of the next buff of the same id and
        // turns, whose icon would then outlive its buff.
        if (entry->id == id && entry->BuffTurn == _Truns && !marked_.Contains(entry)) {
            found = entry;
            break;
        }
    }
    if (!found) {
        return;
    }
    if (!found->ShowOnce) {
        // With ShowOnce set here, UpdataTop_First can list the entry before its showing; inPanel_
        // then keeps RealShowSkillIcon from adding it a second time.
        found->ShowOnce = true;
        found->ShowToDead = true;
        marked_.Add(found);
        return;
    }
    if (found->Text) {
        UpdataTop_Del(found);
        found->Text->Owner().Destroy();
    }
    Bufftexts.Remove(found);
    // Only the removal of an entry without turns brings the newest remaining widget back, unlike
    // ShowRemoveSkillIcon, which does so after each removal.
    if (_Truns == 0 && Bufftexts.Count() > 0) {
        ShowIconGo = Bufftexts.Last();
        if (ShowIconGo->Text) {
            ShowIconGo->Text->Owner().SetActive(true);
        }
    }
}

void CRoleUI::ShowSkillTurn(Ref<UI_IconShow> _text, int _turnNumber) {
    if (_turnNumber < 0 || !_text || !Bufftexts.Contains(_text)) {
        return;
    }
    if (const Handle<UIBuffIconShow> widget = WidgetOf(*_text)) {
        widget->SetTurnNumber(_turnNumber);
    }
}

void CRoleUI::UpdataTop() {
    if (IsSleUp) {
        UnitPanel::UpdataTopValue(Uidata_Hp, Uidata_HpMax, Uidata_AtkOrSup, Uidata_Def, Uidata_Cirt,
                                  Uidata_CirtDmg, Uidata_Agi);
    }
}

// Rebuilds the panel's list from nothing: indexes restart at 0 and inPanel_ is emptied first, so
// that later additions and removals match what is sent here. Entries without turns, or not yet
// shown, are left out; the latter join through UpdataTop_Add when their turn comes.
void CRoleUI::UpdataTop_First() {
    UpdataTop();
    TopIconIndex = 0;
    ShowNumber = 0;
    inPanel_.Clear();
    const Array<std::string> names{List<std::string>()};
    const Array<int> turns{List<int>()}, indexes{List<int>()};
    for (const Ref<UI_IconShow>& entry : Bufftexts) {
        if (!entry->OnlyShowIcon && entry->ShowOnce && ShowNumber <= CBattleData::UpShowNumber) {
            ++ShowNumber;
            names.Add(entry->IconName);
            turns.Add(entry->BuffTurn);
            entry->TopIconIndex = TopIconIndex;
            indexes.Add(TopIconIndex);
            ++TopIconIndex;
            inPanel_.Add(entry);
        }
    }
    UnitPanel::UpdataTopValue_AtkOrSup_Base(Uidata_AtkOrSup_Base, names, turns, indexes,
                                            ShowNumber);
}

// The panel is told only of entries it does not hold yet, and of the removal only of those it
// holds: an entry refused at the cap and removed later would otherwise drop its count and delete
// another entry's index, and one added twice would count twice.
void CRoleUI::UpdataTop_Add(Ref<UI_IconShow> _uI_Icon) {
    if (!IsSleUp || !_uI_Icon || _uI_Icon->OnlyShowIcon || inPanel_.Contains(_uI_Icon) ||
        ShowNumber > CBattleData::UpShowNumber) {
        return;
    }
    // Indexes are not reused while the list lives. After 0, 1 and 2 are added and 1 is removed,
    // ShowNumber is 2 but the next entry gets 3, so it can't clash with the 2 still in the panel.
    _uI_Icon->TopIconIndex = TopIconIndex;
    ShowNumber = WrapAdd(ShowNumber, 1);
    TopIconIndex = WrapAdd(TopIconIndex, 1);
    inPanel_.Add(_uI_Icon);
    UnitPanel::TopIconAdd(_uI_Icon->TopIconIndex, _uI_Icon->IconName, _uI_Icon->BuffTurn);
}

void CRoleUI::UpdataTop_Del(Ref<UI_IconShow> _uI_Icon) {
    if (!IsSleUp || !_uI_Icon || _uI_Icon->OnlyShowIcon || !inPanel_.Contains(_uI_Icon)) {
        return;
    }
    ShowNumber = WrapSub(ShowNumber, 1);
    inPanel_.Remove(_uI_Icon);
    UnitPanel::TopIconDel(_uI_Icon->TopIconIndex);
}

// Counts a turn off each entry, those still queued included, and stops at 0 without removing
// anything. OnlyShowIcon was fixed at creation, so a buff that runs down to 0 can still be taken
// off the panel by UpdataTop_Del.
void CRoleUI::UpdataTop_Time() {
    if (IsDead()) {
        return;
    }
    for (const Ref<UI_IconShow>& entry : Bufftexts) {
        if (entry->BuffTurn > 0) {
            --entry->BuffTurn;
        }
    }
    if (IsSleUp) {
        UnitPanel::IconTime();
    }
}

}  // namespace tactics
