/*
 * Registers the text widgets, and a few small types beside them, under string names with a
 * Registry. DescribeTextWidgets is the one entry point; it runs four local functions in turn, each
 * covering one group of types. Their chains pair a name with a C++ member pointer or enumerator,
 * so a type's shape is described without making an object of it. No state is kept here: everything
 * goes into the registry passed in by reference.
 */
#include "platform/ui/controls/input_field.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/masks.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/text.h"
#include "widgets/bindings.h"
#include "widgets/texts/countdown_texts.h"
#include "widgets/texts/input_texts.h"
#include "widgets/texts/text_effects.h"

namespace tactics {
namespace {

// The compiler checks the member pointer of an entry but not its string. A member renamed in C++
// must be renamed here to build, while its registered name stays as it was until the string is
// edited too.
void DescribeCountdowns(Registry& registry) {
    // The pairs name the constants, so their numbers come from the enum itself and reordering the
    // list changes no value. A mode added to the enum needs a line here as well.
    registry.Enum<TextCd::EMode>("TextCd.EMode",
                                 {{"OneUnitCH", TextCd::EMode::OneUnitCH},
                                  {"Per", TextCd::EMode::Per},
                                  {"TypeSelf", TextCd::EMode::TypeSelf},
                                  {"OnlyShowMinute", TextCd::EMode::OnlyShowMinute}});
    // Bare pointers such as &TextCd::Show work while the name has a single meaning. A second
    // overload would make it ambiguous and call for a cast to the wanted signature.
    registry.Component<TextCd>("TextCd")
        .Field("_Text", &TextCd::_Text)
        .Field("Remain", &TextCd::Remain)
        .Field("Pass", &TextCd::Pass)
        .Field("LoopMax", &TextCd::LoopMax)
        .Field("ShowMode", &TextCd::ShowMode)
        .Property("IsInit", &TextCd::IsInit)
        .Property("_Start", &TextCd::_Start)
        .Property("_refeshTime", &TextCd::_refeshTime)
        .Property("Text", &TextCd::Text)
        .Method("SetRemain", &TextCd::SetRemain)
        .Method("SetLoopMax", &TextCd::SetLoopMax)
        .Method("Finish", &TextCd::Finish)
        .Method("Show", &TextCd::Show)
        .Method("UpdateOneUnitCH", &TextCd::UpdateOneUnitCH)
        .Method("UpdatePer", &TextCd::UpdatePer)
        .Method("UpdateTypeSelf", &TextCd::UpdateTypeSelf)
        .Method("UpdateShowMinute", &TextCd::UpdateShowMinute);
    registry.Component<TextCountDown>("TextCountDown")
        .Field("RemainingTime", &TextCountDown::RemainingTime)
        .Field("CountDownFinish", &TextCountDown::CountDownFinish)
        .Field("StartCount", &TextCountDown::StartCount)
        .Property("Text", &TextCountDown::Text)
        .Method("SetRemainingTime", &TextCountDown::SetRemainingTime)
        .Method("BindFinish", &TextCountDown::BindFinish);
    // ReaminTime is the member's own spelling, repeated in the string, so a lookup by name has to
    // use exactly that.
    registry.Component<TextRemainTime>("TextRemainTime")
        .Field("ReaminTime", &TextRemainTime::ReaminTime)
        .Field("TeamID", &TextRemainTime::TeamID)
        .Property("Text", &TextRemainTime::Text)
        .Property("text_show", &TextRemainTime::text_show)
        .Method("SetRemainingTime", &TextRemainTime::SetRemainingTime)
        .Method("ShowRemainTime", &TextRemainTime::ShowRemainTime);
}

void DescribeMovingTexts(Registry& registry) {
    registry.Component<NoticeMove>("NoticeMove")
        .Field("Speed", &NoticeMove::Speed)
        .Field("SysMsg", &NoticeMove::SysMsg)
        .Field("FinishBack", &NoticeMove::FinishBack)
        .Property("MaskLenth", &NoticeMove::MaskLenth)
        .Property("textRect", &NoticeMove::textRect)
        .Method("BindFinish", &NoticeMove::BindFinish);
    registry.Component<TextFlow>("TextFlow")
        .Field("TextMask", &TextFlow::TextMask)
        .Field("ShowText", &TextFlow::ShowText)
        .Field("AutoPlay", &TextFlow::AutoPlay)
        .Field("Speed", &TextFlow::Speed)
        .Field("Loop", &TextFlow::Loop)
        .Field("LoopType", &TextFlow::LoopType)
        .Field("EasyType", &TextFlow::EasyType)
        .Property("InitSuccessed", &TextFlow::InitSuccessed)
        .Property("FirstPlay", &TextFlow::FirstPlay)
        .Property("DirtyPlay", &TextFlow::DirtyPlay)
        .Property("MaxY", &TextFlow::MaxY)
        .Property("CurY", &TextFlow::CurY)
        .Property("PreTextStr", &TextFlow::PreTextStr)
        .Property("PreSpeed", &TextFlow::PreSpeed)
        .Property("PosTween", &TextFlow::PosTween)
        .Method("Play", &TextFlow::Play)
        .Method("DelayTween", &TextFlow::DelayTween)
        .Method("NeedPlay", &TextFlow::NeedPlay);
    registry.Component<TextMove>("TextMove")
        .Field("pbtn", &TextMove::pbtn)
        .Property("paths", &TextMove::paths)
        .Property("ptarget", &TextMove::ptarget)
        .Property("move", &TextMove::move)
        .Property("xmin", &TextMove::xmin)
        .Property("xmax", &TextMove::xmax)
        .Property("ymin", &TextMove::ymin)
        .Property("ymax", &TextMove::ymax)
        .Method("MoveTarget", &TextMove::MoveTarget);
    registry.Component<TextController>("TextController").Field("speed", &TextController::speed);
}

// Adds the members that both typewriter components have under the same names. T is deduced from
// the builder, and the types need no common base: each has to declare these six names itself or
// inherit them. Renaming one in a single class stops the build for that class.
template <class T>
void DescribeTypewriter(ClassBuilder<T> builder) {
    builder.Field("charsPerSecond", &T::charsPerSecond)
        .Property("words", &T::words)
        .Property("isActive", &T::isActive)
        .Property("timer", &T::timer)
        .Property("myText", &T::myText)
        .Property("currentPos", &T::currentPos);
}

void DescribeTypingTexts(Registry& registry) {
    // The argument is evaluated first, so TextEffect and its TxtInit are registered before the
    // shared members are added.
    DescribeTypewriter(
        registry.Component<TextEffect>("TextEffect").Method("TxtInit", &TextEffect::TxtInit));
    DescribeTypewriter(registry.Component<TypewriterEffect>("TypewriterEffect")
                           .Method("StartEffect", &TypewriterEffect::StartEffect));
    using Data = TextRandJump::TextRandData;
    // The nested type gets a dotted name in place of the :: of C++. Unlike the components around
    // it, it is a Record and has a Constructor entry.
    registry.Record<Data>("TextRandJump.TextRandData")
        .Constructor()
        .Field("Dis", &Data::Dis)
        .Field("CurRandCount", &Data::CurRandCount)
        .Field("RandCount", &Data::RandCount)
        .Field("Interval", &Data::Interval)
        .Field("Finish", &Data::Finish)
        .Field("Text", &Data::Text)
        .Field("CurText", &Data::CurText);
    registry.Component<TextRandJump>("TextRandJump")
        .Field("RandCount", &TextRandJump::RandCount)
        .Field("RandInterval", &TextRandJump::RandInterval)
        .Field("CharIntervalMin", &TextRandJump::CharIntervalMin)
        .Field("CharIntervalMax", &TextRandJump::CharIntervalMax)
        .Field("Word", &TextRandJump::Word)
        .Field("OnFinish", &TextRandJump::OnFinish)
        .Property("_Text", &TextRandJump::_Text)
        .Property("_Dis", &TextRandJump::_Dis)
        .Property("_Finish", &TextRandJump::_Finish)
        .Property("CharCurPos", &TextRandJump::CharCurPos)
        .Property("JumpData", &TextRandJump::JumpData)
        .Property("CharIntervalList", &TextRandJump::CharIntervalList)
        .Property("Text", &TextRandJump::Text);
    registry.Component<UITextDoText>("UITextDoText")
        .Field("_DelayTime", &UITextDoText::_DelayTime)
        .Field("_Duration", &UITextDoText::_Duration)
        .Field("_EaseType", &UITextDoText::_EaseType)
        .Field("_ContentText", &UITextDoText::_ContentText)
        .Property("_TargetText", &UITextDoText::_TargetText);
}

void DescribeInputTexts(Registry& registry) {
    registry.Component<HidePlaceholder>("HidePlaceholder")
        .Field("input", &HidePlaceholder::input)
        .Field("Placeholder", &HidePlaceholder::Placeholder)
        .Field("text", &HidePlaceholder::text);
    registry.Component<UITextOnValueChanged>("UITextOnValueChanged")
        .Property("CurText", &UITextOnValueChanged::CurText)
        .Property("Root", &UITextOnValueChanged::Root)
        .Property("Star", &UITextOnValueChanged::Star)
        .Property("StarSum", &UITextOnValueChanged::StarSum);
    // These three are registered by type and name alone; no member of them is offered here.
    registry.Component<SetRendererCameraMain>("SetRendererCameraMain");
    registry.Component<Addkognge>("Addkognge");
    registry.Component<PlaySound>("PlaySound");
    using Type = Item_Ani::Enum_AniType;
    registry.Enum<Type>("Item_Ani.Enum_AniType", {{"Idle", Type::Idle},
                                                  {"Move_Forward", Type::Move_Forward},
                                                  {"Move_Back", Type::Move_Back},
                                                  {"Atk_Bef", Type::Atk_Bef},
                                                  {"Atk", Type::Atk},
                                                  {"Atk_Aft", Type::Atk_Aft},
                                                  {"Hit", Type::Hit}});
    // Nothing walks the struct by itself: a member added to Item_Ani stays unknown to the registry
    // until it gets a line in this chain.
    registry.Record<Item_Ani>("Item_Ani")
        .Constructor()
        .Field("ItemTime", &Item_Ani::ItemTime)
        .Field("AniType", &Item_Ani::AniType)
        .Field("AniName", &Item_Ani::AniName)
        .Field("NextAniName", &Item_Ani::NextAniName)
        .Field("AniTime", &Item_Ani::AniTime)
        .Field("IsLoop", &Item_Ani::IsLoop)
        .Field("IsLoop_Next", &Item_Ani::IsLoop_Next);
}

}  // namespace

// The four functions called here sit in the unnamed namespace and can't be reached from other
// files, so a new group has to be called from this one or its types are not registered.
void DescribeTextWidgets(Registry& registry) {
    DescribeCountdowns(registry);
    DescribeMovingTexts(registry);
    DescribeTypingTexts(registry);
    DescribeInputTexts(registry);
}

}  // namespace tactics
