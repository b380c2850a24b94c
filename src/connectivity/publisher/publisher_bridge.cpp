/*
 * Carries requests to the Java classes of the publisher's SDK and the age-rating kit, and hands
 * their answers to stored functions. A request that takes a function stores it, then calls Java
 * with this object's name and the name of the answering method; that method later passes the text
 * to Answer. Init must run first, since it fills the Java handles that Api and ReloadApp need.
 * Each such request has one slot, so a second request made before the first answer takes both
 * answers.
 */
#include "connectivity/publisher/publisher_bridge.h"

#include "platform/core/file.h"
#include "platform/device/device.h"

namespace tactics {
namespace {

using namespace std::string_literals;

constexpr std::string_view kAgeRatingKit = "tactics.AgeRatingKit";
constexpr int kPlayerAdmitted = 500;

// An empty handle means that Init has not got that far; the Error takes the place of reading an
// empty optional.
template <class T>
const T& AfterInit(const std::optional<T>& handle) {
    if (!handle) {
        throw Error("the publisher's SDK is not set up; call Init first");
    }
    return *handle;
}

}  // namespace

void CMgrSdk::Init() {
    const JavaClass jcUtils("com.qvt.lib.PlavoUtils");
    joUtilsInstance = jcUtils.CallForInstance("getInstance", {"PlavoUtils"s});
    jcBriskoApi.emplace("com.qvt.lib.BriskoGameApi");
    // With this as the last step, a throw for a missing client id leaves the SDK's handles filled.
    InitTaptap();
}

const JavaClass& CMgrSdk::Api() const {
    return AfterInit(jcBriskoApi);
}

// This sets up the publisher's own SDK and itself needs Init. The function is stored before the
// call, so even an answer that comes during the call finds it.
void CMgrSdk::BriskoInit(CodedCell luaCell) {
    briskoInitCell = std::move(luaCell);
    Api().Call("Init", {GetName(), "BriskoInitBack"s});
}

void CMgrSdk::BriskoLogin(bool type, CodedCell luaCell) {
    briskoLoginCell = std::move(luaCell);
    Api().Call("Login", {GetName(), type ? "0"s : "-1"s, "BriskoLoginBack"s});
}

void CMgrSdk::BriskoLogout(CodedCell luaCell) {
    briskoLogoutCell = std::move(luaCell);
    Api().Call("Logout", {GetName(), "BriskoLogoutBack"s});
}

// The role reports take no function, so nothing is stored for an answer. The seven texts go by
// position; a swapped pair would still compile.
void CMgrSdk::BriskoRoleCreate(Text roleId, Text roleName, Text roleLevel, Text serverId,
                               Text serverName, Text vipLv, Text balance) const {
    Api().Call("RoleCreate", {roleId, roleName, roleLevel, serverId, serverName, vipLv, balance});
}

void CMgrSdk::BriskoRoleLauncher(Text roleId, Text roleName, Text roleLevel, Text serverId,
                                 Text serverName, Text vipLv, Text balance) const {
    Api().Call("RoleLauncher", {roleId, roleName, roleLevel, serverId, serverName, vipLv, balance});
}

void CMgrSdk::BriskoRoleUpgrade(Text roleId, Text roleName, Text roleLevel, Text serverId,
                                Text serverName, Text vipLv, Text balance) const {
    Api().Call("RoleUpgrade", {roleId, roleName, roleLevel, serverId, serverName, vipLv, balance});
}

void CMgrSdk::BriskoCharge(Text roleId, Text roleName, Text roleLevel, Text serverId,
                           Text serverName, Text orderId, Text notifyUrl, Text cpCallInfo,
                           Text price, Text productId, Text productName, Text productDesc,
                           PlainCell luaCell) {
    briskoChargeCell = std::move(luaCell);
    // The object and method for the answer come first, then the twelve texts in the order of the
    // parameters.
    Api().Call("Charge",
               {GetName(), "BriskoChargeBack"s, roleId, roleName, roleLevel, serverId, serverName,
                orderId, notifyUrl, cpCallInfo, price, productId, productName, productDesc});
}

void CMgrSdk::BriskoHasBind(PlainCell luaCell) {
    briskoHasBindCell = std::move(luaCell);
    Api().Call("HasBindAccount", {GetName(), "BriskoHasBindBack"s});
}

void CMgrSdk::BriskoOpenBind(PlainCell luaCell) {
    briskoOpenBindCell = std::move(luaCell);
    Api().Call("OpenBindAccount", {GetName(), "BriskoOpenBindBack"s});
}

void CMgrSdk::BriskoIsGm(PlainCell luaCell) {
    briskoIsGmCell = std::move(luaCell);
    Api().Call("IsGmCenterEnable", {GetName(), "BriskoIsGmBack"s});
}

void CMgrSdk::BriskoOpenGm() const {
    Api().Call("OpenGmCenter");
}

void CMgrSdk::BriskoFBSharingUrl(Text url, Text title, Text content, PlainCell luaCell) {
    briskoFBSharingUrlCell = std::move(luaCell);
    Api().Call("FaceBookSharingUrl", {GetName(), "BriskoFBSharingUrlBack"s, url, title, content});
}

void CMgrSdk::BriskoLineSharingUrl(Text url, Text title, Text content) const {
    Api().Call("LineSharingUrl", {url, title, content});
}

// "7|ok|more" gives code 7 and "ok"; "7" and "x|ok" give none.
std::optional<CodedAnswer> ReadCodedAnswer(std::string_view answer) {
    const std::vector<std::string> pieces = Split(answer, '|');
    const std::optional<int> code = TryParseInt(pieces[0]);
    if (!code || pieces.size() < 2) {
        return std::nullopt;
    }
    return CodedAnswer{*code, pieces[1]};
}

// Without a function or a readable code the answer is dropped without a sign.
void CMgrSdk::Answer(const CodedCell& cell, std::string_view answer) {
    if (const std::optional<CodedAnswer> coded = ReadCodedAnswer(answer); cell && coded) {
        cell(coded->code, coded->message);
    }
}

void CMgrSdk::Answer(const PlainCell& cell, std::string_view answer) {
    if (cell) {
        cell(answer);
    }
}

void CMgrSdk::InitTaptap() {
    // The kit has a class of its own, so this and StartTapTapCheck do not use the handles that
    // Init fills.
    const JavaClass kit(kAgeRatingKit);
    const Json* clientId = Service<Device>().configuration.Find("ageRatingClientId");
    if (!clientId) {
        throw Error("the application's configuration has no \"ageRatingClientId\"");
    }
    // No time limit, no payment limit, no button for switching accounts.
    kit.Call("init", {clientId->Text(), false, false, false, GetName(), "AgeRatingBack"s});
}

void CMgrSdk::StartTapTapCheck(Text userID) const {
    // Without the kit's own login.
    JavaClass(kAgeRatingKit).Call("startCheck", {false, userID});
}

void CMgrSdk::AgeRatingBack(std::string_view code) const {
    // Text that is no number parses to nothing, which equals no code, so it is ignored like any
    // code other than kPlayerAdmitted.
    if (TryParseInt(code) == kPlayerAdmitted) {
        Answer(taptapCell, "success");
    }
}

void CMgrSdk::ReloadApp() const {
    AfterInit(joUtilsInstance).Call("RestartGame");
}

void CMgrSdk::QuitApp() const {
    Service<Device>().Quit(0);
}

int CMgrSdk::GetBattery() const {
    return ParseInt(ReadFile("/sys/class/power_supply/battery/capacity"));
}

}  // namespace tactics
