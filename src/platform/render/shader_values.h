#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/texture.h"

namespace tactics {

/// Values for a shader's uniforms, by name. A float is the x of a vector.
class ShaderValues {
public:
    struct Value {
        std::string name;
        Vector4 numbers{0};
        Ref<Texture> texture;

        bool operator==(const Value& other) const {
            return texture.Get() == other.texture.Get() && numbers == other.numbers &&
                   name == other.name;
        }
    };

    void SetFloat(std::string_view name, float value) { Slot(name).numbers = {value, 0, 0, 0}; }
    void SetVector(std::string_view name, Vector4 value) { Slot(name).numbers = value; }
    void SetColor(std::string_view name, Color c) { Slot(name).numbers = {c.r, c.g, c.b, c.a}; }
    void SetTexture(std::string_view name, Ref<Texture> texture) {
        Slot(name).texture = std::move(texture);
    }

    /// The same values set in the same order, as in a copy that nobody has changed since.
    bool operator==(const ShaderValues& other) const { return values_ == other.values_; }

    /// In the order in which they were first set.
    const std::vector<Value>& Values() const { return values_; }

    /// Null when it was never set; good until the next change.
    const Value* Find(std::string_view name) const {
        const auto found = std::ranges::find(values_, name, &Value::name);
        return found == values_.end() ? nullptr : &*found;
    }

private:
    Value& Slot(std::string_view name) {
        const auto found = std::ranges::find(values_, name, &Value::name);
        return found != values_.end() ? *found
                                      : values_.emplace_back(Value{std::string(name), {}, {}});
    }

    std::vector<Value> values_;
};

}  // namespace tactics
