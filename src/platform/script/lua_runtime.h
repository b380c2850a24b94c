#pragma once

#include <array>
#include <lua.hpp>
#include <memory>
#include <span>
#include <utility>

#include "platform/core/error.h"
#include "platform/reflect/type_info.h"
#include "platform/script/lua_allocator.h"
#include "platform/script/proxy_places.h"

// The insides of a Lua state; for this folder only.

namespace tactics {

/// Shared by a LuaState and everything that holds one of its values.
class LuaRuntime : public std::enable_shared_from_this<LuaRuntime> {
public:
    LuaRuntime();
    LuaRuntime(const LuaRuntime&) = delete;
    LuaRuntime& operator=(const LuaRuntime&) = delete;

    static LuaRuntime& Of(lua_State* lua) {
        return **static_cast<LuaRuntime**>(lua_getextraspace(lua));
    }

    /// The main thread; null once closed.
    lua_State* Lua() const { return lua_; }
    /// While scripts are running, it closes when the outermost of them returns.
    void Close();

    /// Calls the function that lies below `argumentCount` values on the main thread's stack.
    /// Needs an Entry. A Lua error comes out as an Error with its traceback.
    void ProtectedCall(int argumentCount, int resultCount);

    /// Runs `body(lua)` where it may raise Lua errors, which come out as from ProtectedCall.
    template <class Body>
    void Protected(Body body) {
        const Entry entry(*this, 2);
        lua_pushcfunction(lua_, &RunBody<Body>);
        nextBody_ = &body;
        ProtectedCall(0, 0);
    }

    /// Brackets every use of the main thread from C++: makes room on its stack, tidies the stack
    /// afterwards, and keeps the state open meanwhile.
    class Entry {
    public:
        Entry(LuaRuntime& runtime, int stackRoom);
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        ~Entry();

    private:
        LuaRuntime& runtime_;
        int outerHandler_;
    };

    int proxies = LUA_NOREF;  // registry slot of the table of shared proxies, by place, weak
    // A thread that scripts never see, whose stack holds just that table, at 1: a proxy is then
    // read from it and moved over, which is cheaper than bringing the table out of the registry.
    // Nothing that can raise an error is done on it, as an error would empty its stack.
    lua_State* proxyReader = nullptr;
    ProxyPlaces proxyPlaces;
    NumberMap metatables;  // registry slots of the proxies' metatables, by class or by kind
    // The member indexes of the first classes whose objects reached scripts, each read by member
    // access functions of its own (class_binding.cpp).
    static constexpr int kOwnMemberIndexes = 64;
    std::array<const void*, kOwnMemberIndexes> ownMemberIndexes{};
    int ownMemberIndexCount = 0;

private:
    template <class Body>
    static int RunBody(lua_State* lua);

    LuaAllocator allocator_;  // before the state, which it outlives
    lua_State* lua_;
    int handler_ = 0;  // stack index of the innermost Entry's message handler; 0 outside any
    // What the RunBody being called is to run; taken as it starts, so that a script that gets hold
    // of RunBody through the debug library finds nothing to run.
    void* nextBody_ = nullptr;
    std::shared_ptr<LuaRuntime> closeWanted_;  // keeps this alive until then
};

/// Keeps one value in the registry.
class LuaReference final : public ForeignFunction {
public:
    LuaReference(lua_State* lua, int index);
    LuaReference(const LuaReference&) = delete;
    LuaReference& operator=(const LuaReference&) = delete;
    ~LuaReference() override;

    LuaRuntime& Runtime() const { return *runtime_; }
    bool IsLive() const { return runtime_->Lua() != nullptr; }
    /// Nil on any state but its own.
    void Push(lua_State* lua) const;

    void Call(std::span<const ValueView> arguments, const TypeInfo* resultType,
              void* result) const override;

private:
    std::shared_ptr<LuaRuntime> runtime_;
    int slot_;
};

/// Raises `message` as a Lua error at the line of the script that made the call.
[[noreturn]] void RaiseLuaError(lua_State* lua, std::string_view context, std::string_view message);

/// Runs the body of a function that Lua calls, turning an Error into a Lua error that begins with
/// `context()`. Lua's own errors pass through.
template <class Context, class Body>
int WithLuaErrors(lua_State* lua, const Context& context, const Body& body) {
    std::string message;
    try {
        return body();
    } catch (const std::exception& error) {
        message = error.what();
    }
    RaiseLuaError(lua, context(), message);
}

template <class Body>
int LuaRuntime::RunBody(lua_State* lua) {
    void* next = std::exchange(Of(lua).nextBody_, nullptr);
    if (!next) {
        RaiseLuaError(lua, "", "the host's function is not for scripts");
    }
    Body& body = *static_cast<Body*>(next);
    return WithLuaErrors(
        lua, [] { return ""; },
        [&] {
            body(lua);
            return 0;
        });
}

}  // namespace tactics
