/*
 * Registers the UI's rectangle and canvas types with a Registry, pairing a name with each enum
 * value, member pointer, accessor or method that it exposes. DescribeUi is the entry point: it
 * runs the two describing functions defined here, then those for graphics, layout, events and
 * controls, and hands the same registry to each in turn. No state is kept here, and describing a
 * type neither reads nor writes a component; the registry only receives pointers and one lambda.
 */
#include "platform/bindings.h"
#include "platform/reflect/registry.h"
#include "platform/ui/bindings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"

namespace tactics {
namespace {

void DescribeRectangles(Registry& registry) {
    using enum Anchor;
    // `using enum Anchor` makes a bare TopLeft in this function mean Anchor::TopLeft. The strings
    // are written by hand, so renaming an enumerator leaves its registered name as it was, and a
    // new enumerator has no name until it is added here.
    registry.Enum<Anchor>("Anchor", {{"TopLeft", TopLeft},
                                     {"Top", Top},
                                     {"TopRight", TopRight},
                                     {"Left", Left},
                                     {"Center", Center},
                                     {"Right", Right},
                                     {"BottomLeft", BottomLeft},
                                     {"Bottom", Bottom},
                                     {"BottomRight", BottomRight},
                                     {"Fill", Fill},
                                     {"FillTop", FillTop},
                                     {"FillMiddle", FillMiddle},
                                     {"FillBottom", FillBottom},
                                     {"FillLeft", FillLeft},
                                     {"FillCenter", FillCenter},
                                     {"FillRight", FillRight}});
    // These names also occur in Anchor, whose enumerators are in scope here without a prefix.
    // `Alignment::` is therefore needed: a bare Center would be Anchor::Center, a value of another
    // type.
    registry.Enum<Alignment>("Alignment", {{"TopLeft", Alignment::TopLeft},
                                           {"Top", Alignment::Top},
                                           {"TopRight", Alignment::TopRight},
                                           {"Left", Alignment::Left},
                                           {"Center", Alignment::Center},
                                           {"Right", Alignment::Right},
                                           {"BottomLeft", Alignment::BottomLeft},
                                           {"Bottom", Alignment::Bottom},
                                           {"BottomRight", Alignment::BottomRight}});
    // `at` and `anchoredPosition` share one getter and setter, so a change to that pair shows
    // under both names. `rect` is given a getter alone, so this table offers no way to write it.
    registry.Component<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Field("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Field("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Field("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Field("anchoredPosition", &RectTransform::AnchoredPosition,
               &RectTransform::SetAnchoredPosition)
        .Property("at", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("anchor", &RectTransform::GetAnchor, &RectTransform::SetAnchor)
        .Property("offsetMin", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin)
        .Property("offsetMax", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax)
        .Property("size", &RectTransform::Size, &RectTransform::SetSize)
        .Property("rect", &RectTransform::GetRect)
        .Method("BoundsIn", &RectTransform::BoundsIn)
        .Method("ScreenToLocal", &RectTransform::ScreenToLocal)
        .Method("ContainsScreenPoint", &RectTransform::ContainsScreenPoint);
    // UiComponent has a protected constructor and is registered through Class, with Component as
    // its base. Reading `rectTransform` calls Rectangle, which adds a RectTransform to an object
    // that has none, so even a read can change the object.
    registry.Class<UiComponent, Component>("UiComponent")
        .Property("rectTransform", &UiComponent::Rectangle);
}

}  // namespace

void DescribeUiCanvases(Registry& registry) {
    registry.Enum<RenderMode>("RenderMode", {{"Overlay", RenderMode::Overlay},
                                             {"Camera", RenderMode::Camera},
                                             {"World", RenderMode::World}});
    // `overrideSorting` goes through a getter and a setter, while the other fields are plain
    // members that are written directly. RefreshAll belongs to no single canvas: it refreshes the
    // whole UI system, and does nothing when called from within a refresh that is still running.
    registry.Component<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit)
        .Field("overrideSorting", &Canvas::OverridesSorting, &Canvas::SetOverridesSorting)
        .Field("sortingLayer", &Canvas::sortingLayer)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Property("rootCanvas", &Canvas::RootCanvas)
        .Property("isRoot", &Canvas::IsRoot)
        .Property("eventCamera", &Canvas::EventCamera)
        .StaticMethod("RefreshAll", [] { Service<UiSystem>().Refresh(); });
    registry.Enum<ScaleMode>("ScaleMode",
                             {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                              {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
    registry.Enum<ScreenMatch>("ScreenMatch",
                               {{"MatchWidthOrHeight", ScreenMatch::MatchWidthOrHeight},
                                {"Expand", ScreenMatch::Expand},
                                {"Shrink", ScreenMatch::Shrink}});
    // This `scaleFactor` is the scaler's own member, separate from the Canvas field of the same
    // name. `matchWidthOrHeight` differs only in its first letter from the ScreenMatch value.
    registry.Component<CanvasScaler>("CanvasScaler")
        .Field("scaleMode", &CanvasScaler::scaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatch", &CanvasScaler::screenMatch)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    registry.Component<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

void DescribeUi(Registry& registry) {
    DescribeRectangles(registry);
    DescribeUiCanvases(registry);
    DescribeUiGraphics(registry);
    DescribeUiLayout(registry);
    DescribeUiEvents(registry);
    DescribeUiControls(registry);
}

}  // namespace tactics
