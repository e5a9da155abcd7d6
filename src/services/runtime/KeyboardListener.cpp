/*
 * Flips a flag at each start of the input action and passes the new value to listeners; the
 * handler is attached only while the component is enabled.
 */
#include "services/runtime/KeyboardListener.h"

#include "state/logging/DebugManager.h"

namespace Zelvo::Utils {

void KeyboardListener::Describe(Type<KeyboardListener>& type) {
    type.Field("OnKeyPressed", &KeyboardListener::OnKeyPressed)
        .Field("key", &KeyboardListener::key)
        .Field("isActive", &KeyboardListener::isActive);
}

void KeyboardListener::PressedKey(const ActionContext&) {
    isActive = !isActive;
    DebugManager::Log("Pressed key " + ToText(isActive));
    OnKeyPressed.Invoke(isActive);
}

void KeyboardListener::OnEnable() {
    key.Enable();
    key.OnStarted.Add(this, &KeyboardListener::PressedKey);
}

// The flag is not reset: disabled while true, it turns false at the first press after enabling.
void KeyboardListener::OnDisable() {
    key.OnStarted.Remove(this, &KeyboardListener::PressedKey);
    key.Disable();
}

} // namespace Zelvo::Utils
