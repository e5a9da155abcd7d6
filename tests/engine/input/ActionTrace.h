#pragma once

#include "engine/input/InputSystem.h"
#include "engine/input/actions/ActionReference.h"
#include "support/Testing.h"

namespace Zelvo::Testing {

/// Writes down an action's callbacks as the letters S, P and C.
class ActionTrace : public Tracked {
public:
    explicit ActionTrace(InputAction& action) {
        for (auto* event : {&action.OnStarted, &action.OnPerformed, &action.OnCanceled}) {
            event->Add(this, &ActionTrace::Hear);
        }
    }

    /// Those since the last call.
    std::string Take() { return std::exchange(_letters, {}); }

    InputValue performedWith;

private:
    void Hear(const ActionContext& context) {
        _letters += EnumName(context.phase).front();
        if (context.phase == ActionPhase::Performed) performedWith = context.value;
    }

    std::string _letters;
};

inline void SetNow(InputDevice& device, std::string_view control, const InputValue& value) {
    device.Queue(control, value);
    Inputs().Update();
}

} // namespace Zelvo::Testing
