/*
 * Moves the focus between form controls by keyboard, and scrolls by thumbstick while a pointer is
 * over the component. InputTabNavigation sits on an input field, reacts to input actions while it
 * is enabled, and goes to the neighbours named in its fields. ThumbstickScrollListener remembers
 * one pointer and adds the stick to its scrollbars in each frame. FormNavigationController needs
 * no named neighbours: it polls the keys and asks the selected control for the one below.
 */
#include "ui/navigation/Navigation.h"

#include "engine/ui/events/EventSystem.h"

namespace Zelvo::Interfaces {
namespace {

void AddBinding(InputAction& action, std::string path) {
    // Works on a copy of the definition and sets it back whole, so bindings that the action
    // already has are kept.
    ActionDefinition definition = action.Definition();
    definition.bindings.emplace_back().path = std::move(path);
    action.Define(std::move(definition));
}

} // namespace

void InputTabNavigation::Describe(Type<InputTabNavigation>& type) {
    type.Field("_prevInputField", &InputTabNavigation::_prevInputField)
        .Field("_nextInputField", &InputTabNavigation::_nextInputField)
        .Field("_submitButton", &InputTabNavigation::_submitButton)
        .Field("inputActionTab", &InputTabNavigation::inputActionTab)
        .Field("inputActionShift", &InputTabNavigation::inputActionShift)
        .Field("inputActionSubmit", &InputTabNavigation::inputActionSubmit)
        .Operation("PressedTabKey", &InputTabNavigation::PressedTabKey)
        .Operation("PressedEnterKey", &InputTabNavigation::PressedEnterKey);
}

void InputTabNavigation::PressedTabKey() {
    // Shift is read at the moment Tab goes down. Where the neighbour is none, the focus stays.
    const Ref<InputField> target = inputActionShift.IsPressed() ? _prevInputField : _nextInputField;
    // Every field hears the press: one that it has just brought the focus to must not pass it on.
    if (target && _inputField->IsFocused() && _focusedInFrame != App().GetClock().FrameCount()) target->Select();
}

void InputTabNavigation::PressedEnterKey() {
    // Unlike Tab, this does not ask whether the field has the focus.
    if (_submitButton) _submitButton->SetIsOn(true);
}

void InputTabNavigation::OnCreate() {
    _inputField = GetComponent<InputField>();
    _inputField->OnSelected.Add(this, &InputTabNavigation::NoteFocus);
    // Added here and not in OnEnable, which runs anew each time the component is enabled and would
    // pile up duplicates.
    AddBinding(inputActionSubmit, "<Keyboard>/enter");
    AddBinding(inputActionShift, "<Keyboard>/leftShift");
    AddBinding(inputActionTab, "<Keyboard>/tab");
}

void InputTabNavigation::OnEnable() {
    for (InputAction* action : {&inputActionTab, &inputActionShift, &inputActionSubmit}) action->Enable();
    // Shift has no handler, since PressedTabKey asks for its state.
    inputActionTab.OnStarted.Add(this, &InputTabNavigation::PressedTabKey);
    inputActionSubmit.OnStarted.Add(this, &InputTabNavigation::PressedEnterKey);
}

void InputTabNavigation::OnDisable() {
    for (InputAction* action : {&inputActionTab, &inputActionShift, &inputActionSubmit}) action->Disable();
    // Mirrors OnEnable, which adds the handlers again the next time.
    inputActionTab.OnStarted.Remove(this, &InputTabNavigation::PressedTabKey);
    inputActionSubmit.OnStarted.Remove(this, &InputTabNavigation::PressedEnterKey);
}

void ThumbstickScrollListener::Describe(Type<ThumbstickScrollListener>& type) {
    type.Field("ScrollActionProperty", &ThumbstickScrollListener::ScrollActionProperty)
        .Field("VerticalScrollbar", &ThumbstickScrollListener::VerticalScrollbar)
        .Field("HorizontalScrollbar", &ThumbstickScrollListener::HorizontalScrollbar);
}

void ThumbstickScrollListener::OnPointerEnter(const PointerEvent& event) {
    // The first pointer in owns the scrolling until it leaves; a second one that enters or leaves
    // meanwhile neither takes over nor switches the action off.
    if (pointerID != NoPointer) return;
    pointerID = event.pointerId;
    ScrollActionProperty.Action()->Enable();
}

void ThumbstickScrollListener::OnPointerExit(const PointerEvent& event) {
    if (pointerID != event.pointerId) return;
    pointerID = NoPointer;
    ScrollActionProperty.Action()->Disable();
}

void ThumbstickScrollListener::OnFrame() {
    if (pointerID == NoPointer) return;
    const auto stick = ScrollActionProperty.Value().As<Vector2>();
    if (HorizontalScrollbar) HorizontalScrollbar->SetValue(HorizontalScrollbar->Value() + stick.x);
    if (VerticalScrollbar) VerticalScrollbar->SetValue(VerticalScrollbar->Value() + stick.y);
}

} // namespace Zelvo::Interfaces

namespace Zelvo::Utils {

void FormNavigationController::OnFrame() {
    if (!Keys::Current().WentDown(Key::Tab) && !Keys::Current().WentDown(Key::Enter)) return;
    EventSystem& events = EventSystem::Current();
    // The selection may be empty or hold an object without a Selectable; either leaves nothing to
    // move from.
    const Ref<Selectable> current = events.Selected() ? events.Selected()->GetComponent<Selectable>() : nullptr;
    const Ref<Selectable> next = current ? current->FindSelectableBelow() : nullptr;
    // With no control below, the selection stays where it is.
    if (!next) return;
    // An input field also gets a click, sent before the selection moves to it.
    if (next->GetComponent<PlainInputField>()) events.SendClick(next->Owner());
    events.SetSelected(next->Owner());
}

} // namespace Zelvo::Utils
