#pragma once

#include "engine/input/actions/InputAction.h"

namespace Zelvo::Utils {

/// Turns the presses of one input action into an on/off state.
class KeyboardListener : public Component {
public:
    static void Describe(Type<KeyboardListener>& type);

    void PressedKey(const ActionContext& context);

    SceneEvent<bool> OnKeyPressed; ///< With the new state: true for the first press.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    InputAction key;
    bool isActive = false;
};

} // namespace Zelvo::Utils
