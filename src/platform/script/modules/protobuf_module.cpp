#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <memory>

#include "platform/script/lua_runtime.h"
#include "platform/script/marshal.h"
#include "platform/script/modules/modules.h"

namespace tactics {
namespace {

namespace pb = google::protobuf;
using Field = pb::FieldDescriptor;

/// The library's own limit when it parses.
constexpr int kMaxDepth = 100;

/// The types that a state's scripts have loaded.
class Schema {
public:
    void Load(std::string_view bytes) {
        pb::FileDescriptorSet set;
        if (!set.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
            throw Error("the descriptor set is damaged");
        }
        // A file may come before those that it imports, so go round until none is left.
        std::vector<const pb::FileDescriptorProto*> waiting;
        for (const pb::FileDescriptorProto& file : set.file()) {
            waiting.push_back(&file);
        }
        Complaints complaints;
        const auto build = [&](const pb::FileDescriptorProto* file) {
            return pool_.BuildFileCollectingErrors(*file, &complaints) != nullptr;
        };
        while (std::erase_if(waiting, build) > 0) {
        }
        if (!waiting.empty()) {
            throw Error("{}", complaints.last);
        }
    }

    std::unique_ptr<pb::Message> NewMessage(std::string_view name) {
        const pb::Descriptor* type =
            pool_.FindMessageTypeByName(std::string(name.substr(name.starts_with('.') ? 1 : 0)));
        if (!type) {
            throw Error("no message type \"{}\" is loaded", name);
        }
        return std::unique_ptr<pb::Message>(factory_.GetPrototype(type)->New());
    }

private:
    struct Complaints : pb::DescriptorPool::ErrorCollector {
        void AddError(const std::string& file, const std::string& element, const pb::Message*,
                      ErrorLocation, const std::string& message) override {
            last = fmt::format("{}: {}: {}", file, element, message);
        }
        std::string last;
    };

