#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

// How values are handled when their C++ type is known only at run time. Scripts, templates and
// deep copy all work through these descriptions; type_of.h makes them.

namespace tactics {

struct ClassInfo;
struct ProxySlot;
struct TypeInfo;

enum class TypeKind : uint8_t {
    Bool,
    Int32,    // the common integer, and enumerations of that size
    Integer,  // any other size or sign
    Float,
    Double,
    Text,      // std::string
    TextView,  // std::string_view; lasts for one call
    Value,     // a described struct that is copied, such as Vector3
    Handle,
    Ref,
    Optional,
    List,
    Queue,
    Dictionary,
    Callback,  // std::function
    Class,     // const ClassInfo*
    LuaValue,
    LuaTable,
    LuaFunction,
};

/// A value that someone else holds, with its type.
struct ValueView {
    const TypeInfo* type = nullptr;
    const void* value = nullptr;
};

struct Parameter {
    const TypeInfo* type = nullptr;
    bool isOut = false;
};

struct Signature {
    std::span<const Parameter> parameters;
    const TypeInfo* result = nullptr;  // null for none
};

/// `arguments` points to one made value a parameter, which the call may move from or write to;
/// `result` to a made value of the result's type.
using Invoker = void (*)(const void* target, void* self, void* const* arguments, void* result);

/// What stands behind a std::function that a script supplied.
class ForeignFunction {
public:
    virtual ~ForeignFunction() = default;
    virtual void Call(std::span<const ValueView> arguments, const TypeInfo* resultType,
                      void* result) const = 0;
};

struct IntegerOps {
    int64_t (*get)(const void* value) = nullptr;
    /// False when the number does not fit.
    bool (*set)(void* value, int64_t number) = nullptr;
};

struct OptionalOps {
    /// Null for none.
    const void* (*get)(const void* optional) = nullptr;
    void* (*emplace)(void* optional) = nullptr;
};

/// Indexes are checked; `item` is a made value of the element type, `key` of the key type.
struct CollectionOps {
    /// Null for none.
    const void* (*identity)(const void* collection) = nullptr;
    /// Null for none.
    ProxySlot* (*proxySlot)(const void* collection) = nullptr;
    void (*makeEmpty)(void* collection) = nullptr;
    int (*count)(const void* collection) = nullptr;
    void (*clear)(const void* collection) = nullptr;
    void (*itemAt)(const void* collection, int index, void* item) = nullptr;

    // Lists and queues.
    void (*setAt)(const void* collection, int index, void* item) = nullptr;
    void (*insert)(const void* collection, int index, void* item) = nullptr;
    void (*removeAt)(const void* collection, int index) = nullptr;

    // Dictionaries.
    void (*keyAt)(const void* collection, int index, void* key) = nullptr;
    const void* (*find)(const void* collection, const void* key) = nullptr;
    void (*put)(const void* collection, const void* key, void* item) = nullptr;
    bool (*remove)(const void* collection, const void* key) = nullptr;
};

struct CallbackOps {
    Signature signature;
    /// Its `self` is the std::function.
    Invoker invoke = nullptr;
    bool (*isSet)(const void* callback) = nullptr;
    void (*bind)(void* callback, std::shared_ptr<const ForeignFunction> function) = nullptr;
    /// Null unless the callback was made by `bind`.
    const ForeignFunction* (*foreign)(const void* callback) = nullptr;
};

struct TypeInfo {
    TypeKind kind{};
    bool isTrivial = false;  // may be assigned to without being made, and needs no destruction
    uint32_t size = 0;
    /// Makes the type's blank value in raw memory: zero, empty or none.
    void (*construct)(void* memory) = nullptr;
    void (*destroy)(void* value) = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;
    bool (*equal)(const void* a, const void* b) = nullptr;

    const ClassInfo* described = nullptr;  // of a value, handle, ref or enumeration
    const TypeInfo* element = nullptr;     // of an optional or a collection
    const TypeInfo* key = nullptr;
    const IntegerOps* integer = nullptr;
    const OptionalOps* optional = nullptr;
    const CollectionOps* collection = nullptr;
    const CallbackOps* callback = nullptr;

    /// Whether its blank value is none.
    bool IsNullable() const { return kind > TypeKind::Value; }
    void Reset(void* value) const {
        destroy(value);
        construct(value);
    }
    /// For messages: "an integer", "a list of which each is a Vector3".
    std::string Description() const;
};

/// The largest type that can be described, in bytes.
constexpr size_t kMaxValueSize = 256;

/// A blank value of any type, on the stack.
class Temporary {
public:
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): construct() makes the value.
    explicit Temporary(const TypeInfo& type) : type_(type) { type.construct(memory_); }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    ~Temporary() {
        if (!type_.isTrivial) {
            type_.destroy(memory_);
        }
    }

    void* Get() { return memory_; }

private:
    const TypeInfo& type_;
    alignas(std::max_align_t) std::byte memory_[kMaxValueSize];
};

}  // namespace tactics
