/*
 * Turns the hover and select events of a grab interactable into one current state and raises the
 * scene event that belongs to it. OnCreate hooks up the handlers and enters Normal, so onNormal is
 * raised once at the start. Later changes go through Enter, which stores the state before it
 * raises the event.
 */
#include "ui/keyboard/InteractableStatesEvents.h"

namespace Zelvo::Keyboard {

void InteractableStatesEvents::Describe(Type<InteractableStatesEvents>& type) {
    type.Field("grabInteractable", &InteractableStatesEvents::grabInteractable)
        .Field("onNormal", &InteractableStatesEvents::onNormal)
        .Field("onHovered", &InteractableStatesEvents::onHovered)
        .Field("onSelected", &InteractableStatesEvents::onSelected)
        .Operation("InvokeEventForState", &InteractableStatesEvents::InvokeEventForState);
}

// Called from outside, this raises the event and leaves currentState as it is.
void InteractableStatesEvents::InvokeEventForState(State state) {
    switch (state) {
    case State::Normal: return onNormal.Invoke();
    case State::Hovered: return onHovered.Invoke();
    case State::Selected: return onSelected.Invoke();
    }
}

void InteractableStatesEvents::OnCreate() {
    if (!grabInteractable) grabInteractable = GetComponent<GrabInteractable>();
    grabInteractable->HoverEntered.Add(this, &InteractableStatesEvents::HandleHoverEntered);
    grabInteractable->HoverExited.Add(this, &InteractableStatesEvents::HandleHoverExited);
    grabInteractable->SelectEntered.Add(this, &InteractableStatesEvents::HandleSelectEntered);
    grabInteractable->SelectExited.Add(this, &InteractableStatesEvents::HandleSelectExited);
    Enter(State::Normal);
}

void InteractableStatesEvents::HandleHoverEntered() {
    // Held wins over hovered, so a hover that begins during a grab changes nothing.
    if (currentState != State::Selected) Enter(State::Hovered);
}

void InteractableStatesEvents::HandleHoverExited() {
    // A hover that ends during a grab is ignored here; HandleSelectExited asks IsHovered on
    // release.
    if (currentState == State::Hovered) Enter(State::Normal);
}

} // namespace Zelvo::Keyboard
