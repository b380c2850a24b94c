#pragma once

#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/object.h"
#include "platform/reflect/type_info.h"

namespace tactics {

class AnyRef;
class Component;
class Json;

// Wherever a member takes `void* self`, that is the Object base of an entity or record, the
// struct itself for a value, and null for a class-level member.

/// Room for a pointer to a function, a method or a field.
struct MemberPointer {
    alignas(void*) std::byte bytes[2 * sizeof(void*)] = {};

    template <class Pointer>
    static MemberPointer Of(Pointer pointer) {
        static_assert(sizeof(Pointer) <= sizeof(bytes));
        MemberPointer stored;
        std::memcpy(stored.bytes, &pointer, sizeof(pointer));
        return stored;
    }

    template <class Pointer>
    static Pointer Read(const void* stored) {
        Pointer pointer;
        std::memcpy(&pointer, stored, sizeof(pointer));
        return pointer;
    }
};

/// One overload.
struct FunctionInfo {
    static constexpr size_t kMaxParameters = 96;
    static constexpr size_t kMaxArgumentBytes = 3072;

    const Signature* signature = nullptr;
    Invoker invoker = nullptr;
    MemberPointer target;
    /// The values of the last parameters, for calls that leave them out.
    std::vector<std::shared_ptr<const void>> defaults;

    explicit operator bool() const { return invoker != nullptr; }
    void Invoke(void* self, void* const* arguments, void* result) const {
        invoker(&target, self, arguments, result);
    }
    /// Null when the parameter has none.
    const void* DefaultOf(size_t parameter) const {
        const size_t first = signature->parameters.size() - defaults.size();
        return parameter < first ? nullptr : defaults[parameter - first].get();
    }
};

struct MethodInfo {
    std::string name;
    const ClassInfo* owner = nullptr;
    bool isStatic = false;
    std::vector<FunctionInfo> overloads;
};

struct FieldInfo {
    std::string name;
    const ClassInfo* owner = nullptr;
    const TypeInfo* type = nullptr;
    bool isStatic = false;
    /// Part of what the object is, so copied with it and written with it.
    bool isStored = false;

    // Either a variable...
    void* (*locator)(const void* target, void* self) = nullptr;
    MemberPointer target;
    // ...or a getter and perhaps a setter.
    FunctionInfo getter;
    FunctionInfo setter;

    /// Null unless it is a variable.
    void* Address(void* self) const { return locator ? locator(&target, self) : nullptr; }
    bool IsWritable() const { return locator || setter; }
    /// `value` is a made value of the field's type; Set may move from it.
    void Get(void* self, void* value) const;
    void Set(void* self, void* value) const;
};

/// All that is known of a class, a value struct, an enumeration or a set of class-level members.
struct ClassInfo {
    std::string root;  // "Engine" or "Game"
    std::string name;  // below the root: "CMgrTimer", "Vexo.Loader"; empty for the root itself
    const ClassInfo* base = nullptr;

    // Without those of the bases.
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    MethodInfo constructors;
    std::vector<std::pair<std::string, int64_t>> enumerators;

    /// Null for an abstract component.
    std::unique_ptr<Component> (*makeComponent)() = nullptr;
    /// Null for a record that cannot be made without arguments.
    AnyRef (*makeRecord)() = nullptr;
    /// Reads a form of the class's own from content; false leaves the value to the usual forms.
    bool (*readJson)(const Json& json, void* self) = nullptr;

    bool IsA(const ClassInfo& other) const {
        const ClassInfo* ancestor = this;
        while (ancestor && ancestor != &other) {
            ancestor = ancestor->base;
        }
        return ancestor != nullptr;
    }
    /// These also search the bases, and give null for an unknown name.
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;

    /// Visits the stored fields, those of the bases first.
    template <class Visit>
    void ForEachStoredField(const Visit& visit) const {
        if (base) {
            base->ForEachStoredField(visit);
        }
        for (const FieldInfo& field : fields) {
            if (field.isStored) {
                visit(field);
            }
        }
    }

    /// "Game.CMgrTimer".
    std::string QualifiedName() const { return name.empty() ? root : root + "." + name; }
};

namespace reflect {
/// Blank until a Registry describes T.
template <class T>
inline ClassInfo kClass;
}  // namespace reflect

template <class T>
const ClassInfo& ClassOf() {
    return reflect::kClass<T>;
}

/// The class that an object really is of; null when that is not described.
const ClassInfo* ClassOf(const Object& object);

/// By its name with or without the root; null when there is none.
const ClassInfo* FindClass(std::string_view name);

/// In the order in which they were described.
std::span<const ClassInfo* const> AllClasses();

}  // namespace tactics
