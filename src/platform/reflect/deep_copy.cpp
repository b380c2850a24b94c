#include "platform/reflect/deep_copy.h"

namespace tactics {
namespace {

bool IsLeftBehind(const TypeInfo& type) {
    return type.kind == TypeKind::Callback || type.kind >= TypeKind::LuaValue;
}

}  // namespace

void DeepCopier::Redirect(const Entity& original, const Entity& copy) {
    entities_[&original] = &copy;
}

void DeepCopier::CopyFields(const ClassInfo& type, void* from, void* to) {
    type.ForEachStoredField([&](const FieldInfo& field) {
        if (IsLeftBehind(*field.type)) {
            return;
        }
        if (const void* variable = field.Address(from)) {
            CopyValue(*field.type, variable, field.Address(to));
            return;
        }
        Temporary original(*field.type);
        Temporary copy(*field.type);
        field.Get(from, original.Get());
        CopyValue(*field.type, original.Get(), copy.Get());
        field.Set(to, copy.Get());
    });
}

void DeepCopier::CopyValue(const TypeInfo& type, const void* from, void* to) {
    if (type.kind == TypeKind::Handle) {
        const auto& handle = *static_cast<const AnyHandle*>(from);
        const auto copy = entities_.find(handle.GetEntity());
        *static_cast<AnyHandle*>(to) = copy == entities_.end() ? handle : AnyHandle(copy->second);
    } else if (type.kind == TypeKind::Ref) {
        *static_cast<AnyRef*>(to) = CopyRecord(*static_cast<const AnyRef*>(from));
    } else if (type.collection && type.collection->identity(from)) {
        CopyCollection(type, from, to);
    } else if (!IsLeftBehind(type)) {
        type.assign(to, from);
        if (type.kind == TypeKind::Value && !type.isTrivial) {
            CopyFields(*type.described, const_cast<void*>(from), to);
        }
    }
}

void DeepCopier::CopyCollection(const TypeInfo& type, const void* from, void* to) {
    const CollectionOps& ops = *type.collection;
    ops.makeEmpty(to);
    if (IsLeftBehind(*type.element)) {
        return;
    }
    for (int i = 0; i < ops.count(from); ++i) {
        Temporary item(*type.element);
        Temporary itemCopy(*type.element);
        ops.itemAt(from, i, item.Get());
        CopyValue(*type.element, item.Get(), itemCopy.Get());
        if (!type.key) {
            ops.insert(to, i, itemCopy.Get());
            continue;
        }
        Temporary key(*type.key);
        Temporary keyCopy(*type.key);
        ops.keyAt(from, i, key.Get());
        CopyValue(*type.key, key.Get(), keyCopy.Get());
        ops.put(to, keyCopy.Get(), itemCopy.Get());
    }
}

AnyRef DeepCopier::CopyRecord(const AnyRef& original) {
    Record* record = original.GetRecord();
    const ClassInfo* type = record ? ClassOf(*record) : nullptr;
    if (!type || !type->makeRecord || dynamic_cast<SharedRecord*>(record)) {
        return original;
    }
    if (const auto known = records_.find(record); known != records_.end()) {
        return known->second;
    }
    AnyRef copy = type->makeRecord();
    records_.emplace(record, copy);
    CopyFields(*type, static_cast<Object*>(record), static_cast<Object*>(copy.GetRecord()));
    return copy;
}

}  // namespace tactics
