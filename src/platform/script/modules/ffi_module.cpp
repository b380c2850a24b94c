#include <dlfcn.h>
#include <ffi.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/script/lua_runtime.h"
#include "platform/script/marshal.h"
#include "platform/script/modules/c_declarations.h"
#include "platform/script/modules/modules.h"

namespace tactics {
namespace {

// Narrow integers are read and written as the first bytes of a 64-bit one.
static_assert(std::endian::native == std::endian::little);

using Base = CType::Base;

constexpr const char* kDataType = "ffi.cdata";
constexpr const char* kPrototypes = "ffi.prototypes";
constexpr size_t kMaxParameters = 32;
constexpr size_t kMaxBytes = size_t{1} << 30;

/// A userdata: memory from ffi.new, which then follows it, or a pointer that C returned.
struct CData {
    CType element;
    std::byte* address = nullptr;
    size_t length = 0;     // in elements
    bool isOwned = false;  // if not, its length is unknown

    size_t Bytes() const { return length * element.Size(); }
};

/// A userdata for one declared function.
struct CFunction {
    CType result;
    CType parameters[kMaxParameters];
    ffi_type* ffiParameters[kMaxParameters]{};
    ffi_cif interface {};
};

template <int (*Body)(lua_State*)>
int Checked(lua_State* lua) {
    return WithLuaErrors(
        lua, [] { return "ffi"; }, [lua] { return Body(lua); });
}

template <class T>
T Load(const void* memory) {
    T value;
    std::memcpy(&value, memory, sizeof(T));
    return value;
}

CData* DataAt(lua_State* lua, int index) {
    return static_cast<CData*>(luaL_testudata(lua, index, kDataType));
}

CData& PushData(lua_State* lua, const CData& data) {
    auto& made = *static_cast<CData*>(lua_newuserdatauv(lua, sizeof(CData) + data.Bytes(), 0));
    luaL_setmetatable(lua, kDataType);
    return made = data;
}

ffi_type* FfiTypeOf(const CType& type) {
    static ffi_type* const kSigned[] = {&ffi_type_sint8, &ffi_type_sint16, &ffi_type_sint32,
                                        &ffi_type_sint64};
    static ffi_type* const kUnsigned[] = {&ffi_type_uint8, &ffi_type_uint16, &ffi_type_uint32,
                                          &ffi_type_uint64};
    if (type.IsPointer() || type.IsVoid()) {
        return type.IsPointer() ? &ffi_type_pointer : &ffi_type_void;
    }
    if (type.base == Base::Float) {
        return type.baseSize == sizeof(float) ? &ffi_type_float : &ffi_type_double;
    }
    return (type.base == Base::Signed ? kSigned : kUnsigned)[std::countr_zero(type.baseSize)];
}

const void* PointerAt(lua_State* lua, int index, const CType& type) {
    const CType pointee = type.Pointee();
    if (lua_isnil(lua, index)) {
        return nullptr;
    }
    if (lua_type(lua, index) == LUA_TSTRING && pointee.Size() <= 1) {
        return lua_tostring(lua, index);
    }
    const CData* data = DataAt(lua, index);
    if (data && (pointee.IsVoid() || data->element.IsVoid() || data->element == pointee ||
                 (pointee.Size() == 1 && data->element.Size() == 1))) {
        return data->address;
    }
    throw Error("{} does not suit this pointer type", DescribeLuaValue(lua, index));
}

void Store(lua_State* lua, int index, const CType& type, void* memory) {
    const auto put = [&](auto value) { std::memcpy(memory, &value, type.Size()); };
    if (type.IsPointer()) {
        put(PointerAt(lua, index, type));
    } else if (type.base == Base::Bool) {
        put(ValueAt<bool>(lua, index));
    } else if (type.base != Base::Float) {
        put(ValueAt<int64_t>(lua, index));
    } else if (type.baseSize == sizeof(float)) {
        put(ValueAt<float>(lua, index));
    } else {
        put(ValueAt<double>(lua, index));
    }
}

void Push(lua_State* lua, const CType& type, const void* memory) {
    if (type.IsPointer()) {
        if (auto* address = Load<std::byte*>(memory)) {
            PushData(lua, {type.Pointee(), address, 0, false});
        } else {
            lua_pushnil(lua);
        }
    } else if (type.base == Base::Bool) {
        lua_pushboolean(lua, Load<uint8_t>(memory));
    } else if (type.base == Base::Float) {
        lua_pushnumber(lua,
                       type.baseSize == sizeof(float) ? Load<float>(memory) : Load<double>(memory));
    } else {
        int64_t value = 0;
        std::memcpy(&value, memory, type.baseSize);
        const size_t unused = 64 - 8 * type.baseSize;
        lua_pushinteger(lua, type.base == Base::Signed ? value << unused >> unused : value);
    }
}

std::byte* ElementAt(lua_State* lua, const CData& data) {
    const auto index = ValueAt<int>(lua, 2);
    if (data.element.IsVoid()) {
        throw Error("a pointer to void has no elements");
    }
    if (data.isOwned && (index < 0 || static_cast<size_t>(index) >= data.length)) {
        throw Error("index {} is outside an array of {}", index, data.length);
    }
    return data.address + index * static_cast<ptrdiff_t>(data.element.Size());
}

int GetElement(lua_State* lua) {
    const CData& data = *DataAt(lua, 1);
    Push(lua, data.element, ElementAt(lua, data));
    return 1;
}

int SetElement(lua_State* lua) {
    const CData& data = *DataAt(lua, 1);
    Store(lua, 3, data.element, ElementAt(lua, data));
    return 0;
}

/// The element count of the type named by the first argument; moves `next` past a given length.
size_t LengthOf(lua_State* lua, const CTypeName& name, int& next) {
    if (name.type.IsVoid()) {
        throw Error("void has no size");
    }
    size_t length = 1;
    if (name.isArray && name.length) {
        length = *name.length;
    } else if (name.isArray) {
        const auto given = ValueAt<int64_t>(lua, next++);
        if (given < 0) {
            throw Error("an array cannot have {} elements", given);
        }
        length = static_cast<size_t>(given);
    }
    if (length > kMaxBytes / name.type.Size()) {
        throw Error("an array of {} is too large", length);
    }
    return length;
}

/// From a string, a table or the remaining arguments; one lone value fills the whole array.
void Initialize(lua_State* lua, const CData& data, int first, int last) {
    const size_t size = data.element.Size();
    const bool isText = lua_type(lua, first) == LUA_TSTRING && size == 1;
    const bool isTable = lua_istable(lua, first);
    const size_t given = isText || isTable ? lua_rawlen(lua, first) : last - first + 1;
    if (given > data.length) {
        throw Error("{} values do not fit an array of {}", given, data.length);
    }
    if (isText) {
        std::memcpy(data.address, lua_tostring(lua, first), given);
        return;
    }
    const bool fills = given == 1 && !isTable;
    for (size_t i = 0; i < (fills ? data.length : given); ++i) {
        if (isTable) {
            lua_rawgeti(lua, first, static_cast<lua_Integer>(i) + 1);
        } else {
            lua_pushvalue(lua, fills ? first : first + static_cast<int>(i));
        }
        Store(lua, lua_gettop(lua), data.element, data.address + i * size);
        lua_pop(lua, 1);
    }
}

int NewData(lua_State* lua) {
    const CTypeName name = ParseCTypeName(ValueAt<std::string_view>(lua, 1));
    const int last = lua_gettop(lua);
    int next = 2;
    CData& data = PushData(lua, {name.type, nullptr, LengthOf(lua, name, next), true});
    data.address = reinterpret_cast<std::byte*>(&data + 1);
    std::memset(data.address, 0, data.Bytes());
    if (next <= last) {
        Initialize(lua, data, next, last);
    }
    return 1;
}

int SizeOf(lua_State* lua) {
    size_t size = 0;
    if (const CData* data = DataAt(lua, 1)) {
        size = data->isOwned ? data->Bytes() : sizeof(void*);
    } else {
        const CTypeName name = ParseCTypeName(ValueAt<std::string_view>(lua, 1));
        int next = 2;
        size = LengthOf(lua, name, next) * name.type.Size();
    }
    lua_pushinteger(lua, static_cast<lua_Integer>(size));
    return 1;
}

int ToString(lua_State* lua) {
    const CData* data = DataAt(lua, 1);
    if (!data) {
        throw Error("expected an array or a pointer, got {}", DescribeLuaValue(lua, 1));
    }
    const auto* text = reinterpret_cast<const char*>(data->address);
    const size_t limit = data->isOwned ? data->Bytes() : kMaxBytes;
    const size_t length =
        lua_isnoneornil(lua, 2) ? strnlen(text, limit) : ValueAt<uint32_t>(lua, 2);
    if (length > limit) {
        throw Error("{} bytes are more than the {} that there are", length, limit);
    }
    lua_pushlstring(lua, text, length);
    return 1;
}

int Declare(lua_State* lua) {
    luaL_getsubtable(lua, LUA_REGISTRYINDEX, kPrototypes);
    for (const CPrototype& prototype : ParseCPrototypes(ValueAt<std::string_view>(lua, 1))) {
        const size_t count = prototype.parameters.size();
        if (count > kMaxParameters) {
            throw Error("{} has more than {} parameters", prototype.name, kMaxParameters);
        }
        auto& function = *new (lua_newuserdatauv(lua, sizeof(CFunction), 0)) CFunction();
        function.result = prototype.result;
        std::copy_n(prototype.parameters.begin(), count, function.parameters);
        std::transform(function.parameters, function.parameters + count, function.ffiParameters,
                       &FfiTypeOf);
        if (ffi_prep_cif(&function.interface, FFI_DEFAULT_ABI, count, FfiTypeOf(function.result),
                         function.ffiParameters) != FFI_OK) {
            throw Error("{} cannot be called on this machine", prototype.name);
        }
        lua_setfield(lua, -2, prototype.name.c_str());
    }
    return 0;
}

/// The upvalues are the CFunction and its address.
int Call(lua_State* lua) {
    auto& function = *static_cast<CFunction*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const auto count = static_cast<int>(function.interface.nargs);
    if (lua_gettop(lua) != count) {
        throw Error("the function takes {} arguments, got {}", count, lua_gettop(lua));
    }
    uint64_t values[kMaxParameters];
    void* arguments[kMaxParameters];
    for (int i = 0; i < count; ++i) {
        arguments[i] = &values[i];
        Store(lua, i + 1, function.parameters[i], arguments[i]);
    }
    uint64_t result = 0;
    ffi_call(&function.interface, FFI_FN(lua_touserdata(lua, lua_upvalueindex(2))), &result,
             arguments);
    if (function.result.IsVoid()) {
        return 0;
    }
    Push(lua, function.result, &result);
    return 1;
}

/// The __index of a library's table; the upvalue is the library.
int FindFunction(lua_State* lua) {
    const auto name = ValueAt<std::string>(lua, 2);
    luaL_getsubtable(lua, LUA_REGISTRYINDEX, kPrototypes);
    if (lua_getfield(lua, -1, name.c_str()) == LUA_TNIL) {
        throw Error("{} has not been declared with ffi.cdef", name);
    }
    void* address = dlsym(lua_touserdata(lua, lua_upvalueindex(1)), name.c_str());
    if (!address) {
        throw Error("the library has no {}", name);
    }
    lua_pushlightuserdata(lua, address);
    lua_pushcclosure(lua, &Checked<Call>, 2);
    lua_pushvalue(lua, -1);
    lua_setfield(lua, 1, name.c_str());
    return 1;
}

void PushLibrary(lua_State* lua, void* library) {
    lua_newtable(lua);
    lua_newtable(lua);
    lua_pushlightuserdata(lua, library);
    lua_pushcclosure(lua, &Checked<FindFunction>, 1);
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
}

// A library is never closed: scripts may keep its functions and pointers into it.
int LoadLibrary(lua_State* lua) {
    auto name = ValueAt<std::string>(lua, 1);
    if (name.find_first_of("./") == std::string::npos) {
        name = (name.starts_with("lib") ? name : "lib" + name) + ".so";
    }
    void* library = dlopen(name.c_str(), RTLD_NOW);
    if (!library) {
        throw Error("{}", dlerror());
    }
    PushLibrary(lua, library);
    return 1;
}

}  // namespace

int OpenFfiModule(lua_State* lua) {
    constexpr luaL_Reg kDataFunctions[] = {
        {"__index", &Checked<GetElement>}, {"__newindex", &Checked<SetElement>}, {}};
    luaL_newmetatable(lua, kDataType);
    luaL_setfuncs(lua, kDataFunctions, 0);
    lua_pushstring(lua, kDataType);
    lua_setfield(lua, -2, "__metatable");

    constexpr luaL_Reg kFunctions[] = {
        {"cdef", &Checked<Declare>},    {"load", &Checked<LoadLibrary>}, {"new", &Checked<NewData>},
        {"string", &Checked<ToString>}, {"sizeof", &Checked<SizeOf>},    {},
    };
    luaL_newlib(lua, kFunctions);
    PushLibrary(lua, RTLD_DEFAULT);
    lua_setfield(lua, -2, "C");
    return 1;
}

}  // namespace tactics
