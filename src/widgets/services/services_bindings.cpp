/*
 * Tells the registry about three UI components, in chained calls that pair a name string with a
 * pointer to the member. The compiler checks the pointers, so renaming a member breaks the build
 * here, but it can't compare the strings with the class: a misspelt one still compiles.
 */
#include "platform/animation/skeleton_components.h"
#include "platform/ui/text/text.h"
#include "widgets/bindings.h"
#include "widgets/services/time_stamp.h"
#include "widgets/services/ui_anchors.h"

namespace tactics {

void DescribeUiServices(Registry& registry) {
    // The two countdown dictionaries are registered separately but share their keys:
    // StartTextCountDown sets both and RemoveCountDownText drops both. A key left only in
    // CountDownDic is skipped by the countdown pass, and one left only in CountDownTimeStampDic
    // isn't visited at all.
    registry.Component<UITimeStamp>("UITimeStamp")
        .StaticField("Instance", &UITimeStamp::Instance)
        .Property("CountDownDic", &UITimeStamp::CountDownDic)
        .Property("CountDownTimeStampDic", &UITimeStamp::CountDownTimeStampDic)
        .Property("DelCountDownKeyList", &UITimeStamp::DelCountDownKeyList)
        .Method("GetDateByTimestamp", &UITimeStamp::GetDateByTimestamp)
        .Method("GetTimeByTimestamp", &UITimeStamp::GetTimeByTimestamp)
        .Method("GetNowRemainTime", &UITimeStamp::GetNowRemainTime)
        .Method("GetTargetTimeDistance", &UITimeStamp::GetTargetTimeDistance)
        .Method("GetTargetTimeDayDistance", &UITimeStamp::GetTargetTimeDayDistance)
        .Method("GetTimeDistance", &UITimeStamp::GetTimeDistance)
        .Method("GetTodayTimeStampByHM", &UITimeStamp::GetTodayTimeStampByHM)
        .Method("GetTodayRefrushTS", &UITimeStamp::GetTodayRefrushTS)
        .Method("GetNextdayRefrushTS", &UITimeStamp::GetNextdayRefrushTS)
        .Method("GetTargetTimeStamp", &UITimeStamp::GetTargetTimeStamp)
        .Method("StartTextCountDown", &UITimeStamp::StartTextCountDown)
        .Method("RemoveCountDownText", &UITimeStamp::RemoveCountDownText);
    // The method reads Parent_Transform at each call, so a change to it affects later figures
    // only.
    registry.Component<UISpineManager>("UISpineManager")
        .StaticField("Instance", &UISpineManager::Instance)
        .Field("Parent_Transform", &UISpineManager::Parent_Transform)
        .Method("LoadDynamicPlavoArmatureComponent",
                &UISpineManager::LoadDynamicPlavoArmatureComponent);
    registry.Component<UIIconData>("UIIconData")
        .Field("Icon_NameList", &UIIconData::Icon_NameList)
        .Field("Lihui_NameList", &UIIconData::Lihui_NameList)
        .Field("Icon", &UIIconData::Icon)
        .Field("Icon_Id", &UIIconData::Icon_Id);
}

}  // namespace tactics
