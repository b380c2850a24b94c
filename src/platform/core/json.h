#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/error.h"

namespace tactics {

/// A JSON value that remembers its line, so that every complaint about content names the place.
/// Asking for the wrong kind is such a complaint.
class Json {
public:
    struct Member;
    using ItemList = std::vector<Json>;
    using MemberList = std::vector<Member>;  // in the order written

    /// No text nests deeper than this, so walking a value by recursion is safe.
    static constexpr int kMaxDepth = 200;

    Json();
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(double value);
    Json(std::string value);
    Json(const char* value);
    explicit Json(ItemList items);
    explicit Json(MemberList members);

    static Json Parse(std::string_view text);
    /// On one line. A number that is not finite is an error.
    std::string ToText() const;

    bool IsNull() const { return Is<std::monostate>(); }
    bool IsBool() const { return Is<bool>(); }
    bool IsInteger() const { return Is<int64_t>(); }
    bool IsNumber() const { return IsInteger() || Is<double>(); }
    bool IsText() const { return Is<std::string>(); }
    bool IsArray() const { return Is<ItemList>(); }
    bool IsObject() const { return Is<MemberList>(); }

    bool Bool() const;
    int Int() const;
    int64_t Int64() const;
    float Float() const;
    double Double() const;
    const std::string& Text() const;
    const ItemList& Items() const;
    const MemberList& Members() const;

    /// Null when the object lacks the key.
    const Json* Find(std::string_view key) const;
    /// The key must be there.
    const Json& operator[](std::string_view key) const;
    /// The items under a key; none when the object lacks it.
    const ItemList& ItemsOf(std::string_view key) const;

    /// Raises an error about this value.
    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        throw Error("line {}: {}", line_, fmt::format(format, std::forward<Args>(args)...));
    }
    int Line() const { return line_; }

private:
    class Builder;

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(value_);
    }
    template <class T>
    const T& Expect(std::string_view expected) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, ItemList, MemberList> value_;
    int line_ = 0;
};

struct Json::Member {
    std::string key;
    Json value;
};

inline Json::Json() = default;
inline Json::Json(bool value) : value_(value) {}
inline Json::Json(int value) : value_(int64_t{value}) {}
inline Json::Json(int64_t value) : value_(value) {}
inline Json::Json(double value) : value_(value) {}
inline Json::Json(std::string value) : value_(std::move(value)) {}
inline Json::Json(const char* value) : value_(std::string(value)) {}

}  // namespace tactics
