/*
 * Registers the rolling number widget and the bar counter with the registry, tying a name string
 * to a member pointer for each exposed member. Handles, settings, running state and callable
 * methods go in together, while the private helpers and the routine, set-up flag and slide ends of
 * the roll stay out. The member pointers must keep matching the declarations in the widget header.
 */
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"
#include "widgets/bindings.h"
#include "widgets/numbers/rolling_numbers.h"

namespace tactics {

void DescribeNumberWidgets(Registry& registry) {
    using Roll = UIRoll_Score;
    // Most names lead straight to a member, but "number" goes through accessors: reading it gives
    // the roll's target, not the value on show, and writing it starts a roll. Writing "duration"
    // just stores the seconds, which the next Change turns into a step size.
    registry.Component<Roll>("UIRoll_Score")
        .Field("_targetText", &Roll::_targetText)
        .Field("_numberCount", &Roll::_numberCount)
        .Field("_template", &Roll::_template)
        .Field("_isFloat", &Roll::_isFloat)
        .Field("_floatCount", &Roll::_floatCount)
        .Field("_toRight", &Roll::_toRight)
        .Field("_retainStr", &Roll::_retainStr)
        .Field("_duration", &Roll::_duration)
        .Field("_rollingDuration", &Roll::_rollingDuration)
        .Field("_delay", &Roll::_delay)
        .Field("OnComplete", &Roll::OnComplete)
        .Property("_numbers", &Roll::_numbers)
        .Property("_unactiveNumbers", &Roll::_unactiveNumbers)
        .Property("_point", &Roll::_point)
        .Property("_speed", &Roll::_speed)
        .Property("_numberSize", &Roll::_numberSize)
        .Property("_curNumber", &Roll::_curNumber)
        .Property("_fromNumber", &Roll::_fromNumber)
        .Property("_toNumber", &Roll::_toNumber)
        .Property("_tweener", &Roll::_tweener)
        .Property("_isJumping", &Roll::_isJumping)
        .Property("_different", &Roll::_different)
        .Property("number", &Roll::number, &Roll::SetNumberProperty)
        .Property("duration", &Roll::duration, &Roll::SetDuration)
        .Property("different", &Roll::different)
        .Method("CreateText", &Roll::CreateText)
        .Method("Change", &Roll::Change)
        .Method("SetNumber", &Roll::SetNumber)
        .Method("GetNumber", &Roll::GetNumber)
        .Method("OnChange", &Roll::OnChange);
    // FLen to Len are worked out again by each Replay from From, To, Min and Max, so a value
    // written to them lasts only until then.
    registry.Component<SlideTween>("SlideTween")
        .Field("TextGrow", &SlideTween::TextGrow)
        .Field("ImgFill", &SlideTween::ImgFill)
        .Field("From", &SlideTween::From)
        .Field("To", &SlideTween::To)
        .Field("Min", &SlideTween::Min)
        .Field("Max", &SlideTween::Max)
        .Field("Speed", &SlideTween::Speed)
        .Property("FLen", &SlideTween::FLen)
        .Property("FFrom", &SlideTween::FFrom)
        .Property("FTo", &SlideTween::FTo)
        .Property("FMin", &SlideTween::FMin)
        .Property("FMax", &SlideTween::FMax)
        .Property("Len", &SlideTween::Len)
        .Property("Dis", &SlideTween::Dis)
        .Property("Begin", &SlideTween::Begin)
        .Method("Play", &SlideTween::Play)
        .Method("Replay", &SlideTween::Replay);
}

}  // namespace tactics
