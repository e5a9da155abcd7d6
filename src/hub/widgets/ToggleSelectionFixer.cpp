/*
 * Drives an animator from a toggle through one flag and one of two triggers. While enabled, it
 * follows the toggle's change event; on enabling it also applies the current value. The other
 * operations force a look without changing the toggle.
 */
#include "hub/widgets/ToggleSelectionFixer.h"

#include "hub/widgets/Controls.h"

namespace Zelvo::Hub {

void ToggleSelectionFixer::Describe(Type<ToggleSelectionFixer>& type) {
    using Self = ToggleSelectionFixer;
    type.Field("_animator", &Self::_animator)
        .Field("_toggle", &Self::_toggle)
        .Field("parameterName", &Self::parameterName)
        .Field("normalStateName", &Self::normalStateName)
        .Field("highlightedStateName", &Self::highlightedStateName)
        .Field("selectedParameterName", &Self::selectedParameterName)
        .Operation("SetToggleSelectedState", &Self::SetToggleSelectedState)
        .Operation("ForceToggleReset", &Self::ForceToggleReset)
        .Operation("ForceToggleSelect", &Self::ForceToggleSelect);
}

void ToggleSelectionFixer::OnCreate() {
    // A reference that is already set is kept; only an empty one is looked up.
    if (!_animator) _animator = GetComponent<Animator>();
    if (!_toggle) _toggle = GetComponent<Toggle>();
}

void ToggleSelectionFixer::OnEnable() {
    SetClickListening(_toggle, {this, &ToggleSelectionFixer::SetToggleSelectedState}, true);
    // Changes made while this was disabled were not heard, so the value is applied once by hand.
    if (_toggle) SetToggleSelectedState(_toggle->IsOn());
}

void ToggleSelectionFixer::OnDisable() {
    SetClickListening(_toggle, {this, &ToggleSelectionFixer::SetToggleSelectedState}, false);
}

void ToggleSelectionFixer::Animate(bool flag, bool looksSelected) {
    // Returning here drops the request; it is not stored for later.
    if (!_animator || !_animator->IsActiveAndEnabled() || !_animator->IsInitialized()) return;
    _animator->SetBool(parameterName, flag);
    _animator->SetTrigger(looksSelected ? selectedParameterName : normalStateName);
}

} // namespace Zelvo::Hub
