#pragma once

#include <functional>
#include <optional>
#include <string>

#include "frame/manager.h"
#include "platform/java/java.h"

namespace tactics {

struct CodedAnswer {
    int code = 0;
    std::string message;
};

/// "code|message", where the message ends at the next '|'; none without a '|' or a whole code.
std::optional<CodedAnswer> ReadCodedAnswer(std::string_view answer);

/// Passes calls to the publisher's Android SDK and the age-rating kit, and their answers back. The
/// answers come as messages to the object "CMgrSdk", and go to the function given last for that
/// call. They are never logged.
class CMgrSdk : public MgrBase<CMgrSdk> {
public:
    using Text = const OptionalText&;
    using PlainCell = std::function<void(std::string_view)>;
    /// Gets the two halves of "code|message".
    using CodedCell = std::function<void(int, std::string_view)>;

    std::string GetName() const override { return "CMgrSdk"; }
    /// Needed before any call of the SDK.
    void Init() override;

    void BriskoInit(CodedCell luaCell);
    void BriskoLogin(bool type, CodedCell luaCell);
    void BriskoLogout(CodedCell luaCell);
    void BriskoRoleCreate(Text roleId, Text roleName, Text roleLevel, Text serverId,
                          Text serverName, Text vipLv, Text balance) const;
    void BriskoRoleLauncher(Text roleId, Text roleName, Text roleLevel, Text serverId,
                            Text serverName, Text vipLv, Text balance) const;
    void BriskoRoleUpgrade(Text roleId, Text roleName, Text roleLevel, Text serverId,
                           Text serverName, Text vipLv, Text balance) const;
    void BriskoCharge(Text roleId, Text roleName, Text roleLevel, Text serverId, Text serverName,
                      Text orderId, Text notifyUrl, Text cpCallInfo, Text price, Text productId,
                      Text productName, Text productDesc, PlainCell luaCell);
    void BriskoHasBind(PlainCell luaCell);
    void BriskoOpenBind(PlainCell luaCell);
    void BriskoIsGm(PlainCell luaCell);
    void BriskoOpenGm() const;
    void BriskoFBSharingUrl(Text url, Text title, Text content, PlainCell luaCell);
    void BriskoLineSharingUrl(Text url, Text title, Text content) const;

    // Pictures are not shared: these do nothing, and no answer has a function to go to.
    void BriskoFBSharingBit(Text /*title*/, const PlainCell& /*luaCell*/) const {}
    void BriskoLineSharingBit(Text /*title*/) const {}
    void BriskoFBSharingBitBack(std::string_view /*request*/) const {}

    // The SDK's answers.
    void BriskoInitBack(std::string_view args) const { Answer(briskoInitCell, args); }
    void BriskoLoginBack(std::string_view args) const { Answer(briskoLoginCell, args); }
    void BriskoLogoutBack(std::string_view args) const { Answer(briskoLogoutCell, args); }
    void BriskoChargeBack(std::string_view request) const { Answer(briskoChargeCell, request); }
    void BriskoHasBindBack(std::string_view request) const { Answer(briskoHasBindCell, request); }
    void BriskoOpenBindBack(std::string_view request) const { Answer(briskoOpenBindCell, request); }
    void BriskoIsGmBack(std::string_view request) const { Answer(briskoIsGmCell, request); }
    void BriskoFBSharingUrlBack(std::string_view request) const {
        Answer(briskoFBSharingUrlCell, request);
    }

    /// Starts the age-rating kit with "ageRatingClientId" of the application's configuration.
    void InitTaptap();
    /// `luaCell` gets "success" when the kit lets the player in.
    void RegisterTapTapCall(PlainCell luaCell) { taptapCell = std::move(luaCell); }
    void StartTapTapCheck(Text userID) const;
    /// The kit's answer: its result code.
    void AgeRatingBack(std::string_view code) const;

    void ReloadApp() const;
    void QuitApp() const;
    void JumpToMarket() const { QuitApp(); }
    std::string GetPlatform() const { return "1"; }
    /// In percent. An error on a device that does not tell.
    int GetBattery() const;

private:
    static void Answer(const CodedCell& cell, std::string_view answer);
    static void Answer(const PlainCell& cell, std::string_view answer);

    const JavaClass& Api() const;

    std::optional<JavaObject> joUtilsInstance;
    std::optional<JavaClass> jcBriskoApi;
    CodedCell briskoInitCell;
    CodedCell briskoLoginCell;
    CodedCell briskoLogoutCell;
    PlainCell briskoChargeCell;
    PlainCell briskoHasBindCell;
    PlainCell briskoOpenBindCell;
    PlainCell briskoIsGmCell;
    PlainCell briskoFBSharingUrlCell;
    PlainCell taptapCell;
};

}  // namespace tactics
