#pragma once

#include <unordered_map>

#include "platform/core/handle.h"
#include "platform/core/record.h"
#include "platform/reflect/class_info.h"

namespace tactics {

/// A record that copies refer to instead of duplicating: an asset, or something that is running.
class SharedRecord : public Record {};

/// Copies described state. Collections and plain records are duplicated, a SharedRecord or one
/// that cannot be made without arguments is shared, and functions are left behind.
class DeepCopier {
public:
    /// From now on a handle to `original` is copied as one to `copy`.
    void Redirect(const Entity& original, const Entity& copy);

    void CopyFields(const ClassInfo& type, void* from, void* to);
    void CopyValue(const TypeInfo& type, const void* from, void* to);

private:
    void CopyCollection(const TypeInfo& type, const void* from, void* to);
    AnyRef CopyRecord(const AnyRef& original);

    std::unordered_map<const Entity*, const Entity*> entities_;
    std::unordered_map<const Record*, AnyRef> records_;
};

}  // namespace tactics