    pb::DescriptorPool pool_;
    pb::DynamicMessageFactory factory_{&pool_};
};

template <class T>
T Top(lua_State* lua) {
    return ValueAt<T>(lua, lua_gettop(lua));
}

int TopEnum(lua_State* lua, const pb::EnumDescriptor& type) {
    if (lua_type(lua, -1) != LUA_TSTRING) {
        return Top<int32_t>(lua);
    }
    if (const pb::EnumValueDescriptor* value = type.FindValueByName(Top<std::string>(lua))) {
        return value->number();
    }
    throw Error("{} has no value \"{}\"", type.full_name(), TextAt(lua, -1));
}

void FillMessage(lua_State* lua, pb::Message& message, int depth);

/// Sets the field to the value on top of the stack, or appends that to a repeated one.
void StoreValue(lua_State* lua, pb::Message& message, const Field* field, int depth) {
    using R = pb::Reflection;
    const R& reflection = *message.GetReflection();
    const auto store = [&](auto set, auto add, auto value) {
        (reflection.*(field->is_repeated() ? add : set))(&message, field, std::move(value));
    };
    switch (field->cpp_type()) {
        case Field::CPPTYPE_INT32:
            return store(&R::SetInt32, &R::AddInt32, Top<int32_t>(lua));
        case Field::CPPTYPE_INT64:
            return store(&R::SetInt64, &R::AddInt64, Top<int64_t>(lua));
        case Field::CPPTYPE_UINT32:
            return store(&R::SetUInt32, &R::AddUInt32, Top<uint32_t>(lua));
        case Field::CPPTYPE_UINT64:
            return store(&R::SetUInt64, &R::AddUInt64, Top<uint64_t>(lua));
        case Field::CPPTYPE_DOUBLE:
            return store(&R::SetDouble, &R::AddDouble, Top<double>(lua));
        case Field::CPPTYPE_FLOAT:
            return store(&R::SetFloat, &R::AddFloat, Top<float>(lua));
        case Field::CPPTYPE_BOOL:
            return store(&R::SetBool, &R::AddBool, Top<bool>(lua));
        case Field::CPPTYPE_ENUM:
            return store(&R::SetEnumValue, &R::AddEnumValue, TopEnum(lua, *field->enum_type()));
        case Field::CPPTYPE_STRING:
            return store(&R::SetString, &R::AddString, Top<std::string>(lua));
        case Field::CPPTYPE_MESSAGE:
            return FillMessage(lua,
                               field->is_repeated() ? *reflection.AddMessage(&message, field)
                                                    : *reflection.MutableMessage(&message, field),
                               depth + 1);
    }
}

void ExpectTable(lua_State* lua) {
    if (!lua_istable(lua, -1)) {
        throw Error("expected a table, got {}", DescribeLuaValue(lua, -1));
    }
}

void StoreField(lua_State* lua, pb::Message& message, const Field* field, int depth) {
    if (!field->is_repeated()) {
        StoreValue(lua, message, field, depth);
        return;
    }
    ExpectTable(lua);
    if (!field->is_map()) {
        for (lua_Integer i = 1; lua_rawgeti(lua, -1, i) != LUA_TNIL; ++i, lua_pop(lua, 1)) {
            StoreValue(lua, message, field, depth);
        }
        lua_pop(lua, 1);
        return;
    }
    for (lua_pushnil(lua); lua_next(lua, -2) != 0;) {
        pb::Message& entry = *message.GetReflection()->AddMessage(&message, field);
        StoreValue(lua, entry, field->message_type()->map_value(), depth + 1);
        lua_pop(lua, 1);
        StoreValue(lua, entry, field->message_type()->map_key(), depth + 1);
    }
}

/// From the table on top of the stack. Keys that name no field are ignored.
void FillMessage(lua_State* lua, pb::Message& message, int depth) {
    ExpectTable(lua);
    if (depth > kMaxDepth) {
        throw Error("nested more than {} deep", kMaxDepth);
    }
    luaL_checkstack(lua, 8, nullptr);
    const pb::Descriptor& type = *message.GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i) {
        const Field* field = type.field(i);
        try {
            if (lua_getfield(lua, -1, field->name().c_str()) != LUA_TNIL) {
                StoreField(lua, message, field, depth);
            }
        } catch (const Error& error) {
            throw Error("{}: {}", field->name(), error.what());
        }
        lua_pop(lua, 1);
    }
}

void PushMessage(lua_State* lua, const pb::Message& message);

/// A name, or the number where the type has no name for it.
void PushEnum(lua_State* lua, const pb::EnumDescriptor& type, int number) {
    if (const pb::EnumValueDescriptor* value = type.FindValueByNumber(number)) {
        PushText(lua, value->name());
    } else {
        lua_pushinteger(lua, number);
    }
}

/// `index` counts only for a repeated field.
void PushFieldValue(lua_State* lua, const pb::Message& message, const Field* field, int index = 0) {
    using R = pb::Reflection;
    const R& reflection = *message.GetReflection();
    const auto get = [&](auto single, auto repeated) {
        return field->is_repeated() ? (reflection.*repeated)(message, field, index)
                                    : (reflection.*single)(message, field);
    };
    const auto push = [lua](const auto& value) {
        PushValue(lua, TypeOf<decltype(value)>(), &value);
    };
    switch (field->cpp_type()) {
        case Field::CPPTYPE_INT32:
            return push(get(&R::GetInt32, &R::GetRepeatedInt32));
        case Field::CPPTYPE_INT64:
            return push(get(&R::GetInt64, &R::GetRepeatedInt64));
        case Field::CPPTYPE_UINT32:
            return push(get(&R::GetUInt32, &R::GetRepeatedUInt32));
        case Field::CPPTYPE_UINT64:
            return push(get(&R::GetUInt64, &R::GetRepeatedUInt64));
        case Field::CPPTYPE_DOUBLE:
            return push(get(&R::GetDouble, &R::GetRepeatedDouble));
        case Field::CPPTYPE_FLOAT:
            return push(get(&R::GetFloat, &R::GetRepeatedFloat));
        case Field::CPPTYPE_BOOL:
            return push(get(&R::GetBool, &R::GetRepeatedBool));
        case Field::CPPTYPE_ENUM:
            return PushEnum(lua, *field->enum_type(),
                            get(&R::GetEnumValue, &R::GetRepeatedEnumValue));
        case Field::CPPTYPE_STRING:
            return push(get(&R::GetString, &R::GetRepeatedString));
        case Field::CPPTYPE_MESSAGE:
            return PushMessage(lua, field->is_repeated()
                                        ? reflection.GetRepeatedMessage(message, field, index)
                                        : reflection.GetMessage(message, field));
    }
}

void PushRepeated(lua_State* lua, const pb::Message& message, const Field* field) {
    const pb::Reflection& reflection = *message.GetReflection();
    lua_newtable(lua);
    for (int i = 0; i < reflection.FieldSize(message, field); ++i) {
        if (field->is_map()) {
            const pb::Message& entry = reflection.GetRepeatedMessage(message, field, i);
            PushFieldValue(lua, entry, field->message_type()->map_key());
            PushFieldValue(lua, entry, field->message_type()->map_value());
        } else {
            lua_pushinteger(lua, i + 1);
            PushFieldValue(lua, message, field, i);
        }
        lua_rawset(lua, -3);
    }
}

/// A field that can tell whether it was sent is nil when it was not; any other has its default.
void PushMessage(lua_State* lua, const pb::Message& message) {
    luaL_checkstack(lua, 8, nullptr);
    const pb::Descriptor& type = *message.GetDescriptor();
    lua_createtable(lua, 0, type.field_count());
    for (int i = 0; i < type.field_count(); ++i) {
        const Field* field = type.field(i);
        if (field->is_repeated()) {
            PushRepeated(lua, message, field);
        } else if (!field->has_presence() || message.GetReflection()->HasField(message, field)) {
            PushFieldValue(lua, message, field);
        } else {
            continue;
        }
        lua_setfield(lua, -2, field->name().c_str());
    }
}

Schema& SchemaOfCall(lua_State* lua) {
    Schema* schema = *static_cast<Schema**>(lua_touserdata(lua, lua_upvalueindex(1)));
    if (!schema) {
        throw Error("the state is closing");
    }
    return *schema;
}

int Load(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TSTRING);
    return WithLuaErrors(
        lua, [] { return "pb.load"; },
        [lua] {
            SchemaOfCall(lua).Load(TextAt(lua, 1));
            lua_pushboolean(lua, true);
            return 1;
        });
}

