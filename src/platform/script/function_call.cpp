#include "platform/script/function_call.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/error.h"
#include "platform/script/marshal.h"
#include "platform/script/proxy.h"

namespace tactics {
namespace {

// What CallPlainFunction takes: up to eight numbers, flags, texts and objects.
constexpr size_t kMaxPlainArguments = 8;
constexpr size_t kPlainSlot = 32;

bool IsPlain(TypeKind kind) {
    switch (kind) {
        case TypeKind::Int32:
        case TypeKind::Float:
        case TypeKind::Bool:
        case TypeKind::Text:
        case TypeKind::TextView:
        case TypeKind::Handle:
        case TypeKind::Ref:
            return true;
        default:
            return false;
    }
}

/// The arguments and the result of one call, on the stack: up to `kValues` values in `kBytes`.
/// Its memory is left unset, as each call makes only the values it uses.
template <size_t kValues, size_t kBytes>
class CallFrame {  // NOLINT(cppcoreguidelines-pro-type-member-init)
public:
    CallFrame() = default;  // NOLINT(cppcoreguidelines-pro-type-member-init)
    CallFrame(const CallFrame&) = delete;
    CallFrame& operator=(const CallFrame&) = delete;
    ~CallFrame() {
        while (ownedCount_ > 0) {
            const Owned& owned = owned_[--ownedCount_];
            owned.type->destroy(owned.value);
        }
    }

    /// A slot that is about to be assigned to.
    void* Add(const TypeInfo& type) {
        void* value = Reserve(type);
        if (!type.isTrivial) {
            type.construct(value);
            Own(type, value);
        }
        return value;
    }

    /// Raw memory for a value, which is made in place and then handed to Own.
    void* Reserve(const TypeInfo& type) {
        void* value = memory_ + used_;
        used_ += (type.size + 7) & ~7U;
        return value;
    }

    /// Takes a value made in a reserved slot, to destroy it with the frame.
    void Own(const TypeInfo& type, void* value) {
        if (!type.isTrivial) {
            owned_[ownedCount_++] = {&type, value};
        }
    }

    void* AddBlank(const TypeInfo& type) {
        void* value = Add(type);
        if (type.isTrivial) {
            type.construct(value);
        }
        return value;
    }

private:
    struct Owned {
        const TypeInfo* type;
        void* value;
    };

