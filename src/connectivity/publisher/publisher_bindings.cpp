/*
 * Gives the scripts the methods of CMgrSdk by name: the requests to the publisher's SDK, the
 * methods that take its answers, the age-rating calls and a few about the application and device.
 * DescribePublisher only fills the registry; requests and answers meet in the manager's stored
 * functions. Of the age-rating calls, RegisterTapTapCall has to come before the kit's answer, or
 * that answer finds no function and is dropped.
 */
#include "connectivity/bindings.h"
#include "connectivity/publisher/publisher_bridge.h"
#include "frame/bindings.h"

namespace tactics {

void DescribePublisher(Registry& registry) {
    // The bridge gives the SDK and the kit the answering method as text, such as "BriskoLoginBack"
    // in BriskoLogin. No compiler check ties that text to the method or to the name here, so keep
    // all three alike when renaming.
    DescribeManager<CMgrSdk>(registry, "CMgrSdk")
        .Method("BriskoInit", &CMgrSdk::BriskoInit)
        .Method("BriskoLogin", &CMgrSdk::BriskoLogin)
        .Method("BriskoLogout", &CMgrSdk::BriskoLogout)
        .Method("BriskoRoleCreate", &CMgrSdk::BriskoRoleCreate)
        .Method("BriskoRoleLauncher", &CMgrSdk::BriskoRoleLauncher)
        .Method("BriskoRoleUpgrade", &CMgrSdk::BriskoRoleUpgrade)
        .Method("BriskoCharge", &CMgrSdk::BriskoCharge)
        .Method("BriskoHasBind", &CMgrSdk::BriskoHasBind)
        .Method("BriskoOpenBind", &CMgrSdk::BriskoOpenBind)
        .Method("BriskoIsGm", &CMgrSdk::BriskoIsGm)
        .Method("BriskoOpenGm", &CMgrSdk::BriskoOpenGm)
        .Method("BriskoFBSharingUrl", &CMgrSdk::BriskoFBSharingUrl)
        .Method("BriskoLineSharingUrl", &CMgrSdk::BriskoLineSharingUrl)
        .Method("BriskoFBSharingBit", &CMgrSdk::BriskoFBSharingBit)
        .Method("BriskoLineSharingBit", &CMgrSdk::BriskoLineSharingBit)
        .Method("BriskoInitBack", &CMgrSdk::BriskoInitBack)
        .Method("BriskoLoginBack", &CMgrSdk::BriskoLoginBack)
        .Method("BriskoLogoutBack", &CMgrSdk::BriskoLogoutBack)
        .Method("BriskoChargeBack", &CMgrSdk::BriskoChargeBack)
        .Method("BriskoHasBindBack", &CMgrSdk::BriskoHasBindBack)
        .Method("BriskoOpenBindBack", &CMgrSdk::BriskoOpenBindBack)
        .Method("BriskoIsGmBack", &CMgrSdk::BriskoIsGmBack)
        .Method("BriskoFBSharingUrlBack", &CMgrSdk::BriskoFBSharingUrlBack)
        .Method("BriskoFBSharingBitBack", &CMgrSdk::BriskoFBSharingBitBack)
        .Method("InitTaptap", &CMgrSdk::InitTaptap)
        .Method("RegisterTapTapCall", &CMgrSdk::RegisterTapTapCall)
        .Method("StartTapTapCheck", &CMgrSdk::StartTapTapCheck)
        .Method("AgeRatingBack", &CMgrSdk::AgeRatingBack)
        .Method("ReloadApp", &CMgrSdk::ReloadApp)
        .Method("QuitApp", &CMgrSdk::QuitApp)
        .Method("JumpToMarket", &CMgrSdk::JumpToMarket)
        .Method("GetPlatform", &CMgrSdk::GetPlatform)
        .Method("GetBattery", &CMgrSdk::GetBattery);
}

}  // namespace tactics
