/*
 * Resolves a path such as "color.a" once, to a described field and a run of floats inside it, and
 * throws if the path does not fit. Get and Set then trust that result and copy just those floats.
 * Both go through a temporary of the whole field, because a field may be reached through accessors
 * and have no address.
 */
#include "platform/reflect/number_field.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/reflect/type_of.h"

namespace tactics {

NumberField::NumberField(const Object& object, std::string_view path) {
    constexpr const TypeInfo* kTypes[] = {&TypeOf<float>(),   &TypeOf<Vector2>(),
                                          &TypeOf<Vector3>(), &TypeOf<Vector4>(),
                                          &TypeOf<Color>(),   &TypeOf<Rect>()};
    const ClassInfo* type = ClassOf(object);
    const size_t dot = path.find('.');
    field_ = type ? type->FindField(path.substr(0, dot)) : nullptr;
    if (!field_ || !field_->IsWritable() ||
        std::count(kTypes, std::end(kTypes), field_->type) == 0) {
        throw Error("{} has no number, vector or colour \"{}\"", type ? type->name : "it", path);
    }
    count_ = field_->type->size / sizeof(float);
    if (dot == std::string_view::npos) {
        return;
    }
    const ClassInfo* value = field_->type->described;
    const FieldInfo* part = value ? value->FindField(path.substr(dot + 1)) : nullptr;
    if (!part || !part->locator) {
        throw Error("{} has no number \"{}\"", type->name, path);
    }
    // Locating the part in a dummy array gives its offset without a real value: a part 8 bytes in
    // makes first_ 2.
    float numbers[4] = {};
    first_ = static_cast<float*>(part->Address(numbers)) - numbers;
    count_ = 1;
}

Vector4 NumberField::Get(Object& object) const {
    Temporary whole(*field_->type);
    field_->Get(&object, whole.Get());
    Vector4 value(0);
    std::memcpy(&value.x, static_cast<float*>(whole.Get()) + first_, count_ * sizeof(float));
    return value;
}

void NumberField::Set(Object& object, Vector4 value) const {
    Temporary whole(*field_->type);
    // One component is written into the field's present value so that the others survive; a whole
    // field is overwritten, so it needs no read.
    if (count_ * sizeof(float) < field_->type->size) {
        field_->Get(&object, whole.Get());
    }
    std::memcpy(static_cast<float*>(whole.Get()) + first_, &value.x, count_ * sizeof(float));
    field_->Set(&object, whole.Get());
}

}  // namespace tactics