    size_t used_ = 0;
    size_t ownedCount_ = 0;
    Owned owned_[kValues];
    alignas(8) std::byte memory_[kBytes];
};

/// Makes in raw memory what ReadValue would take without judging it further: a number, a flag, a
/// text, none for nil, an object of the class asked for. False, with nothing made, otherwise. Both
/// call paths read each argument through it, so it is built into each of them.
[[gnu::always_inline]] inline bool MakeExactly(lua_State* lua, int index, const TypeInfo& type,
                                               void* memory) {
    const int luaType = lua_type(lua, index);
    if (luaType <= LUA_TNIL) {
        // Nil is the blank value of whatever can be none; a class cannot.
        if (!type.IsNullable() || type.kind == TypeKind::Class) {
            return false;
        }
        type.construct(memory);
        return true;
    }
    switch (type.kind) {
        case TypeKind::Int32: {
            // A float of whole value fits as well; the text "1" does not.
            int isWhole = 0;
            const lua_Integer number =
                luaType == LUA_TNUMBER ? lua_tointegerx(lua, index, &isWhole) : 0;
            if (!isWhole || number != static_cast<int32_t>(number)) {
                return false;
            }
            *static_cast<int32_t*>(memory) = static_cast<int32_t>(number);
            return true;
        }
        case TypeKind::Float:
            if (luaType != LUA_TNUMBER) {
                return false;
            }
            *static_cast<float*>(memory) = static_cast<float>(lua_tonumberx(lua, index, nullptr));
            return true;
        case TypeKind::Bool:
            if (luaType != LUA_TBOOLEAN) {
                return false;
            }
            *static_cast<bool*>(memory) = lua_toboolean(lua, index) != 0;
            return true;
        case TypeKind::Text:
            if (luaType != LUA_TSTRING) {
                return false;
            }
            new (memory) std::string(TextAt(lua, index));
            return true;
        case TypeKind::TextView:
            if (luaType != LUA_TSTRING) {
                return false;
            }
            new (memory) std::string_view(TextAt(lua, index));
            return true;
        case TypeKind::Optional:
            if (type.element->kind != TypeKind::Text || luaType != LUA_TSTRING) {
                return false;
            }
            new (memory) std::optional<std::string>(std::in_place, TextAt(lua, index));
            return true;
        case TypeKind::Handle:
        case TypeKind::Ref: {
            Proxy* proxy = luaType == LUA_TUSERDATA ? Proxy::At(lua, index) : nullptr;
            if (!proxy || proxy->type->kind != type.kind || !proxy->actual ||
                (proxy->actual != type.described && !proxy->actual->IsA(*type.described))) {
                return false;
            }
            // Handles are described by the ops of AnyHandle, refs by those of AnyRef.
            if (type.kind == TypeKind::Handle) {
                new (memory) AnyHandle(*static_cast<const AnyHandle*>(proxy->Payload()));
            } else {
                new (memory) AnyRef(*static_cast<const AnyRef*>(proxy->Payload()));
            }
            return true;
        }
        default:
            return false;
    }
}

/// Nil stands for the default too, unless nil is a value that the parameter can take.
const void* DefaultInUse(lua_State* lua, int index, const FunctionInfo& function,
                         size_t parameter) {
    const void* fallback = function.DefaultOf(parameter);
    if (!fallback || lua_isnone(lua, index)) {
        return fallback;
    }
    const bool nullable = function.signature->parameters[parameter].type->IsNullable();
    return lua_isnil(lua, index) && !nullable ? fallback : nullptr;
}

/// Lower is better; negative when the arguments do not fit at all.
int CostOf(lua_State* lua, int first, const FunctionInfo& function) {
    // Leaving out what has no default is worse than any conversion.
    constexpr int kOmissionCost = FunctionInfo::kMaxParameters + 1;
    const std::span<const Parameter> parameters = function.signature->parameters;
    int cost = 0;
    int index = first;
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].isOut) {
            continue;
        }
        if (!DefaultInUse(lua, index, function, i)) {
            const Fit fit = FitOf(lua, index, *parameters[i].type);
            if (fit == Fit::None) {
                return -1;
            }
            cost += lua_isnone(lua, index) ? kOmissionCost : fit == Fit::Converted ? 1 : 0;
        }
        ++index;
    }
    return lua_gettop(lua) < index ? cost : -1;
}

[[noreturn]] void ThrowNoOverload(lua_State* lua, int first) {
    std::string given;
    for (int index = first; index <= lua_gettop(lua); ++index) {
        given += (index == first ? "" : ", ") + DescribeLuaValue(lua, index);
    }
    throw Error("no overload takes ({})", given);
}

}  // namespace

