#include "frame/host/lua_host.h"

#include "frame/content/resources.h"
#include "platform/core/file.h"
#include "platform/device/device.h"

namespace tactics {
namespace {

/// The debugger's module and a built-in one, which the content never holds.
bool IsContentModule(std::string_view name) {
    return name != "emmy_core" && name != "rapidjson";
}

}  // namespace

void CMgrLua::OnWake() {
    Service<Device>().sleepTimeout = Device::kNeverSleep;
    // The start script may load a scene before anything has asked for Instance, and the host
    // must not go with "main": its state would close under the running scripts, and the next
    // Instance would make a host that runs the start script again.
    Owner().KeepAcrossScenes();
    Init();
}

// A state whose scripts hold it would not close by itself.
void CMgrLua::OnDestroy() {
    Dispose();
    for (const Ref<LuaState>& state : std::exchange(formerStates_, {})) {
        state->Close();
    }
}

void CMgrLua::Init() {
    const Ref<LuaState> state = New<LuaState>();
    if (const Ref<LuaState> former = std::exchange(luaEvn, state)) {
        formerStates_.push_back(former);
    }
    AddXLuaLib();
    state->AddLoader(
        [self = Handle(*this)](const std::string& name) { return self->CustomLoader(name); });
    state->AddMissingNote([](const std::string& name) -> std::optional<std::string> {
        return IsContentModule(name) ? CMgrRes::Instance().WhyNoContent() : std::nullopt;
    });
    if (startFile.empty()) {
        state->DoString("require " + LuaLiteral(LuaStarter));
    } else {
        state->DoFile(startFile);
    }
}

void CMgrLua::Dispose() {
    if (const Ref<LuaState> state = std::exchange(luaEvn, nullptr)) {
        state->Close();
    }
}

void CMgrLua::AddXLuaLib() {
    using enum BuiltInModule;
    for (const BuiltInModule module : {RapidJson, Lpeg, Protobuf, Ffi}) {
        luaEvn->AddBuiltInModule(module);
    }
}

std::optional<Bytes> CMgrLua::CustomLoader(const std::string& fileName) {
    if (!IsContentModule(fileName)) {
        return std::nullopt;
    }
    const Ref<TextAsset> script = CMgrRes::Instance().LoadLuaText("Lua/" + fileName + ".lua");
    return script ? std::optional<Bytes>(WithoutByteOrderMark(script->text)) : std::nullopt;
}

LuaValue CMgrLua::LoadString(std::string_view luact) {
    const std::vector<LuaValue> results = luaEvn->DoString(luact);
    if (results.empty()) {
        throw Error("the chunk returned nothing");
    }
    return results.front();
}

std::vector<LuaValue> RunChunk(std::string_view chunk) {
    return CMgrLua::Instance().luaEvn->DoString(chunk);
}

}  // namespace tactics
