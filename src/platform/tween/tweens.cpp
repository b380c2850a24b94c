/*
 * Makes the usual tweens by handing TweenValue a function that reads the start and one that writes
 * each value.
 */
#include "platform/tween/tweens.h"

#include "platform/reflect/number_field.h"

namespace tactics {

Tween TweenNumber(TweenTarget target, float start, float end, float seconds,
                  std::function<void(float)> set) {
    return TweenValue(
        std::move(target), [start] { return start; }, std::move(set), end, seconds);
}

Tween TweenNothing(TweenTarget target, float seconds) {
    return TweenNumber(std::move(target), 0, 0, seconds, [](float) {});
}

Tween TweenField(Entity& entity, std::string_view field, Vector4 end, float seconds) {
    const NumberField numbers(entity, field);
    // The functions hold a plain reference to the entity; it is also the target, so the tween
    // stops once it is gone.
    return TweenValue(
        entity, [numbers, &entity] { return numbers.Get(entity); },
        [numbers, &entity](Vector4 value) { numbers.Set(entity, value); }, end, seconds);
}

}  // namespace tactics
