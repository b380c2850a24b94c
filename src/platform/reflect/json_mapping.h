#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/core/json.h"
#include "platform/reflect/type_of.h"

namespace tactics {

/// Reads JSON into described types. Fields go by name, and those that the text lacks stay as they
/// are; a value struct may also be an array of its fields, and an enumerator its name. In its
/// plain form it ignores unknown keys; content reads through a subclass that knows references.
class JsonReader {
public:
    virtual ~JsonReader() = default;

    void ReadValue(const Json& json, const TypeInfo& type, void* value);
    void ReadFields(const Json& json, const ClassInfo& type, void* self);

    template <class T>
    T Read(const Json& json) {
        T value{};
        ReadValue(json, TypeOf<T>(), &value);
        return value;
    }
    /// Leaves `value` as it is when the object lacks the key.
    template <class T>
    void ReadKey(const Json& object, std::string_view key, T& value) {
        if (const Json* json = object.Find(key)) {
            ReadValue(*json, TypeOf<T>(), &value);
        }
    }

protected:
    /// What a text stands for where an entity or a record is expected.
    virtual AnyHandle FindEntity(const Json& reference, const ClassInfo& type);
    virtual AnyRef FindRecord(const Json& reference, const ClassInfo& type);
    virtual void OnUnknownKey(const Json::Member& member, const ClassInfo& type);

private:
    void ReadInteger(const Json& json, const TypeInfo& type, void* value);
    void ReadStruct(const Json& json, const ClassInfo& type, void* self);
    void ReadRecord(const Json& json, const ClassInfo& type, AnyRef& record);
    void ReadCollection(const Json& json, const TypeInfo& type, void* collection);
    void ReadField(const Json& json, const FieldInfo& field, void* self);
};

/// The stored fields in their order, with enumerations as integers and a none text as "".
Json ToJson(const TypeInfo& type, const void* value);

/// A plain record from the text of a JSON object; any other text is an error.
template <class T>
Ref<T> RecordFromJson(std::string_view text) {
    Ref<T> record = New<T>();
    JsonReader().ReadFields(Json::Parse(text), ClassOf<T>(), static_cast<Object*>(record.Get()));
    return record;
}

template <class T>
std::string RecordToJson(const Ref<T>& record) {
    return ToJson(TypeOf<Ref<T>>(), &record).ToText();
}

/// Calls the described method of that name whose parameters take these arguments, and drops its
/// result. Returns false when the object has none.
bool CallByName(Object& object, std::string_view method, std::span<const Json> arguments = {});

}  // namespace tactics
