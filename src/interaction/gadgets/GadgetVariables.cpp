/*
 * Turns comparisons of gadget tags into scene events. One component compares the tag of the gadget
 * in a variable with an expected tag when asked; the other compares two tag references and runs
 * one of three lists of actions, on request or when a reference reports a change.
 */
#include "interaction/gadgets/GadgetVariables.h"

namespace Zelvo::XRInteractionSystem::Gadgets {

void GadgetChecker::Describe(Type<GadgetChecker>& type) {
    type.Field("_gadgetVariable", &GadgetChecker::_gadgetVariable)
        .Field("_gadget", &GadgetChecker::_gadget)
        .Field("_onCorrectGadget", &GadgetChecker::_onCorrectGadget)
        .Field("_onWrongGadget", &GadgetChecker::_onWrongGadget)
        .Operation("CheckGadget", &GadgetChecker::CheckGadget);
}

void GadgetChecker::CheckGadget() {
    // The gadget is tested before its tag is read, so an empty variable takes the wrong branch
    // even when no tag is expected.
    const Ref<Gadget> held = _gadgetVariable->Value();
    (held && held->GetGadgetTag() == _gadget ? _onCorrectGadget : _onWrongGadget).Invoke();
}

} // namespace Zelvo::XRInteractionSystem::Gadgets

namespace Zelvo::Utils::ScriptableVariables {

void GadgetTagActions::Describe(Type<GadgetTagActions>& type) {
    using Self = GadgetTagActions;
    type.Field("_gadgetTagReferenceA", &Self::_gadgetTagReferenceA)
        .Field("_gadgetTagReferenceB", &Self::_gadgetTagReferenceB)
        .Field("_dispatchOnChange", &Self::_dispatchOnChange)
        .Field("_isActive", &Self::_isActive)
        .Field("_onVariableEqualActions", &Self::_onVariableEqualActions)
        .Field("_onVariableNotEqualActions", &Self::_onVariableNotEqualActions)
        .Field("_onVariableNullOrEmptyActions", &Self::_onVariableNullOrEmptyActions)
        .Property("DispatchOnChange", &Self::DispatchOnChange, &Self::SetDispatchOnChange)
        .Property("IsActive", &Self::IsActive, &Self::SetIsActive)
        .Operation("ExecuteActions", &Self::ExecuteActions)
        .Operation("SetGadgetTagToA", &Self::SetGadgetTagToA)
        .Operation("SetGadgetTagToB", &Self::SetGadgetTagToB);
}

void GadgetTagActions::ExecuteActions() {
    if (!_isActive) return;
    const Ref<GadgetTag> a = _gadgetTagReferenceA.Value(), b = _gadgetTagReferenceB.Value();
    const auto& compared = a == b ? _onVariableEqualActions : _onVariableNotEqualActions;
    // A missing tag outranks the comparison: two missing tags are equal, yet they run the
    // null-or-empty actions, as does one missing tag beside a set one.
    for (const SceneEvent<>& action : a&& b ? compared : _onVariableNullOrEmptyActions) action.Invoke();
}

void GadgetTagActions::OnEnable() {
    // The flag is read here and not in ExecuteActions, whereas _isActive is read at each execution
    // and so works at once, with the subscriptions left in place.
    if (!_dispatchOnChange) return;
    _gadgetTagReferenceA.Subscribe(this, {this, &GadgetTagActions::ExecuteActions});
    _gadgetTagReferenceB.Subscribe(this, {this, &GadgetTagActions::ExecuteActions});
}

// Unsubscribes without asking _dispatchOnChange, as the flag may have been switched off since the
// enabling that subscribed.
void GadgetTagActions::OnDisable() {
    _gadgetTagReferenceA.Unsubscribe(this, {this, &GadgetTagActions::ExecuteActions});
    _gadgetTagReferenceB.Unsubscribe(this, {this, &GadgetTagActions::ExecuteActions});
}

} // namespace Zelvo::Utils::ScriptableVariables
