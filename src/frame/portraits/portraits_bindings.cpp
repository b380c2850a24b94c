/*
 * Registers the portrait, figure, language and device types with the script registry. Each entry
 * pairs a text name with a pointer to a member, so the compiler checks the member but not the
 * text. Renaming a C++ member therefore leaves scripts working as long as the text stays the same.
 * The code only describes types; it creates no objects and calls none of the methods it lists.
 */
#include "frame/bindings.h"
#include "frame/portraits/device_helpers.h"
#include "frame/portraits/figure_manager.h"
#include "frame/portraits/language.h"
#include "frame/portraits/portrait_model.h"

namespace tactics {

void DescribePortraits(Registry& registry) {
    // Play3DAnimation and Play2DAnimation are not listed, so the way in from here is
    // SetSpineAnimation, which drops "idle" and picks the path by the object's name.
    DescribeManager<CMgrSpine>(registry, "CMgrSpine")
        .Method("SetSpineAnimation", &CMgrSpine::SetSpineAnimation)
        .Method("ChangeSkin", &CMgrSpine::ChangeSkin)
        .Method("AddScrollListener", &CMgrSpine::AddScrollListener);
    // Some fields work in pairs. Setting `play` makes the next OnStep start the clip at ClipIndex,
    // and nextToIdle takes effect when nextToIdle_time runs below 0. PlayMotion called directly
    // touches neither pair, so a clip started that way sets up no return to idle of its own.
    registry.Component<Live2dModel>("Live2dModel")
        .Field("_motionController", &Live2dModel::_motionController)
        .Field("ShowRt", &Live2dModel::ShowRt)
        .Field("LookController", &Live2dModel::LookController)
        .Field("ContLook", &Live2dModel::ContLook)
        .Field("ContLook_time", &Live2dModel::ContLook_time)
        .Field("ContLook_time_max", &Live2dModel::ContLook_time_max)
        .Field("l2dCamera", &Live2dModel::l2dCamera)
        .Field("looatkGo", &Live2dModel::looatkGo)
        .Field("scal", &Live2dModel::scal)
        .Field("AllAnimationClip", &Live2dModel::AllAnimationClip)
        .Field("ClipIndex", &Live2dModel::ClipIndex)
        .Field("play", &Live2dModel::play)
        .Field("camerto", &Live2dModel::camerto)
        .Field("speed", &Live2dModel::speed)
        .Field("velocity", &Live2dModel::velocity)
        .Field("nextToIdle", &Live2dModel::nextToIdle)
        .Field("nextToIdle_time", &Live2dModel::nextToIdle_time)
        .Method("Init", &Live2dModel::Init)
        .Method("PlayMotion", &Live2dModel::PlayMotion)
        .Method("PlayAniIndex", &Live2dModel::PlayAniIndex);

    // CreateLanguageData only builds an entry and returns it; putting one into the table is the
    // work of Creat_Id_Data.
    registry.Record<LanguageData>("LanguageData")
        .Field("id", &LanguageData::id)
        .Field("StrKey", &LanguageData::StrKey)
        .Field("LangChs", &LanguageData::LangChs)
        .Field("LangTC", &LanguageData::LangTC)
        .Field("LangJP", &LanguageData::LangJP)
        .StaticMethod("CreateLanguageData", &LanguageData::CreateLanguageData);
    using LanguageType = CMgrLanguage::LanguageType;
    // The dotted name carries the nesting of the enum in its manager. The values run from 1 to 3,
    // so 0 names no language.
    registry.Enum<LanguageType>("CMgrLanguage.LanguageType",
                                {{"LanguageType_CHS", LanguageType::LanguageType_CHS},
                                 {"LanguageType_TC", LanguageType::LanguageType_TC},
                                 {"LanguageType_JP", LanguageType::LanguageType_JP}});
    // The rule that the first entry of an id stays is kept inside Creat_Id_Data, not by the
    // exposed table field.
    DescribeManager<CMgrLanguage>(registry, "CMgrLanguage")
        .Field("mLanguageDatas", &CMgrLanguage::mLanguageDatas)
        .StaticMethod("Creat_Id_Data", &CMgrLanguage::Creat_Id_Data);
    // The key is read in OnStart, so a change made after that does not alter the text.
    registry.Component<LanguageChange>("LanguageChange")
        .Field("mLanguageKey", &LanguageChange::mLanguageKey);

    registry.Record<PhoneInfo>("PhoneInfo")
        .Field("CPU", &PhoneInfo::CPU)
        .Field("CPUMemorySize", &PhoneInfo::CPUMemorySize)
        .Field("Name", &PhoneInfo::Name)
        .Field("Platform", &PhoneInfo::Platform)
        .Field("PlatformDetail", &PhoneInfo::PlatformDetail)
        .Field("UID", &PhoneInfo::UID)
        .Field("GPU", &PhoneInfo::GPU)
        .Field("GPUType", &PhoneInfo::GPUType)
        .Field("GPUVer", &PhoneInfo::GPUVer)
        .Field("GPUMemorySize", &PhoneInfo::GPUMemorySize);
    // RateBase is a property over a method: the first read computes the ratio and stores it in
    // _RateBase. Setting _RateBase back to -1 makes the next read compute it again from the
    // current Width and Height.
    registry.Component<ScreenUnit>("ScreenUnit")
        .Field("FieldOfView", &ScreenUnit::FieldOfView)
        .Field("Width", &ScreenUnit::Width)
        .Field("Height", &ScreenUnit::Height)
        .Field("KeepWidth", &ScreenUnit::KeepWidth)
        .Field("_RateBase", &ScreenUnit::_RateBase)
        .Field("RateUnit", &ScreenUnit::RateUnit)
        .Field("_Camera", &ScreenUnit::_Camera)
        .Property("RateBase", &ScreenUnit::RateBase);
    registry.Component<LookAt>("LookAt").Field("mub", &LookAt::mub);
    // Play takes an index into Controllers, and the animator is rebound after each switch.
    registry.Component<GetAnimatorController>("GetAnimatorController")
        .Field("m_Animator", &GetAnimatorController::m_Animator)
        .Field("Controllers", &GetAnimatorController::Controllers)
        .Method("Play", &GetAnimatorController::Play);
}

}  // namespace tactics
