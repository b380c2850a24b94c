#include "platform/reflect/json_mapping.h"

#include <deque>

#include "platform/core/text.h"

namespace tactics {
namespace {

using reflect::In;
using reflect::Out;

Json ValueToJson(const TypeInfo& type, const void* value, int depth);

Json FieldsToJson(const ClassInfo& type, void* self, int depth) {
    if (depth > Json::kMaxDepth) {
        throw Error("a {} holds itself, or is nested too deep for JSON", type.name);
    }
    Json::MemberList members;
    type.ForEachStoredField([&](const FieldInfo& field) {
        Temporary value(*field.type);
        field.Get(self, value.Get());
        members.push_back({field.name, ValueToJson(*field.type, value.Get(), depth + 1)});
    });
    return Json(std::move(members));
}

Json ListToJson(const TypeInfo& type, const void* list, int depth) {
    Json::ItemList items;
    const int count = type.collection->identity(list) ? type.collection->count(list) : 0;
    for (int i = 0; i < count; ++i) {
        Temporary item(*type.element);
        type.collection->itemAt(list, i, item.Get());
        items.push_back(ValueToJson(*type.element, item.Get(), depth + 1));
    }
    return Json(std::move(items));
}

Json ValueToJson(const TypeInfo& type, const void* value, int depth) {
    switch (type.kind) {
        case TypeKind::Bool:
            return In<bool>(value);
        case TypeKind::Int32:
        case TypeKind::Integer:
            return type.integer->get(value);
        case TypeKind::Float:
            return double{In<float>(value)};
        case TypeKind::Double:
            return In<double>(value);
        case TypeKind::Text:
            return In<std::string>(value);
        case TypeKind::Optional:
            if (const void* present = type.optional->get(value)) {
                return ValueToJson(*type.element, present, depth);
            }
            return type.element->kind == TypeKind::Text ? Json("") : Json();
        case TypeKind::Value:
            return FieldsToJson(*type.described, const_cast<void*>(value), depth);
        case TypeKind::Ref:
            if (Object* record = In<AnyRef>(value).GetRecord()) {
                const ClassInfo* actual = ClassOf(*record);
                return FieldsToJson(actual ? *actual : *type.described, record, depth);
            }
            return {};
        case TypeKind::List:
        case TypeKind::Queue:
            return ListToJson(type, value, depth);
        default:
            throw Error("{} cannot be written as JSON", type.Description());
    }
}

}  // namespace

void JsonReader::ReadValue(const Json& json, const TypeInfo& type, void* value) {
    if (json.IsNull() && (type.IsNullable() || type.kind == TypeKind::Text)) {
        type.Reset(value);
        return;
    }
    switch (type.kind) {
        case TypeKind::Bool:
            Out<bool>(value) = json.Bool();
            break;
        case TypeKind::Int32:
        case TypeKind::Integer:
            ReadInteger(json, type, value);
            break;
        case TypeKind::Float:
            Out<float>(value) = json.Float();
            break;
        case TypeKind::Double:
            Out<double>(value) = json.Double();
            break;
        case TypeKind::Text:
            Out<std::string>(value) = json.Text();
            break;
        case TypeKind::TextView:
            Out<std::string_view>(value) = json.Text();
            break;
        case TypeKind::Optional:
            ReadValue(json, *type.element, type.optional->emplace(value));
            break;
        case TypeKind::Value:
            ReadStruct(json, *type.described, value);
            break;
        case TypeKind::Handle:
            Out<AnyHandle>(value) = FindEntity(json, *type.described);
            break;
        case TypeKind::Ref:
            ReadRecord(json, *type.described, Out<AnyRef>(value));
            break;
        case TypeKind::List:
        case TypeKind::Queue:
        case TypeKind::Dictionary:
            ReadCollection(json, type, value);
            break;
        default:
            json.Fail("JSON cannot give {}", type.Description());
    }
}

void JsonReader::ReadFields(const Json& json, const ClassInfo& type, void* self) {
    for (const Json::Member& member : json.Members()) {
        const FieldInfo* field = type.FindField(member.key);
        // A record's passing state, such as an index, is never taken from a file.
        const bool readable = field && !field->isStatic && field->IsWritable() &&
                              (field->isStored || !field->locator);
        if (readable) {
            ReadField(member.value, *field, self);
        } else {
            OnUnknownKey(member, type);
        }
    }
}

void JsonReader::ReadField(const Json& json, const FieldInfo& field, void* self) {
    if (void* variable = field.Address(self)) {
        ReadValue(json, *field.type, variable);
        return;
    }
    Temporary value(*field.type);
    ReadValue(json, *field.type, value.Get());
    try {
        field.Set(self, value.Get());
    } catch (const Error& refusal) {
        json.Fail("{}: {}", field.name, refusal.what());
    }
}

void JsonReader::ReadInteger(const Json& json, const TypeInfo& type, void* value) {
    if (json.IsText() && type.described) {
        for (const auto& [name, number] : type.described->enumerators) {
            if (name == json.Text()) {
                type.integer->set(value, number);
                return;
            }
        }
        json.Fail("{} has no value \"{}\"", type.described->name, json.Text());
    }
    if (!type.integer->set(value, json.Int64())) {
        json.Fail("{} is not {}", json.Int64(), type.Description());
    }
}

void JsonReader::ReadStruct(const Json& json, const ClassInfo& type, void* self) {
    if (type.readJson && type.readJson(json, self)) {
        return;
    }
    if (!json.IsArray()) {
        ReadFields(json, type, self);
        return;
    }
    size_t used = 0;
    type.ForEachStoredField([&](const FieldInfo& field) {
        if (used < json.Items().size()) {
            ReadField(json.Items()[used++], field, self);
        }
    });
    if (used < json.Items().size()) {
        json.Fail("a {} has only {} values", type.name, used);
    }
}

void JsonReader::ReadRecord(const Json& json, const ClassInfo& type, AnyRef& record) {
    if (json.IsText()) {
        record = FindRecord(json, type);
        return;
    }
    if (!type.makeRecord) {
        json.Fail("a {} cannot be written in place", type.name);
    }
    if (!record.IsOnlyOwner()) {
        record = type.makeRecord();
    }
    Object* self = record.GetRecord();
    if (!type.readJson || !type.readJson(json, self)) {
        ReadFields(json, type, self);
    }
}

void JsonReader::ReadCollection(const Json& json, const TypeInfo& type, void* collection) {
    const CollectionOps& ops = *type.collection;
    ops.makeEmpty(collection);
    if (!type.key) {
        for (const Json& source : json.Items()) {
            Temporary item(*type.element);
            ReadValue(source, *type.element, item.Get());
            ops.insert(collection, ops.count(collection), item.Get());
        }
        return;
    }
    for (const auto& [name, source] : json.Members()) {
        const auto number = type.key->integer ? TryParseInt64(name) : std::nullopt;
        const Json keyJson = number ? Json(*number) : Json(name);
        Temporary key(*type.key);
        Temporary item(*type.element);
        ReadValue(keyJson, *type.key, key.Get());
        ReadValue(source, *type.element, item.Get());
        ops.put(collection, key.Get(), item.Get());
    }
}

AnyHandle JsonReader::FindEntity(const Json& reference, const ClassInfo& type) {
    reference.Fail("a {} cannot be named here", type.name);
}

AnyRef JsonReader::FindRecord(const Json& reference, const ClassInfo& /*type*/) {
    reference.Fail("expected an object");
}

void JsonReader::OnUnknownKey(const Json::Member& /*member*/, const ClassInfo& /*type*/) {}

Json ToJson(const TypeInfo& type, const void* value) {
    return ValueToJson(type, value, 0);
}

bool CallByName(Object& object, std::string_view method, std::span<const Json> arguments) {
    const ClassInfo* type = ClassOf(object);
    const MethodInfo* found = type ? type->FindMethod(method) : nullptr;
    if (!found) {
        return false;
    }
    for (const FunctionInfo& function : found->overloads) {
        const std::span<const Parameter> parameters = function.signature->parameters;
        if (arguments.size() > parameters.size() ||
            arguments.size() + function.defaults.size() < parameters.size()) {
            continue;
        }
        std::deque<Temporary> values;
        std::vector<void*> slots;
        // Content names the method and gives its argument, which may suit no overload: such an
        // overload is passed over, as one of another count is, rather than failing the call.
        bool fits = true;
        for (size_t i = 0; i < parameters.size() && fits; ++i) {
            const TypeInfo& parameter = *parameters[i].type;
            slots.push_back(values.emplace_back(parameter).Get());
            if (i >= arguments.size()) {
                parameter.assign(slots.back(), function.DefaultOf(i));
                continue;
            }
            try {
                JsonReader().ReadValue(arguments[i], parameter, slots.back());
            } catch (const Error&) {
                fits = false;
            }
        }
        if (!fits) {
            continue;
        }
        const TypeInfo* result = function.signature->result;
        function.Invoke(&object, slots.data(),
                        result ? values.emplace_back(*result).Get() : nullptr);
        return true;
    }
    return false;
}

}  // namespace tactics
