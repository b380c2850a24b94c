#pragma once

#include <string>

#include "battle_stage/links.h"
#include "platform/core/list.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/outline.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/text.h"

namespace tactics {

/// One unit waiting for its place in the strip.
class HeadData : public Record {
public:
    int id = 0;  // the unit's template id
    int _gameId = 0;
    bool _Isleft = false;
    bool IsMask = false;
};

/// One slot of the turn-order strip: a round head in its side's frame.
class CUIupdate_HeadIcon : public Component {
public:
    static constexpr int kHidden = 999;  // any Index above 100 means hidden

    int GameId = 0;  // of the unit shown
    Handle<RectTransform> ThisRect;
    Handle<SceneObject> HeadMask;
    Handle<Image> Img_LeftBG, Img_RightImg;  // the frames of the two sides
    Handle<Image> Img_Head;
    int Index = kHidden;  // the place in the strip, 0 to 7

    void SetHeadIcon(int _gameId, int _HeroID, bool _Isleft, bool IsMask, int _Index, float _posx,
                     float _posy, float _Scal);
    void SetPos(float _posx, float _posy, float _Scal);
    void Hid();
    void MoveToLeft() {}

    /// ThisRect, or the slot's own rectangle.
    RectTransform& Rect() const;
};

/// The turn-order strip at the top of the battle screen (CUIupdate): the next eight units in turn
/// order, which slide one place left after each action; also the round banner and the banner with
/// the acting unit's skill name. It needs eight or more slots, left to right.
class CUIupdate : public TurnStrip, public StageTurnStrip {
public:
    static inline Handle<CUIupdate> Instance;
    static constexpr int kShownSlots = 8;

    List<Handle<CUIupdate_HeadIcon>> List_CUIupdate_HeadIcon;
    List<int> List_CUIupdate_HeadIcon_PosX;  // recorded at the start
    List<Ref<HeadData>> List_headDatas;      // the queue, in turn order

    Handle<Text> RoundText, RoundNumber, TipsRoundText;  // RoundNumber may be none
    Handle<SceneObject> RoudnUI, GmaeStartUI;            // the round and battle-start banners
    Handle<Image> SkillName_BG, SkillName_Drawing;
    Handle<Text> SkillName_Text, SkillName_Index, SkillName_RoleName;
    Handle<SceneObject> SkillName_Go;  // the skill-name banner
    Handle<Image> SkillName_Frame_Blue, SkillName_Frame_Red;

    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Queues a unit, never masked; nothing while the strip is inactive.
    void AddIcon(int _gameId, int id, bool _Isleft, bool IsMask);
    void ClearAllIcon();
    /// Lays the first eight queued units into the slots.
    void IconRank();
    /// Slides the strip one place left, and fills the last place from the queue while at least
    /// eight entries are left after the `_Index` that the caller has used.
    void NextIcon(int _Index, bool _IsFast);
    void ShowRound() override;
    void RoundAddOne() override;
    void SetZore() override { round = 0; }
    void ShowAtkName(const std::string& name, int id, const std::string& _RoleName, bool _Isleft,
                     int _index);
    void HidShowAtkName() override;
    void SetList_CUIupdate_HeadIconLen(int /*_Index*/, int /*_Len*/) {}
    void SetPoint(int /*_gameId*/, int /*Point*/) {}

    int HeadDataIndex() const { return headDataIndex_; }
    int Round() const { return round; }
    int AtkOrder() const { return atkOrder_; }

private:
    Routine IeHideRound();
    float PosX(int place) const {
        return static_cast<float>(List_CUIupdate_HeadIcon_PosX.At(place));
    }

    int headDataIndex_ = 0;  // the queue's next entry for the strip
    int round = 0;
    int atkOrder_ = 0;  // skill-name banners in this round
    float posY_1 = 0, posY_2 = 0, scal8 = 1;
};

/// The attack-order badge over a unit's head.
class CUIAtkOrder : public Component {
public:
    static constexpr Color kRed{219 / 255.0f, 67 / 255.0f, 67 / 255.0f, 1};
    static constexpr Color kYellow{1, 201 / 255.0f, 0, 1};
    static constexpr Color kBlue{0, 65 / 255.0f, 1, 1};

    Ref<Sprite> Sprite_orange, Sprite_yellow, Sprite_blue;
    Handle<Outline> outline;  // of the text
    Handle<Text> AtkOrderText;
    Handle<Image> BgImg;
    Handle<SceneObject> Root;

    /// Below 0 "?" on yellow, 1 on orange, any other on blue; big over the head or small beside.
    void SetOrder(int _order, bool _isLeft, bool _isBig);
};

/// A unit card: head, occupation, level, skill level and stars.
class CUIStart : public Component {
public:
    Handle<SceneObject> PreStart;  // one star
    Handle<Text> LvText, SkillLvText;
    Handle<SceneObject> StartRoot;  // parent of the stars
    Handle<Image> HeadIcon, OccIcon;
    Handle<Text> Name;

    void SetAbt(const std::string& _Iconname, int _lv, int _skilllv, int _start, int _occ,
                const std::string& _name);
};

}  // namespace tactics