int Encode(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TSTRING);
    lua_settop(lua, 2);
    return WithLuaErrors(
        lua, [] { return "pb.encode"; },
        [lua] {
            const auto message = SchemaOfCall(lua).NewMessage(TextAt(lua, 1));
            FillMessage(lua, *message, 0);
            if (!message->IsInitialized()) {
                throw Error("required fields are missing: {}",
                            message->InitializationErrorString());
            }
            PushText(lua, message->SerializeAsString());
            return 1;
        });
}

int Decode(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TSTRING);
    luaL_checktype(lua, 2, LUA_TSTRING);
    return WithLuaErrors(
        lua, [] { return "pb.decode"; },
        [lua] {
            const auto message = SchemaOfCall(lua).NewMessage(TextAt(lua, 1));
            const std::string_view bytes = TextAt(lua, 2);
            if (!message->ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size())) ||
                !message->IsInitialized()) {
                throw Error("the bytes are not a {}", TextAt(lua, 1));
            }
            PushMessage(lua, *message);
            return 1;
        });
}

int FreeSchema(lua_State* lua) {
    delete std::exchange(*static_cast<Schema**>(lua_touserdata(lua, 1)), nullptr);
    return 0;
}

}  // namespace

int OpenProtobufModule(lua_State* lua) {
    constexpr luaL_Reg kFunctions[] = {
        {"load", &Load}, {"encode", &Encode}, {"decode", &Decode}, {}};
    luaL_newlibtable(lua, kFunctions);
    *static_cast<Schema**>(lua_newuserdatauv(lua, sizeof(Schema*), 0)) = new Schema;
    lua_newtable(lua);
    lua_pushcfunction(lua, &FreeSchema);
    lua_setfield(lua, -2, "__gc");
    lua_setmetatable(lua, -2);
    luaL_setfuncs(lua, kFunctions, 1);
    return 1;
}

}  // namespace tactics
