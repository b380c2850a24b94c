/*
 * Opens and closes a Lua state and carries calls and values between it and C++. The constructor
 * stores the runtime in the state's extra space, from which LuaRuntime::Of finds it again. C++
 * enters through an Entry, which puts a message handler on the stack for ProtectedCall to pass to
 * lua_pcall, so the Entry must come first. Entries nest, and handler_ also tells Close whether it
 * has to wait. A LuaReference holds the runtime rather than the open state, so it may outlast the
 * state.
 */
#include "platform/script/lua_runtime.h"

#include <cstdio>
#include <string_view>
#include <utility>

#include "platform/script/marshal.h"

namespace tactics {
namespace {

int AddTraceback(lua_State* lua) {
    // An error may be any value, such as a table; this pushes its text, which the traceback
    // extends. Level 1 leaves this handler out of the trace.
    const char* message = luaL_tolstring(lua, 1, nullptr);
    // An error that has crossed C++ already carries the deeper traceback.
    if (std::string_view(message).find("\nstack traceback:") == std::string_view::npos) {
        luaL_traceback(lua, lua, message, 1);
    }
    return 1;
}

// What the standard state does outside any protected call, before it aborts.
int Panic(lua_State* lua) {
    const char* message = lua_tostring(lua, -1);
    std::fprintf(stderr, "PANIC: unprotected error in call to Lua API (%s)\n",
                 message ? message : "error object is not a string");
    return 0;
}

// Warnings are off until a script warns "@on", and off again after "@off"; a warning in pieces
// is written as one line.
void WarningsOff(void* lua, const char* message, int continued);
void WarningsOn(void* lua, const char* message, int continued);

bool IsWarningControl(void* lua, const char* message, int continued) {
    if (continued || message[0] != '@') {
        return false;
    }
    const std::string_view control = message + 1;
    if (control == "off") {
        lua_setwarnf(static_cast<lua_State*>(lua), &WarningsOff, lua);
    } else if (control == "on") {
        lua_setwarnf(static_cast<lua_State*>(lua), &WarningsOn, lua);
    }
    // An unknown "@" word counts as a control too, so it is dropped rather than printed.
    return true;
}

void WarningsOff(void* lua, const char* message, int continued) {
    IsWarningControl(lua, message, continued);
}

void WarningContinues(void* lua, const char* message, int continued) {
    std::fputs(message, stderr);
    if (continued) {
        // Later pieces come straight here, so they get no second prefix and a leading "@" in them
        // is plain text.
        lua_setwarnf(static_cast<lua_State*>(lua), &WarningContinues, lua);
    } else {
        std::fputs("\n", stderr);
        lua_setwarnf(static_cast<lua_State*>(lua), &WarningsOn, lua);
    }
}

void WarningsOn(void* lua, const char* message, int continued) {
    if (!IsWarningControl(lua, message, continued)) {
        std::fputs("Lua warning: ", stderr);
        WarningContinues(lua, message, continued);
    }
}

}  // namespace

LuaRuntime::LuaRuntime() : lua_(lua_newstate(&LuaAllocator::Allocate, &allocator_)) {
    if (!lua_) {
        throw Error("there is no memory for a Lua state");
    }
    lua_atpanic(lua_, &Panic);
    lua_setwarnf(lua_, &WarningsOff, lua_);
    *static_cast<LuaRuntime**>(lua_getextraspace(lua_)) = this;
}

void LuaRuntime::Close() {
    if (handler_ != 0) {
        closeWanted_ = shared_from_this();
    } else if (lua_) {
        // lua_ is null before lua_close runs finalizers, so a LuaReference destroyed by one skips
        // its unref.
        lua_close(std::exchange(lua_, nullptr));
    }
}

LuaRuntime::Entry::Entry(LuaRuntime& runtime, int stackRoom)
    : runtime_(runtime), outerHandler_(runtime.handler_) {
    lua_State* lua = runtime.lua_;
    if (!lua) {
        throw Error("the Lua state is closed");
    }
    if (!lua_checkstack(lua, stackRoom + LUA_MINSTACK)) {
        throw Error("the Lua stack is full");
    }
    lua_pushcfunction(lua, &AddTraceback);
    // With 5 values on the stack under an outer handler at 1, this becomes 6; the destructor cuts
    // back to 5 and restores 1.
    runtime.handler_ = lua_gettop(lua);
}

LuaRuntime::Entry::~Entry() {
    lua_settop(runtime_.lua_, runtime_.handler_ - 1);
    runtime_.handler_ = outerHandler_;
    if (outerHandler_ == 0 && runtime_.closeWanted_) {
        // handler_ must be 0 by now, or Close would only defer again. The temporary keeps the
        // runtime alive until Close returns.
        std::exchange(runtime_.closeWanted_, nullptr)->Close();
    }
}

void LuaRuntime::ProtectedCall(int argumentCount, int resultCount) {
    if (lua_pcall(lua_, argumentCount, resultCount, handler_) != LUA_OK) {
        const char* message = lua_tostring(lua_, -1);
        throw Error("{}", message ? message : "a Lua error without a message");
    }
}

LuaReference::LuaReference(lua_State* lua, int index)
    : runtime_(LuaRuntime::Of(lua).shared_from_this()) {
    lua_pushvalue(lua, index);
    slot_ = luaL_ref(lua, LUA_REGISTRYINDEX);
}

LuaReference::~LuaReference() {
    if (IsLive() && lua_checkstack(runtime_->Lua(), 2)) {
        luaL_unref(runtime_->Lua(), LUA_REGISTRYINDEX, slot_);
    }
}

void LuaReference::Push(lua_State* lua) const {
    // A slot number means something only in its own state's registry; coroutines share both
    // registry and runtime.
    if (&LuaRuntime::Of(lua) == runtime_.get() && IsLive()) {
        lua_rawgeti(lua, LUA_REGISTRYINDEX, slot_);
    } else {
        lua_pushnil(lua);
    }
}

// The function may drop the last hold on this reference, so nothing of it is used after the call.
void LuaReference::Call(std::span<const ValueView> arguments, const TypeInfo* resultType,
                        void* result) const {
    LuaRuntime& runtime = *runtime_;
    lua_State* lua = runtime.Lua();
    if (!lua) {
        return;
    }
    const int count = static_cast<int>(arguments.size());
    const LuaRuntime::Entry entry(runtime, count);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, slot_);
    for (const ValueView& argument : arguments) {
        PushValue(lua, *argument.type, argument.value);
    }
    runtime.ProtectedCall(count, resultType ? 1 : 0);
    // A nil leaves the caller's result as it was.
    if (resultType && !lua_isnil(lua, -1)) {
        ReadValue(lua, lua_gettop(lua), *resultType, result);
    }
}

void RaiseLuaError(lua_State* lua, std::string_view context, std::string_view message) {
    luaL_checkstack(lua, 2, nullptr);
    luaL_where(lua, 1);
    const std::string text = fmt::format("{}{}{}", context, context.empty() ? "" : ": ", message);
    lua_pushlstring(lua, text.data(), text.size());
    lua_concat(lua, 2);
    lua_error(lua);
    __builtin_unreachable();
}

}  // namespace tactics
