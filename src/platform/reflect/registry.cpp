/*
 * Keeps the process-wide catalogue of described classes and fills in their members. Enter files a
 * class under its names and its C++ type; the functions in `reflect` then append methods and
 * fields to it, and the lookups at the end read the same catalogue. A class must be entered before
 * members are added, since Enter replaces its constructors. Static variables are also listed on
 * their own, with their first values, so that ResetStatics can restore them without walking the
 * classes.
 */
#include "platform/reflect/registry.h"

#include <deque>
#include <map>
#include <unordered_map>

#include "platform/core/error.h"
#include "platform/reflect/deep_copy.h"

namespace tactics {
namespace {

/// A class-level variable with a private copy of its first value.
class StaticVariable {
public:
    StaticVariable(const TypeInfo& type, void* address)
        : type_(type), address_(address), first_(type) {
        DeepCopier().CopyValue(type_, address_, first_.Get());
    }

    void Reset() {
        // The present value is destroyed first, so the copy fills a blank one. It is made from
        // `first_`, which stays intact for the next reset.
        type_.Reset(address_);
        DeepCopier().CopyValue(type_, first_.Get(), address_);
    }

private:
    const TypeInfo& type_;
    void* address_;
    Temporary first_;
};

struct Catalogue {
    std::vector<const ClassInfo*> classes;
    // std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, ClassInfo*, std::less<>> byName;
    std::unordered_map<const std::type_info*, const ClassInfo*> byCppType;
    // A deque, because `classes` and `byName` keep pointers to these elements and growth at the
    // end must not move them.
    std::deque<ClassInfo> staticHolders;
    // A deque can grow without moving its elements, which a Temporary member forbids.
    std::deque<StaticVariable> staticVariables;
};

Catalogue& TheCatalogue() {
    // Made on first use, so it exists whichever description is registered first.
    static Catalogue catalogue;
    return catalogue;
}

FieldInfo& AddField(ClassInfo& type, std::string_view name, const TypeInfo& valueType) {
    FieldInfo& field = type.fields.emplace_back();
    field.name = name;
    field.owner = &type;
    field.type = &valueType;
    return field;
}

}  // namespace

namespace reflect {

void AddMethod(ClassInfo& type, std::string_view name, bool isStatic, FunctionInfo&& function) {
    for (MethodInfo& method : type.methods) {
        // A static and an instance method may share a name; they stay two entries, each with its
        // own overloads.
        if (method.name == name && method.isStatic == isStatic) {
            method.overloads.push_back(std::move(function));
            return;
        }
    }
    type.methods.push_back({std::string(name), &type, isStatic, {std::move(function)}});
}

void AddVariable(ClassInfo& type, std::string_view name, const TypeInfo& valueType, bool isStored,
                 void* (*locator)(const void*, void*), MemberPointer target) {
    FieldInfo& field = AddField(type, name, valueType);
    field.isStored = isStored;
    field.locator = locator;
    field.target = target;
}

void AddStaticVariable(ClassInfo& type, std::string_view name, const TypeInfo& valueType,
                       void* variable) {
    const auto locator = [](const void* target, void*) {
        // The target holds the variable's own address, so the object passed in is ignored.
        return MemberPointer::Read<void*>(target);
    };
    AddVariable(type, name, valueType, false, locator, MemberPointer::Of(variable));
    // AddVariable has just appended the field, so it is the last one.
    type.fields.back().isStatic = true;
    TheCatalogue().staticVariables.emplace_back(valueType, variable);
}

void AddAccessors(ClassInfo& type, std::string_view name, Access access, FunctionInfo&& getter,
                  FunctionInfo&& setter) {
    const TypeInfo* valueType = getter.signature->result;
    if (!valueType || !getter.signature->parameters.empty()) {
        throw Error("the getter of {}.{} must take nothing and return the value", type.name, name);
    }
    // Types are compared by address, as TypeOf gives one TypeInfo for each stored type. An empty
    // setter passes and leaves the field without one.
    if (setter && (setter.signature->result || setter.signature->parameters.size() != 1 ||
                   setter.signature->parameters[0].type != valueType)) {
        throw Error("the setter of {}.{} must take the getter's type and return nothing", type.name,
                    name);
    }
    // Added after both checks, so a rejected pair leaves no half-made field behind.
    FieldInfo& field = AddField(type, name, *valueType);
    field.isStatic = access == Access::Static;
    field.isStored = access == Access::Stored;
    field.getter = std::move(getter);
    field.setter = std::move(setter);
}

}  // namespace reflect

void Registry::Enter(ClassInfo& type, std::string_view name, const std::type_info* cppType) const {
    Catalogue& catalogue = TheCatalogue();
    // A root that is already set marks a class that was entered before.
    if (!type.root.empty()) {
        throw Error("{} is described again as {}", type.QualifiedName(), name);
    }
    type.root = root_;
    type.name = name;
    // Starts with no overloads; the builder's Constructor and Factory append them later.
    type.constructors = {"new", &type, true, {}};
    if (!catalogue.byName.emplace(type.QualifiedName(), &type).second) {
        throw Error("two classes are named {}", type.QualifiedName());
    }
    // Where both roots use a name, the bare name means the class described later.
    catalogue.byName[type.name] = &type;
    catalogue.classes.push_back(&type);
    if (cppType) {
        catalogue.byCppType.emplace(cppType, &type);
    }
}

ClassBuilder<Registry> Registry::Statics(std::string_view name) {
    Catalogue& catalogue = TheCatalogue();
    // Root "A" with name "B" looks up "A.B"; the empty name looks up "A" itself.
    const auto known =
        catalogue.byName.find(name.empty() ? root_ : fmt::format("{}.{}", root_, name));
    if (known != catalogue.byName.end()) {
        // The name may belong to a described C++ class, which then gains the members.
        return ClassBuilder<Registry>(*known->second);
    }
    ClassInfo& type = catalogue.staticHolders.emplace_back();
    Enter(type, name, nullptr);
    return ClassBuilder<Registry>(type);
}

void Registry::ResetStatics() {
    for (StaticVariable& variable : TheCatalogue().staticVariables) {
        variable.Reset();
    }
}

const ClassInfo* ClassOf(const Object& object) {
    const auto& classes = TheCatalogue().byCppType;
    // The match is on the exact type: no base is tried, so an undescribed subclass of a described
    // class gives null.
    const auto found = classes.find(&typeid(object));
    return found == classes.end() ? nullptr : found->second;
}

const ClassInfo* FindClass(std::string_view name) {
    const auto& classes = TheCatalogue().byName;
    const auto found = classes.find(name);
    return found == classes.end() ? nullptr : found->second;
}

std::span<const ClassInfo* const> AllClasses() {
    // The span views the vector itself, so entering another class may invalidate it.
    return TheCatalogue().classes;
}

}  // namespace tactics
