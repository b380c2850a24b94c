#include "connectivity/publisher/publisher_bridge.h"
#include "platform/device/device.h"
#include "platform/scene/time.h"
#include "support/game_test.h"

namespace tactics {
namespace {

using namespace std::string_literals;

class Publisher : public GameTest {
protected:
    Publisher() : GameTest(&WithSample) {
        Lua(R"(sdk, notes = Game.CMgrSdk.Instance, ""
               function note(...) notes = notes .. table.concat({...}, ",") .. " " end)");
    }

    /// The calls that Java has had since this was last asked, once all their answers are in.
    std::string Calls() {
        // The report goes to the receiver that also answers BriskoIsGm, so the callback passes
        // over that call's own answer, 'enabled', and keeps the other text. Asking adds an
        // IsGmCenterEnable call to the record, which is cut out again below.
        Lua("calls = nil sdk:BriskoIsGm(function(text) if text ~= 'enabled' then calls = text end "
            "end)");
        JavaClass("tactics.StandIn").Call("reportCalls", {"CMgrSdk"s, "BriskoIsGmBack"s});
        RunUntil([this] { return Eval<bool>("calls ~= nil"); });
        return ReplaceAll(Eval<std::string>("calls"), "IsGmCenterEnable(CMgrSdk,BriskoIsGmBack)\n",
                          "");
    }
};

TEST_F(Publisher, CallsReachJavaAndAnswersComeBackWhilePaused) {
    EXPECT_THAT(LuaError("sdk:BriskoOpenGm()"), HasSubstr("call Init first"));
    Lua("sdk:Init()");
    EXPECT_THAT(
        Calls(),
        testing::EndsWith("getInstance(PlavoUtils)\ninit(SampleClient000001,false,false,false)\n"));
    Time::SetScale(0);
    // The first login hands over `error` as its callback, yet two "0,guest" notes are expected:
    // the second login's callback has replaced it before the answers come. The nil must reach Java
    // as null, and the emoji, a surrogate pair in Java, must survive both ways.
    Lua(R"(sdk:BriskoInit(note) sdk:BriskoLogin(true, error) sdk:BriskoLogin(false, note) sdk:BriskoLogout(note)
           sdk:BriskoRoleCreate("1", "2", "3", "4", "5", "6", "7")
           sdk:BriskoRoleLauncher("1", "2", "3", "4", "5", "6", nil)
           sdk:BriskoRoleUpgrade("7", "6", "5", "4", "3", "2", "1")
           sdk:BriskoCharge("1", "2", "3", "4", "5", "单😀", "7", "8", "9", "10", "11", "12", note)
           sdk:BriskoHasBind(note) sdk:BriskoOpenBind(note) sdk:BriskoOpenGm()
           sdk:BriskoFBSharingUrl("u", "t", "c", note) sdk:BriskoLineSharingUrl("u", "t", "c")
           sdk:RegisterTapTapCall(note) sdk:StartTapTapCheck("minor") sdk:StartTapTapCheck("adult")
           sdk:ReloadApp())");
    EXPECT_EQ(Calls(), R"(Init(CMgrSdk,BriskoInitBack)
Login(CMgrSdk,0,BriskoLoginBack)
Login(CMgrSdk,-1,BriskoLoginBack)
Logout(CMgrSdk,BriskoLogoutBack)
RoleCreate(1,2,3,4,5,6,7)
RoleLauncher(1,2,3,4,5,6,null)
RoleUpgrade(7,6,5,4,3,2,1)
Charge(CMgrSdk,BriskoChargeBack,1,2,3,4,5,单😀,7,8,9,10,11,12)
HasBindAccount(CMgrSdk,BriskoHasBindBack)
OpenBindAccount(CMgrSdk,BriskoOpenBindBack)
OpenGmCenter()
FaceBookSharingUrl(CMgrSdk,BriskoFBSharingUrlBack,u,t,c)
LineSharingUrl(u,t,c)
startCheck(false,minor)
startCheck(false,adult)
RestartGame()
)");
    EXPECT_EQ(Eval<std::string>("notes"),
              "0,ready 0,guest 0,guest 0,logged out paid|单😀 unbound bound shared success ");
    EXPECT_EQ(TakeLog(LogLevel::Information), "");

    // '1|a|b' gives 1 and a, '-3|' gives -3 and an empty text, while '2' and 'x|y' reach no
    // callback. The callback of the earlier login still serves here.
    Lua("notes = '' for _, text in ipairs {'1|a|b', '2', 'x|y', '-3|'} do "
        "sdk:BriskoLoginBack(text) end");
    EXPECT_EQ(Eval<std::string>("notes"), "1,a -3, ");
}

TEST_F(Publisher, JavaFailuresAreErrorsToTheScript) {
    Lua("sdk:Init()");
    EXPECT_THAT(LuaError("sdk:StartTapTapCheck(nil)"), HasSubstr("NullPointerException"));
    EXPECT_THROW(JavaClass("no.Such"), Error);
    EXPECT_THROW(JavaClass("tactics.StandIn").Call("nothing"), Error);
    // A second Init reads the configuration again, so emptying it now is enough to make it fail.
    Service<Device>().configuration = Json::Parse("{}");
    EXPECT_THAT(LuaError("sdk:Init()"), HasSubstr("javaClassPath"));
}

}  // namespace
}  // namespace tactics
