/*
 * Describes the interactive controls and list views to a Registry, tying each text name to a
 * member, a pair of accessors or a small lambda. DescribeUiControls is the way in: it registers
 * Selectable and Button itself, then runs one helper for each family. A base described here comes
 * before the types that name it, and a new type should keep to that order. The names are plain
 * strings that the compiler does not compare with the members, so renaming a C++ member leaves
 * them as they are, while changing a string changes what a lookup by name has to ask for.
 */
#include "platform/reflect/registry.h"
#include "platform/ui/bindings.h"
#include "platform/ui/controls/dropdown.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/list_view.h"
#include "platform/ui/controls/recycling_list.h"
#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"

namespace tactics {
namespace {

void DescribeToggles(Registry& registry) {
    // The state is described twice: m_IsOn is the stored member itself, while isOn goes through
    // IsOn and SetIsOn. Access by way of m_IsOn therefore runs none of the setter's code. The
    // group is described as a field too, but with SetGroup as its setter.
    registry.Component<Toggle, Selectable>("Toggle")
        .Field("graphic", &Toggle::graphic)
        .Field("m_IsOn", &Toggle::m_IsOn)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Field("group", &Toggle::Group, &Toggle::SetGroup)
        .Property("isOn", &Toggle::IsOn, &Toggle::SetIsOn)
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
    // The lambda builds a List of handles from what ActiveToggles returns. A method pointer in C++
    // carries no default arguments, so the values for SetAllTogglesOff and NotifyToggleOn have to
    // be given here.
    registry.Component<ToggleGroup>("ToggleGroup")
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .Method("AnyTogglesOn", &ToggleGroup::AnyTogglesOn)
        .Method("ActiveToggles",
                [](ToggleGroup& self) { return List<Handle<Toggle>>(self.ActiveToggles()); })
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff, true)
        .Method("NotifyToggleOn", &ToggleGroup::NotifyToggleOn, true)
        .Method("EnsureValidState", &ToggleGroup::EnsureValidState);
}

void DescribeSliders(Registry& registry) {
    // The names are paired with the values by hand. An enumerator added to the type compiles
    // without an entry here, but then this table has no name for it.
    registry.Enum<SlideDirection>("SlideDirection", {{"LeftToRight", SlideDirection::LeftToRight},
                                                     {"RightToLeft", SlideDirection::RightToLeft},
                                                     {"BottomToTop", SlideDirection::BottomToTop},
                                                     {"TopToBottom", SlideDirection::TopToBottom}});
    // Holds what Slider and Scrollbar share, so neither repeats the handle or the direction. Both
    // axis and isReversed come with a getter and no setter; of the three, direction is the one to
    // set.
    registry.Class<SlidingControl, Selectable>("SlidingControl")
        .Field("handleRect", &SlidingControl::handleRect)
        .Field("direction", &SlidingControl::direction)
        .Property("axis", &SlidingControl::Axis)
        .Property("isReversed", &SlidingControl::IsReversed);
    registry.Component<Slider, SlidingControl>("Slider")
        .Field("fillRect", &Slider::fillRect)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("m_Value", &Slider::m_Value)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Property("value", &Slider::Value, &Slider::SetValue)
        .Property("normalizedValue", &Slider::NormalizedValue, &Slider::SetNormalizedValue)
        .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
    // Unlike the slider it describes no range and no normalized value. The size has SetSize as its
    // setter, whereas numberOfSteps is tied straight to the member.
    registry.Component<Scrollbar, SlidingControl>("Scrollbar")
        .Field("m_Value", &Scrollbar::m_Value)
        .Field("size", &Scrollbar::Size, &Scrollbar::SetSize)
        .Field("numberOfSteps", &Scrollbar::numberOfSteps)
        .Field("onValueChanged", &Scrollbar::onValueChanged)
        .Property("value", &Scrollbar::Value, &Scrollbar::SetValue)
        .Method("SetValueWithoutNotify", &Scrollbar::SetValueWithoutNotify);
}

void DescribeScrollViews(Registry& registry) {
    registry.Enum<MovementType>("MovementType", {{"Unrestricted", MovementType::Unrestricted},
                                                 {"Elastic", MovementType::Elastic},
                                                 {"Clamped", MovementType::Clamped}});
    // The scroll position is described three times, for both axes together and for each alone, and
    // each has its own getter and setter. For isDragging there is only a getter.
    registry.Component<ScrollRect, UiComponent>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Property("velocity", &ScrollRect::velocity)
        .Property("normalizedPosition", &ScrollRect::NormalizedPosition,
                  &ScrollRect::SetNormalizedPosition)
        .Property("horizontalNormalizedPosition", &ScrollRect::HorizontalNormalizedPosition,
                  &ScrollRect::SetHorizontalNormalizedPosition)
        .Property("verticalNormalizedPosition", &ScrollRect::VerticalNormalizedPosition,
                  &ScrollRect::SetVerticalNormalizedPosition)
        .Property("isDragging", &ScrollRect::IsDragging)
        .Method("StopMovement", &ScrollRect::StopMovement);
    // What ScrollRect describes is not listed again. The values after the method pointers belong
    // to trailing parameters: one zero for RefillFrom, two for OffsetOfItem, and for GlideTo an
    // empty function, which means no callback. The four properties have getters only.
    registry.Component<RecyclingScroll, ScrollRect>("RecyclingScroll")
        .Field("spacing", &RecyclingScroll::spacing)
        .Property("scrolledOffset", &RecyclingScroll::ScrolledOffset)
        .Property("shownCount", &RecyclingScroll::ShownCount)
        .Property("firstShownItem", &RecyclingScroll::FirstShownItem)
        .Property("axis", &RecyclingScroll::Axis)
        .Method("RefillFrom", &RecyclingScroll::RefillFrom, 0.0f)
        .Method("RefillToEnd", &RecyclingScroll::RefillToEnd)
        .Method("Relayout", &RecyclingScroll::Relayout)
        .Method("RefillShown", &RecyclingScroll::RefillShown)
        .Method("ClearShown", &RecyclingScroll::ClearShown)
        .Method("GlideTo", &RecyclingScroll::GlideTo, std::function<void(float)>())
        .Method("OffsetOfItem", &RecyclingScroll::OffsetOfItem, 0.0f, 0.0f);
    // Described without members, so the type has a name here but nothing inside it is listed.
    registry.Record<CellDataSource>("CellDataSource");
    // The last link of a chain from ScrollRect through RecyclingScroll, adding what deals with
    // cells. As a plain field, totalCount is tied to no method, so refilling the cells is a
    // separate call; madeCellCount has no setter.
    registry.Component<RecyclingList, RecyclingScroll>("RecyclingList")
        .Field("templateCell", &RecyclingList::templateCell)
        .Field("totalCount", &RecyclingList::totalCount)
        .Field("dataSource", &RecyclingList::dataSource)
        .Property("madeCellCount", &RecyclingList::MadeCellCount)
        .Method("RefillCells", &RecyclingList::RefillCells, 0, 0.0f)
        .Method("RefillCellsFromEnd", &RecyclingList::RefillCellsFromEnd, 0)
        .Method("RefreshCells", &RecyclingList::RefreshCells)
        .Method("ClearCells", &RecyclingList::ClearCells)
        .Method("ScrollToCell", &RecyclingList::ScrollToCell);
    registry.Record<ListViewSettings>("ListViewSettings")
        .Field("scrollView", &ListViewSettings::scrollView);
    registry.Record<GridViewSettings, ListViewSettings>("GridViewSettings")
        .Field("cellsPerLine", &GridViewSettings::cellsPerLine)
        .Field("cellTemplate", &GridViewSettings::cellTemplate);
    // The lambda for Init dereferences both handles, so each must refer to an object when it is
    // called. The one for root returns a copy and has no setter beside it, so root can be read by
    // name but not replaced.
    registry.Record<ViewHolder>("ViewHolder")
        .Property("root", [](const ViewHolder& self) { return self.root; })
        .Property("ItemIndex", &ViewHolder::ItemIndex)
        .Method("Init", [](ViewHolder& self, Handle<RectTransform> templateRect,
                           Handle<RectTransform> parent,
                           int index) { self.Init(*templateRect, *parent, index); });
    // Some names differ from the C++ ones, such as ItemsCount for GetItemsCount. All four
    // properties have getters only.
    registry.Record<ListAdapter>("ListAdapter")
        .Property("IsInitialized", &ListAdapter::IsInitialized)
        .Property("ItemsCount", &ListAdapter::GetItemsCount)
        .Property("VisibleItemsCount", &ListAdapter::VisibleItemsCount)
        .Property("BaseSettings", &ListAdapter::BaseSettings)
        .Method("Init", &ListAdapter::Init)
        .Method("ChangeItemsCount", &ListAdapter::ChangeItemsCount)
        .Method("Refresh", &ListAdapter::Refresh)
        .Method(
            "SmoothScrollTo",
            [](ListAdapter& self, int index, float seconds, float viewOffset, float itemPivot) {
                // The two zeros after the lambda belong to viewOffset and itemPivot: a call with
                // only 12 and 0.3 goes to index 12 in 0.3 seconds, with both of them 0.
                self.SmoothScrollTo(index, seconds, viewOffset, itemPivot);
            },
            0.0f, 0.0f)
        .Method("GetItemViewsHolder", &ListAdapter::GetItemViewsHolder)
        .Method("RequestChangeItemSizeAndUpdateLayout",
                [](ListAdapter& self, Ref<ViewHolder> holder, float size) {
                    // The holder is dereferenced here, so it must not be null.
                    self.RequestChangeItemSizeAndUpdateLayout(*holder, size);
                })
        .Method("Dispose", &ListAdapter::Dispose);
    // Adds no members, yet still has to be described, so that the type gets a name and is known to
    // extend ListAdapter.
    registry.Record<GridAdapter, ListAdapter>("GridAdapter");
}

void DescribeDropdowns(Registry& registry) {
    // Of the records described here, this is the only one with a constructor.
    registry.Record<OptionData>("OptionData")
        .Constructor()
        .Field("text", &OptionData::text)
        .Field("image", &OptionData::image);
    // A C++ member cannot be called template, which is a keyword, so the registered name and
    // templateRect differ. Since options is a plain field, replacing it calls neither AddOptions
    // nor RefreshShownValue.
    registry.Component<Dropdown, Selectable>("Dropdown")
        .Field("template", &Dropdown::templateRect)
        .Field("captionText", &Dropdown::captionText)
        .Field("captionImage", &Dropdown::captionImage)
        .Field("itemText", &Dropdown::itemText)
        .Field("itemImage", &Dropdown::itemImage)
        .Field("options", &Dropdown::options)
        .Field("m_Value", &Dropdown::m_Value)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Property("value", &Dropdown::Value, &Dropdown::SetValue)
        .Property("isExpanded", &Dropdown::IsExpanded)
        .Method("SetValueWithoutNotify", &Dropdown::SetValueWithoutNotify)
        .Method("AddOptions", &Dropdown::AddOptions)
        .Method("ClearOptions", &Dropdown::ClearOptions)
        .Method("RefreshShownValue", &Dropdown::RefreshShownValue)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide);
}

