/*
 * Registers the scroll components with their fields, properties and methods under string names.
 * DescribeScrollHelpers does all of it; the two templates above it list the members that a pair of
 * sibling components inherit from a common base, so both siblings get the same names. A member
 * added to one of those bases belongs in its template, while one that a single sibling has is
 * chained on at the call.
 */
#include "widgets/bindings.h"
#include "widgets/scroll/scroll_helpers.h"

namespace tactics {
namespace {

// Works on the concrete component's builder; the members named through T are inherited from
// ScrollBarFading. It returns nothing because neither sibling adds members of its own.
template <class T>
void DescribeFading(ClassBuilder<T> builder) {
    builder.Field("IsVertical", &T::IsVertical)
        .Field("IsHor", &T::IsHor)
        .Field("CurHideTime", &T::CurHideTime)
        .Field("_DeltaTimebuff", &T::_DeltaTimebuff)
        .Property("IsScrollMoving", &T::IsScrollMoving)
        .Property("_LastFramePos", &T::_LastFramePos);
}

// Hands the builder back so that the caller can go on with the one property in which the siblings
// differ, their highest index.
template <class T>
ClassBuilder<T> DescribeListening(ClassBuilder<T> builder) {
    return builder.Property("_ListenTargetObj", &T::_ListenTargetObj)
        .Property("_LuaCallFunc", &T::_LuaCallFunc)
        .Field("_PerIndexObjSum", &T::_PerIndexObjSum)
        .Field("_TotalIndexMAX", &T::_TotalIndexMAX)
        .Property("IsListen", &T::IsListen)
        .Method("Init", &T::Init)
        .Method("AddListener", &T::AddListener)
        .Method("TurnOnCurListener", &T::TurnOnCurListener)
        .Method("TurnOffCurListener", &T::TurnOffCurListener);
}

}  // namespace

void DescribeScrollHelpers(Registry& registry) {
    registry.Component<ScorllViewAutoHandler, UiComponent>("ScorllViewAutoHandler")
        .Field("IsHorz", &ScorllViewAutoHandler::IsHorz)
        .Property("scrolledObject", &ScorllViewAutoHandler::scrolledObject)
        .Property("scrollRect", &ScorllViewAutoHandler::scrollRect)
        .Property("OriginPosX", &ScorllViewAutoHandler::OriginPosX)
        .Property("OriginPosY", &ScorllViewAutoHandler::OriginPosY)
        .Property("offsetX", &ScorllViewAutoHandler::offsetX)
        .Property("offsetY", &ScorllViewAutoHandler::offsetY)
        .Property("CurIndex", &ScorllViewAutoHandler::CurIndex)
        .Method("GetButton_Down", &ScorllViewAutoHandler::GetButton_Down)
        .Method("GetButton_Downing", &ScorllViewAutoHandler::GetButton_Downing)
        .Method("GetButton_Up", &ScorllViewAutoHandler::GetButton_Up)
        .Method("GetInput_X", &ScorllViewAutoHandler::GetInput_X)
        .Method("GetInput_Y", &ScorllViewAutoHandler::GetInput_Y);
    // ApplyScale isn't registered. A CurScale written from elsewhere affects the position clamp in
    // the next OnStep, but the content takes on that scale only when a drag ends; a pinch starts
    // from the object's own scale and overwrites the value.
    registry.Component<ScrollRectScale, ScrollRect>("ScrollRectScale")
        .Field("ScaleMin", &ScrollRectScale::ScaleMin)
        .Field("ScaleMax", &ScrollRectScale::ScaleMax)
        .Property("CurScale", &ScrollRectScale::CurScale)
        .Property("touchNum", &ScrollRectScale::touchNum)
        .Property("preX", &ScrollRectScale::preX)
        .Property("preY", &ScrollRectScale::preY);
    // Registered as a class and not as a component: FindScrollView is pure virtual, so no object
    // of this type itself can exist.
    registry.Class<ScrollBarFading, Component>("ScrollBarFading");
    DescribeFading(registry.Component<UIScrollHanldeMGR, ScrollBarFading>("UIScrollHanldeMGR"));
    DescribeFading(
        registry.Component<UILoopScrollHanldeMGR, ScrollBarFading>("UILoopScrollHanldeMGR"));
    // Abstract as well, through Highest, which each sibling answers with its own counter.
    registry.Class<ScrollIndexListening, Component>("ScrollIndexListening");
    DescribeListening(
        registry.Component<UIScrollBarListener, ScrollIndexListening>("UIScrollBarListener"))
        .Property("_CurScrollBarIndex", &UIScrollBarListener::_CurScrollBarIndex);
    DescribeListening(
        registry.Component<UIScrollBarListenerFix, ScrollIndexListening>("UIScrollBarListenerFix"))
        .Property("_CurScrollBarIndex_Down", &UIScrollBarListenerFix::_CurScrollBarIndex_Down);
    // SpaceYRight and SpaceYLeft are overwritten in OnWake with 63 and 51, so values given before
    // that don't last.
    registry.Component<UIScrollCombine>("UIScrollCombine")
        .Field("ItemScrollInfoList", &UIScrollCombine::ItemScrollInfoList)
        .Field("ScrollTarget", &UIScrollCombine::ScrollTarget)
        .Field("SpaceYRight", &UIScrollCombine::SpaceYRight)
        .Field("SpaceYLeft", &UIScrollCombine::SpaceYLeft)
        .Property("scrollRect", &UIScrollCombine::scrollRect)
        .Method("SectionOfRow", &UIScrollCombine::SectionOfRow);
    // The view has to be set before the component is enabled, since OnEnable is where the listener
    // is attached and it does nothing without a view.
    registry.Component<ScrollToTop>("ScrollToTop").Field("scrollRect", &ScrollToTop::scrollRect);
    registry.Component<UIBattleChooseScroll>("UIBattleChooseScroll")
        .StaticProperty("Instance", [] { return UIBattleChooseScroll::Instance; })
        .Method("SetScrollContent", &UIBattleChooseScroll::SetScrollContent)
        .Method("CheckPointScrollAim", &UIBattleChooseScroll::CheckPointScrollAim);
    // UIImageSwitch takes the mode as a plain number and casts it, so the order of the enumerators
    // matters to its callers: None is 0, the unselected modes are 1, 3 and 5, the selected ones 2,
    // 4 and 6. A new mode put in between would shift those after it.
    registry.Enum<Enum_CurBattleMode>(
        "Enum_CurBattleMode", {{"None", Enum_CurBattleMode::None},
                               {"Normal_Unselected", Enum_CurBattleMode::Normal_Unselected},
                               {"Normal_Selected", Enum_CurBattleMode::Normal_Selected},
                               {"Hard_Unselected", Enum_CurBattleMode::Hard_Unselected},
                               {"Hard_Selected", Enum_CurBattleMode::Hard_Selected},
                               {"Nightmare_Unselected", Enum_CurBattleMode::Nightmare_Unselected},
                               {"Nightmare_Selected", Enum_CurBattleMode::Nightmare_Selected}});
    // curMode becomes Normal_Selected in OnStart, and UIImageSwitch doesn't update it: the mode
    // passed there only decides the order of the buttons.
    registry.Component<UIBattleChooseBtn>("UIBattleChooseBtn")
        .StaticProperty("Instance", [] { return UIBattleChooseBtn::Instance; })
        .Property("IsPanelMove", &UIBattleChooseBtn::IsPanelMove)
        .Property("curMode", &UIBattleChooseBtn::curMode)
        .Property("Start_Value", &UIBattleChooseBtn::Start_Value)
        .Property("End_Value", &UIBattleChooseBtn::End_Value)
        .Property("Total_Time", &UIBattleChooseBtn::Total_Time)
        .Method("PanelDoMove", &UIBattleChooseBtn::PanelDoMove)
        .Method("UIImageSwitch", &UIBattleChooseBtn::UIImageSwitch)
        .Method("CheckPointEnterImgUpdate", &UIBattleChooseBtn::CheckPointEnterImgUpdate);
}

}  // namespace tactics
