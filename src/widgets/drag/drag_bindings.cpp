/*
 * Registers the drag, pointer and tilt widgets with their enums and the OrientationData record.
 * DescribeDragWidgets passes one registry to two local functions, the first for the pointer
 * helpers and the second for the tilt component. Script callbacks are mostly reached through
 * setter methods instead of being listed as members.
 */
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/rect_transform.h"
#include "widgets/bindings.h"
#include "widgets/drag/drag_helpers.h"
#include "widgets/drag/tilt.h"

namespace tactics {
namespace {

void DescribePointerHelpers(Registry& registry) {
    // `roleMove` is listed as a property and can also be set through the method RoleMove; the
    // names differ only in the case of the first letter.
    registry.Component<FindPath>("FindPath")
        .Field("mSpeed", &FindPath::mSpeed)
        .Property("uiCamera", &FindPath::uiCamera)
        .Property("movePos", &FindPath::movePos)
        .Property("offset", &FindPath::offset)
        .Property("roleMove", &FindPath::roleMove)
        .Property("isMove", &FindPath::isMove)
        .Method("RoleMove", &FindPath::RoleMove);
    using Type = ItemDrag::DragType;
    // The enum's name carries its class as a prefix, unlike MotionAxial and MotionMode below,
    // which are registered bare and so must stay unique by themselves.
    registry.Enum<Type>("ItemDrag.DragType", {{"ItemDrag", Type::ItemDrag},
                                              {"MouseHit", Type::MouseHit},
                                              {"DragAndHit", Type::DragAndHit}});
    // `hitCall` and `dragCall` are not listed, so by these entries they are set through BindHit
    // and DragCall.
    registry.Component<ItemDrag>("ItemDrag")
        .Field("_dragType", &ItemDrag::_dragType)
        .Property("uiCamera", &ItemDrag::uiCamera)
        .Property("go", &ItemDrag::go)
        .Property("oldgo", &ItemDrag::oldgo)
        .Property("screenSpace", &ItemDrag::screenSpace)
        .Property("isActive", &ItemDrag::isActive)
        .Property("isItemDrag", &ItemDrag::isItemDrag)
        .Property("tran", &ItemDrag::tran)
        .Method("BindHit", &ItemDrag::BindHit)
        .Method("DragCall", &ItemDrag::DragCall)
        .Method("Reset", &ItemDrag::Reset);
    // `H` and `V` are state of the current drag and return to true when it ends. The pixel
    // thresholds are compile-time constants and have no entry.
    registry.Component<DragItemRobot>("DragItemRobot")
        .Field("s", &DragItemRobot::s)
        .Property("startPos", &DragItemRobot::startPos)
        .Property("H", &DragItemRobot::H)
        .Property("V", &DragItemRobot::V);
    // Register replaces all three callbacks together; there is no entry for changing a single one.
    registry.Component<LoopDragItem>("LoopDragItem")
        .Field("_scrollRect", &LoopDragItem::_scrollRect)
        .Property("_isDragItem", &LoopDragItem::_isDragItem)
        .Method("Register", &LoopDragItem::Register);
    registry.Component<LoopExpeditionItem>("LoopExpeditionItem")
        .Method("Register", &LoopExpeditionItem::Register);
    registry.Component<ButtonTriggerUp>("ButtonTriggerUp")
        .Property("animator", &ButtonTriggerUp::animator);
    // The only component here registered with a second type, its base class Graphic.
    registry.Component<RaycastEx, Graphic>("RaycastEx");
}

// `Screen` means MobileScreenOrientation in this function, not the Screen service that the tilt
// code asks for landscape rotation.
void DescribeTilt(Registry& registry) {
    using Screen = MobileScreenOrientation;
    registry.Enum<Screen::MotionAxial>("MotionAxial", {{"All", Screen::MotionAxial::All},
                                                       {"None", Screen::MotionAxial::None},
                                                       {"x", Screen::MotionAxial::x},
                                                       {"y", Screen::MotionAxial::y},
                                                       {"z", Screen::MotionAxial::z}});
    // "Postion" is spelled like its enumerator. Correcting the string alone would change the
    // registered name.
    registry.Enum<Screen::MotionMode>("MotionMode", {{"Postion", Screen::MotionMode::Postion},
                                                     {"Rotation", Screen::MotionMode::Rotation},
                                                     {"All", Screen::MotionMode::All}});
    // The record has a constructor entry, so one can be made through the registry and put in
    // `Data`; the tilt does nothing while `Data` is empty.
    registry.Record<OrientationData>("OrientationData")
        .Constructor()
        .Field("sensitivity", &OrientationData::sensitivity)
        .Field("maxturnSpeed", &OrientationData::maxturnSpeed)
        .Field("maxTilt", &OrientationData::maxTilt)
        .Field("posRate", &OrientationData::posRate);
    registry.Component<Screen>("MobileScreenOrientation")
        .Field("motionAxial1", &Screen::motionAxial1)
        .Field("motionAxial2", &Screen::motionAxial2)
        .Field("motionMode", &Screen::motionMode)
        .Field("Data", &Screen::Data)
        .Field("Target", &Screen::Target)
        .Field("ReversePosition", &Screen::ReversePosition)
        .Property("_Inited", &Screen::_Inited)
        .Property("_Stop", &Screen::_Stop)
        .Property("_OldTargetRotation", &Screen::_OldTargetRotation)
        .Property("m_MobileOrientation", &Screen::m_MobileOrientation)
        .Property("m_tagerTransform", &Screen::m_tagerTransform)
        .Property("m_tagerPos", &Screen::m_tagerPos)
        .Method("Init", &Screen::Init)
        .Method("SetTarget", &Screen::SetTarget)
        .Method("ResetAngles", &Screen::ResetAngles)
        .Method("Stop", &Screen::Stop)
        .Method("StopAndReset", &Screen::StopAndReset);
}

}  // namespace

void DescribeDragWidgets(Registry& registry) {
    DescribePointerHelpers(registry);
    DescribeTilt(registry);
}

}  // namespace tactics
