#pragma once

// Shorthands for screens with many controls. Each passes over a control that the scene has left out.

#include "engine/ui/controls/Toggle.h"
#include "hub/Namespaces.h"

namespace Zelvo::Hub {

inline void SetShown(Ref<SceneObject> object, bool isShown) {
    if (object) object->SetActive(isShown);
}

/// Switches the control's whole object.
inline void SetShown(Ref<Component> control, bool isShown) {
    if (control) control->Owner().SetActive(isShown);
}

/// Leaves the listener on the event once, or not at all.
template <class... Args>
void SetListening(SceneEvent<Args...>& event, const std::type_identity_t<Callback<Args...>>& listener, bool listens) {
    event.Remove(listener);
    if (listens) event.Add(listener);
}

/// The hub's buttons are toggles, so a change in either direction is a click.
inline void SetClickListening(Ref<Toggle> toggle, const Callback<bool>& listener, bool listens) {
    if (toggle) SetListening(toggle->OnValueChanged, listener, listens);
}

} // namespace Zelvo::Hub