void DescribeInputFields(Registry& registry) {
    registry.Enum<ContentType>("ContentType", {{"Standard", ContentType::Standard},
                                               {"IntegerNumber", ContentType::IntegerNumber},
                                               {"DecimalNumber", ContentType::DecimalNumber},
                                               {"Alphanumeric", ContentType::Alphanumeric},
                                               {"Password", ContentType::Password}});
    registry.Enum<LineType>("LineType", {{"SingleLine", LineType::SingleLine},
                                         {"MultiLineSubmit", LineType::MultiLineSubmit},
                                         {"MultiLineNewline", LineType::MultiLineNewline}});
    // As with a toggle, m_Text is the stored member, while text goes through GetText and SetText.
    // There is a setter for caretPosition but none for isFocused or selectionAnchor, so those two
    // cannot be assigned by name; focus is changed by calling ActivateInputField or
    // DeactivateInputField.
    registry.Component<InputField, Selectable>("InputField")
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("m_Text", &InputField::m_Text)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("contentType", &InputField::contentType)
        .Field("lineType", &InputField::lineType)
        .Field("readOnly", &InputField::readOnly)
        .Field("caretColor", &InputField::caretColor)
        .Field("caretWidth", &InputField::caretWidth)
        .Field("selectionColor", &InputField::selectionColor)
        .Field("caretBlinkRate", &InputField::caretBlinkRate)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Field("onSubmit", &InputField::onSubmit)
        .Property("text", &InputField::GetText, &InputField::SetText)
        .Property("isFocused", &InputField::IsFocused)
        .Property("caretPosition", &InputField::CaretPosition, &InputField::SetCaretPosition)
        .Property("selectionAnchor", &InputField::SelectionAnchor)
        .Method("SetTextWithoutNotify", &InputField::SetTextWithoutNotify)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField)
        .Method("SelectAll", &InputField::SelectAll);
}

}  // namespace

void DescribeUiControls(Registry& registry) {
    registry.Enum<Transition>("Transition", {{"None", Transition::None},
                                             {"ColorTint", Transition::ColorTint},
                                             {"SpriteSwap", Transition::SpriteSwap}});
    // Button, Toggle, SlidingControl, Dropdown and InputField name this type as their base, so its
    // fields are described once, here, and not repeated with them.
    registry.Component<Selectable, UiComponent>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("fadeDuration", &Selectable::fadeDuration)
        .Field("highlightedSprite", &Selectable::highlightedSprite)
        .Field("pressedSprite", &Selectable::pressedSprite)
        .Field("disabledSprite", &Selectable::disabledSprite)
        .Method("IsInteractable", &Selectable::IsInteractable)
        .Method("Select", &Selectable::Select);
    registry.Component<Button, Selectable>("Button").Field("onClick", &Button::onClick);
    // All the helpers but DescribeScrollViews describe a type that extends Selectable, so they
    // stay below its description. A helper for a new family has to be called here too, or its
    // types never reach the registry.
    DescribeToggles(registry);
    DescribeSliders(registry);
    DescribeScrollViews(registry);
    DescribeDropdowns(registry);
    DescribeInputFields(registry);
}

}  // namespace tactics