int CallFunction(lua_State* lua, int first, const FunctionInfo& function, void* self) {
    const std::span<const Parameter> parameters = function.signature->parameters;
    if (parameters.size() > LUA_MINSTACK / 2) {
        luaL_checkstack(lua, static_cast<int>(parameters.size()) + LUA_MINSTACK, nullptr);
    }
    CallFrame<FunctionInfo::kMaxParameters + 1, FunctionInfo::kMaxArgumentBytes + kMaxValueSize>
        frame;
    void* arguments[FunctionInfo::kMaxParameters];
    const bool hasDefaults = !function.defaults.empty();
    int index = first;
    bool hasOuts = false;
    try {
        for (size_t i = 0; i < parameters.size(); ++i) {
            const TypeInfo& type = *parameters[i].type;
            if (parameters[i].isOut) {
                arguments[i] = frame.AddBlank(type);
                hasOuts = true;
                continue;
            }
            const void* fallback = hasDefaults ? DefaultInUse(lua, index, function, i) : nullptr;
            void* argument = frame.Reserve(type);
            arguments[i] = argument;
            if (!fallback && MakeExactly(lua, index, type, argument)) {
                frame.Own(type, argument);
                ++index;
                continue;
            }
            if (!type.isTrivial) {
                type.construct(argument);
                frame.Own(type, argument);
            }
            if (fallback) {
                type.assign(argument, fallback);
            } else if (type.collection && lua_istable(lua, index)) {
                FillFromTable(lua, index, type, argument);  // the frame drops it after an error
            } else {
                ReadOtherValue(lua, index, type, argument);
            }
            ++index;
        }
    } catch (const Error& error) {
        throw Error("argument {}: {}", index - first + 1, error.what());
    }
    if (lua_gettop(lua) >= index) {
        throw Error("takes {} arguments, got {}", index - first, lua_gettop(lua) - first + 1);
    }

    const TypeInfo* resultType = function.signature->result;
    void* result = resultType ? frame.Add(*resultType) : nullptr;
    function.Invoke(self, arguments, result);

    int pushed = 0;
    if (resultType) {
        PushValue(lua, *resultType, result);
        ++pushed;
    }
    for (size_t i = 0; hasOuts && i < parameters.size(); ++i) {
        if (parameters[i].isOut) {
            PushValue(lua, *parameters[i].type, arguments[i]);
            ++pushed;
        }
    }
    return pushed;
}

bool TakesPlainArguments(const FunctionInfo& function) {
    const std::span<const Parameter> parameters = function.signature->parameters;
    return function.defaults.empty() && parameters.size() <= kMaxPlainArguments &&
           std::ranges::all_of(parameters, [](const Parameter& parameter) {
               return !parameter.isOut && parameter.type->size <= kPlainSlot &&
                      IsPlain(parameter.type->kind);
           });
}

int CallPlainFunction(lua_State* lua, int first, const FunctionInfo& function, void* self) {
    const std::span<const Parameter> parameters = function.signature->parameters;
    const int count = static_cast<int>(parameters.size());
    // Whatever does not fit as it comes, CallFunction reads again, to raise its error.
    if (lua_gettop(lua) - first + 1 != count) {
        return CallFunction(lua, first, function, self);
    }
    CallFrame<kMaxPlainArguments, kMaxPlainArguments * kPlainSlot> frame;
    void* arguments[kMaxPlainArguments];
    for (int i = 0; i < count; ++i) {
        const TypeInfo& type = *parameters[i].type;
        arguments[i] = frame.Reserve(type);
        if (!MakeExactly(lua, first + i, type, arguments[i])) {
            return CallFunction(lua, first, function, self);
        }
        frame.Own(type, arguments[i]);
    }
    const TypeInfo* resultType = function.signature->result;
    if (!resultType) {
        function.Invoke(self, arguments, nullptr);
        return 0;
    }
    Temporary result(*resultType);
    function.Invoke(self, arguments, result.Get());
    PushValue(lua, *resultType, result.Get());
    return 1;
}

const FunctionInfo& BestOverload(lua_State* lua, int first, const MethodInfo& method) {
    luaL_checkstack(lua, FunctionInfo::kMaxParameters + LUA_MINSTACK, nullptr);
    const FunctionInfo* best = nullptr;
    int bestCost = 0;
    for (const FunctionInfo& function : method.overloads) {
        const int cost = CostOf(lua, first, function);
        if (cost >= 0 && (!best || cost < bestCost)) {
            best = &function;
            bestCost = cost;
        }
    }
    if (!best) {
        ThrowNoOverload(lua, first);
    }
    return *best;
}

}  // namespace tactics
