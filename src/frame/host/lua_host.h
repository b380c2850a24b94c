#pragma once

#include <optional>
#include <string>

#include "frame/manager.h"
#include "platform/core/list.h"
#include "platform/script/lua_state.h"
#include "platform/ui/text/font.h"

namespace tactics {

/// Owns the application's one Lua state. When it wakes it runs the start script, and from then on
/// the scripts drive everything.
class CMgrLua : public MgrBase<CMgrLua> {
public:
    /// None before Init and after Dispose.
    Ref<LuaState> luaEvn;
    std::string LuaStarter = "Launcher";
    /// Which game server the link uses.
    int ip_Idx = 0;
    bool isPlotModel = false;
    bool isTesterApk = false;
    /// Whether content comes from the configuration's test address.
    bool isLocalPatch = true;
    /// Offered to the scripts.
    Array<Ref<Font>> fonts;

    /// A file of the machine's own to run in place of the start module. Not for content to set.
    std::string startFile;

    void OnWake() override;
    void OnDestroy() override;

    std::string GetName() const override { return "Mgr_Lua"; }
    void Init() override;
    void Dispose() override;

    void AddXLuaLib();
    /// A module's source from the bundles; none when they lack it.
    std::optional<Bytes> CustomLoader(const std::string& fileName);
    /// The chunk's first result; a chunk that returns nothing is an error.
    LuaValue LoadString(std::string_view luact);
    Ref<LuaState> GetMainState() const { return luaEvn; }

private:
    /// Replaced by a second Init, but their functions may still be held and called.
    std::vector<Ref<LuaState>> formerStates_;
};

/// Runs a chunk on the application's Lua state and returns all its results.
std::vector<LuaValue> RunChunk(std::string_view chunk);

}  // namespace tactics
