/*
 * Registers the battle camera and its helper types in the registry, pairing a text name with each
 * listed member or function. The first function covers the camera manager with its settings asset,
 * request struct and outline component; the second covers the other camera helpers. Both only
 * write to the registry passed in, and DescribeBattleStage calls them one after the other. The
 * names are plain strings, so the compiler checks the member pointers but not the spelling.
 */
#include "battle_stage/bindings.h"
#include "battle_stage/camera/camera_manager.h"
#include "battle_stage/camera/camera_utilities.h"
#include "battle_stage/camera/part_stroke.h"
#include "frame/bindings.h"
#include "platform/assets/asset.h"

namespace tactics {

// The enum and the request struct are described ahead of CMgrCamera, whose methods take and return
// them. A new field in CameraScale_Parameter needs its own entry here, since declaring it
// registers nothing.
void DescribeBattleCamera(Registry& registry) {
    using Move = CMgrCamera::CaeraMoveType;
    using Parameter = CMgrCamera::CameraScale_Parameter;
    // Instance is a static property backed by a function, so reading it may load the asset, and
    // throws when there is none.
    registry.Record<CameraParas, Asset>("CameraParas")
        .Field("timeToCharacter", &CameraParas::timeToCharacter)
        .Field("timeToEnemy", &CameraParas::timeToEnemy)
        .Field("timeToDefault", &CameraParas::timeToDefault)
        .Field("timeStayOnCharacter", &CameraParas::timeStayOnCharacter)
        .StaticProperty("Instance", &CameraParas::Instance);
    AddDescribedAssetType<CameraParas>(".asset");
    // NULL is a standard macro, so the C++ enumerator has to be NULL_, while the registered name
    // goes without the underscore.
    registry.Enum<Move>("CMgrCamera.CaeraMoveType", {{"LookAt", Move::LookAt},
                                                     {"LookAtBoth", Move::LookAtBoth},
                                                     {"LookAtEnd", Move::LookAtEnd},
                                                     {"LookAtNow", Move::LookAtNow},
                                                     {"NULL", Move::NULL_}});
    registry.Value<Parameter>("CMgrCamera.CameraScale_Parameter")
        .Field("_delayTime", &Parameter::_delayTime)
        .Field("_time", &Parameter::_time)
        .Field("_posx", &Parameter::_posx)
        .Field("_posy", &Parameter::_posy)
        .Field("_IsLeft", &Parameter::_IsLeft)
        .Field("_type", &Parameter::_type)
        .Field("_endPosy", &Parameter::_endPosy)
        .Field("_Mb3d_x", &Parameter::_Mb3d_x)
        .Field("_End3d_X", &Parameter::_End3d_X)
        .Field("_ListSleRoleS", &Parameter::_ListSleRoleS)
        .Field("_ListSleSenRoleS", &Parameter::_ListSleSenRoleS);
    registry.Component<PartStroke>("PartStroke")
        .Field("samplerScale", &PartStroke::samplerScale)
        .Field("colorThreshold", &PartStroke::colorThreshold)
        .Field("bloomColor", &PartStroke::bloomColor)
        .Field("bloomFactor", &PartStroke::bloomFactor)
        .Field("colorStroke", &PartStroke::colorStroke)
        .Field("_Material", &PartStroke::_Material)
        .Property("m_R", &PartStroke::m_R);
    registry.Component<ChangeCameraSize>("ChangeCameraSize")
        .Field("gameObject", &ChangeCameraSize::gameObject)
        .Method("SetCameraMove", &ChangeCameraSize::SetCameraMove);

    using Mgr = CMgrCamera;
    // CameraLookAt is registered twice under one name, and Overload picks the C++ function for
    // each: the one with a bool and two ints only computes a position, the one with an index and a
    // view switches virtual cameras. The extra Views() after CameraShake_C has the type of its
    // last parameter, _ListAni. Init overwrites the four time fields from CameraParas, so values
    // set on them before Init do not last. CameraNomalPos has no field entry and is read through
    // GetCameraNomalPos.
    DescribeManager<Mgr>(registry, "CMgrCamera")
        .Field("FightCamera", &Mgr::FightCamera)
        .Field("BloomCamera", &Mgr::BloomCamera)
        .Field("ExCamera", &Mgr::ExCamera)
        .Field("ExAnimationCamera", &Mgr::ExAnimationCamera)
        .Field("M_PartStroke", &Mgr::M_PartStroke)
        .Field("IMG_BeHitRed", &Mgr::IMG_BeHitRed)
        .Field("P0", &Mgr::P0)
        .Field("P1", &Mgr::P1)
        .Field("P2", &Mgr::P2)
        .Field("P3", &Mgr::P3)
        .Field("IsTestModl", &Mgr::IsTestModl)
        .Field("yanchi", &Mgr::yanchi)
        .Field("DOShakeRoV3", &Mgr::DOShakeRoV3)
        .Field("cishu", &Mgr::cishu)
        .Field("fanwei", &Mgr::fanwei)
        .Field("shijian", &Mgr::shijian)
        .Field("string_Shake", &Mgr::string_Shake)
        .Field("_Parameter", &Mgr::_Parameter)
        .Field("timeToCharacter", &Mgr::timeToCharacter)
        .Field("timeToEnemy", &Mgr::timeToEnemy)
        .Field("timeToDefault", &Mgr::timeToDefault)
        .Field("timeStayOnCharacter", &Mgr::timeStayOnCharacter)
        .Method("GetCameraNomalPos", &Mgr::GetCameraNomalPos)
        .Method("SetDown", &Mgr::SetDown)
        .Method("SetNomal", &Mgr::SetNomal)
        .Method("ReCameraScale", &Mgr::ReCameraScale)
        .Method("StartPvpR", &Mgr::StartPvpR)
        .Method("EndPvpR", &Mgr::EndPvpR)
        .Method("SetFade2", &Mgr::SetFade2)
        .Method("BeHitSHow", &Mgr::BeHitSHow)
        .Method("CamerNormal", &Mgr::CamerNormal)
        .Method("CreatCameraScale_Parameter", &Mgr::CreatCameraScale_Parameter)
        .Method("CameraScale", &Mgr::CameraScale)
        .Method("CameraLookAt", Overload<bool, int, int>(&Mgr::CameraLookAt))
        .Method("CameraLookAt", Overload<int, Handle<StageUnitView>>(&Mgr::CameraLookAt))
        .Method("CameraLookAtBoth", &Mgr::CameraLookAtBoth)
        .Method("CameraLookAtEnd", &Mgr::CameraLookAtEnd)
        .StaticMethod("CanLookEnd", &Mgr::CanLookEnd)
        .Method("ClearAll", &Mgr::ClearAll)
        .Method("SetPostActive", &Mgr::SetPostActive)
        .Method("CameraShake_C", &Mgr::CameraShake_C, Views())
        .Method("Lua_CameraShake", &Mgr::Lua_CameraShake)
        .Method("CameraRed", &Mgr::CameraRed)
        .Method("OpenExCamera", &Mgr::OpenExCamera)
        .Method("VirCamerasInit", &Mgr::VirCamerasInit)
        .Method("ChangeBlendTime", &Mgr::ChangeBlendTime)
        .Method("MoveToCharacter", &Mgr::MoveToCharacter)
        .Method("FightCharacter2Character", &Mgr::FightCharacter2Character)
        .Method("MoveToCamera", &Mgr::MoveToCamera)
        .Method("FightCamera2Camera", &Mgr::FightCamera2Camera)
        .Method("BackToDefaultPosition", &Mgr::BackToDefaultPosition)
        .Method("BackToRoundEndPosition", &Mgr::BackToRoundEndPosition)
        .Method("AddDelay", &Mgr::AddDelay)
        .Method("StartStrokeCamera", &Mgr::StartStrokeCamera)
        .Method("CloseStrokeCamera", &Mgr::CloseStrokeCamera)
        .Method("Es", &Mgr::Es);
}

void DescribeCameraUtilities(Registry& registry) {
    // Each of the three aspect ratios has a FOV, a Postion and a Per entry, so a further ratio
    // takes one more in each group.
    registry.Component<Camera3DFill>("Camera3DFill")
        .Field("LerpFov", &Camera3DFill::LerpFov)
        .Field("FOV_4_3", &Camera3DFill::FOV_4_3)
        .Field("FOV_16_9", &Camera3DFill::FOV_16_9)
        .Field("FOV_21_9", &Camera3DFill::FOV_21_9)
        .Field("LerpPostion", &Camera3DFill::LerpPostion)
        .Field("Postion_4_3", &Camera3DFill::Postion_4_3)
        .Field("Postion_16_9", &Camera3DFill::Postion_16_9)
        .Field("Postion_21_9", &Camera3DFill::Postion_21_9)
        .Field("Per4_3", &Camera3DFill::Per4_3)
        .Field("Per16_9", &Camera3DFill::Per16_9)
        .Field("Per21_9", &Camera3DFill::Per21_9);
    // Named like Camera3DFill but without the 21_9 entries, so code that handles both by name has
    // to allow for the three that are absent here.
    registry.Component<Camera3DFix>("Camera3DFix")
        .Field("LerpFov", &Camera3DFix::LerpFov)
        .Field("FOV_4_3", &Camera3DFix::FOV_4_3)
        .Field("FOV_16_9", &Camera3DFix::FOV_16_9)
        .Field("LerpPostion", &Camera3DFix::LerpPostion)
        .Field("Postion_4_3", &Camera3DFix::Postion_4_3)
        .Field("Postion_16_9", &Camera3DFix::Postion_16_9)
        .Field("Per4_3", &Camera3DFix::Per4_3)
        .Field("Per16_9", &Camera3DFix::Per16_9);
    registry.Component<CameraDrag>("CameraDrag")
        .Field("RayCast", &CameraDrag::RayCast)
        .Field("DragSpeed", &CameraDrag::DragSpeed)
        .Field("ZoomSpeed", &CameraDrag::ZoomSpeed);
    registry.Component<CameraFollow>("CameraFollow")
        .Field("target", &CameraFollow::target)
        .Field("damping", &CameraFollow::damping);
    // GetCameraRT has three entries that differ in their parameters. The middle one takes the bare
    // address of CameraHelp::GetCameraRT, which works only while that name has a single C++
    // function; a second would need Overload, as CameraLookAt does.
    registry.Class<CameraHelp>("CameraHelp")
        .StaticField("renderTextureDict", &CameraHelp::renderTextureDict)
        .StaticMethod("CaptureCamera", &CameraHelp::CaptureCamera)
        .StaticMethod("SaveCaptureCamera", &CameraHelp::SaveCaptureCamera)
        .StaticMethod("GetCameraRT",
                      [](const std::string& key, Handle<Camera> camera, int width, int height) {
                          // Supplies 1 as the third argument for callers that leave it out: key,
                          // camera, 640, 480 becomes key, camera, 1, 640, 480.
                          return CameraHelp::GetCameraRT(key, camera, 1, width, height);
                      })
        .StaticMethod("GetCameraRT", &CameraHelp::GetCameraRT)
        .StaticMethod("GetCameraRT",
                      [](const std::string&, const Array<Handle<Camera>>& cameras) {
                          // The string is dropped and has no effect on the result; only the
                          // cameras are passed on. Keeping it in the signature lets callers pass a
                          // key first, as in the other two forms.
                          return CameraHelp::RenderCameras(cameras);
                      })
        .StaticMethod("DestroyCameraRT", &CameraHelp::DestroyCameraRT)
        .StaticMethod("GetScreenSize", &CameraHelp::GetScreenSize);
    // Yanchi, CiShu and FanWei differ only in case from fields of CMgrCamera, but belong to a
    // separate type: setting one does not set the other.
    registry.Component<Vibration>("Vibration")
        .Field("Yanchi", &Vibration::Yanchi)
        .Field("ShiChang", &Vibration::ShiChang)
        .Field("Qiangdu", &Vibration::Qiangdu)
        .Field("CiShu", &Vibration::CiShu)
        .Field("FanWei", &Vibration::FanWei)
        .Field("Arg5", &Vibration::Arg5)
        .Field("ISpaly", &Vibration::ISpaly)
        .Field("mycamera", &Vibration::mycamera);
    registry.Component<CKQInput>("CKQInput")
        .StaticMethod("RayGetCAnimation", &CKQInput::RayGetCAnimation);
}

}  // namespace tactics
