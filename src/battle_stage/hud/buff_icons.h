#pragma once

#include <string>

#include "battle_rules/shows/show.h"
#include "battle_rules/shows/snapshot.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"

namespace tactics {

/// One buff's entry on a head-up display (UI_IconShow).
class UI_IconShow : public BuffIconEntry {
public:
    int id = 0;                  // the buff's
    bool ShowOnce = false;       // it has had its turn in the queue, or is marked for removal
    bool ShowToDead = false;     // it leaves once shown
    bool OnlyShowIcon = false;   // it has no turns, and so never reaches the panel
    Ref<UI_Data> Data;           // set by the scripts; shown with the icon
    Handle<tactics::Text> Text;  // the root of the entry's widget
    int TopIconIndex = 0;        // in the panel
    std::string IconName;
    int BuffTurn = 0;  // turns left
    std::string _BuffName;
    List<List<Ref<AtkNumber>>> List_AtkNumber;

    UI_IconShow() = default;

    void Add_List_AtkNumber(List<Ref<AtkNumber>> list) { List_AtkNumber.Add(std::move(list)); }
};

/// The widget of one buff: icon, name and background.
class UIBuffIconShow : public Component {
public:
    Handle<Image> BuffIcon;
    Handle<tactics::Text> Text_BuffName;
    Handle<Image> Buff_BG;  // behind the name
    Handle<Image> Buff_Skill;
    Handle<tactics::Text> Text_TurnNumber;
    Handle<Image> Img_WuXian;  // the mark of a buff without end
    bool ShowToDel = false;

    /// The icon is "Skill/<name>"; a longer name widens the background. `_Truns` and `_IsLeft` are
    /// not used.
    Handle<UIBuffIconShow> InitShow(const std::string& _Name, int _Truns, bool _ShowToDel,
                                    bool _IsLeft, const std::string& _BuffName);
    /// The widget shows no turn count.
    void SetTurnNumber(int _Truns);
    void SetRight() {}
};

}  // namespace tactics
