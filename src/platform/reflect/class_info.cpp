#include "platform/reflect/class_info.h"

#include "platform/core/error.h"

namespace tactics {
namespace {

template <class Member>
const Member* FindMember(const ClassInfo* type, std::vector<Member> ClassInfo::*members,
                         std::string_view name) {
    for (; type; type = type->base) {
        for (const Member& member : type->*members) {
            if (member.name == name) {
                return &member;
            }
        }
    }
    return nullptr;
}

}  // namespace

void FieldInfo::Get(void* self, void* value) const {
    if (locator) {
        type->assign(value, Address(self));
    } else {
        getter.Invoke(self, nullptr, value);
    }
}

void FieldInfo::Set(void* self, void* value) const {
    if (locator) {
        type->assign(Address(self), value);
    } else if (setter) {
        setter.Invoke(self, &value, nullptr);
    } else {
        throw Error("{} is read-only", name);
    }
}

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const {
    return FindMember(this, &ClassInfo::fields, fieldName);
}

const MethodInfo* ClassInfo::FindMethod(std::string_view methodName) const {
    return FindMember(this, &ClassInfo::methods, methodName);
}

}  // namespace tactics
