#pragma once

#include "interaction/gadgets/Gadget.h"
#include "state/references/ScriptableReference.h"

namespace Zelvo::XRInteractionSystem::Gadgets {

class GadgetTagVariable : public ScriptableVariableOf<Ref<GadgetTag>> {};
class GadgetVariable : public ScriptableVariableOf<Ref<Gadget>> {};

/// Tells on request whether a variable holds a gadget with the expected tag.
class GadgetChecker : public Component {
public:
    static void Describe(Type<GadgetChecker>& type);

    /// An empty variable is the wrong gadget.
    void CheckGadget();

private:
    Ref<GadgetVariable> _gadgetVariable;
    Ref<GadgetTag> _gadget;
    SceneEvent<> _onCorrectGadget, _onWrongGadget;
};

} // namespace Zelvo::XRInteractionSystem::Gadgets

namespace Zelvo::Utils::ScriptableVariables {

using GadgetTagReference = ScriptableReference<Ref<GadgetTag>, GadgetTagVariable>;

/// Compares two tags, each a constant or a variable: on request, or at each change of either.
class GadgetTagActions : public Component {
public:
    static void Describe(Type<GadgetTagActions>& type);

    void ExecuteActions();
    void SetGadgetTagToA(Ref<GadgetTag> tag) { _gadgetTagReferenceA.SetValue(tag); }
    void SetGadgetTagToB(Ref<GadgetTag> tag) { _gadgetTagReferenceB.SetValue(tag); }

    bool DispatchOnChange() const { return _dispatchOnChange; }
    /// Takes effect with the next enabling.
    void SetDispatchOnChange(bool dispatches) { _dispatchOnChange = dispatches; }
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive) { _isActive = isActive; }

private:
    void OnEnable() override;
    void OnDisable() override;

    GadgetTagReference _gadgetTagReferenceA, _gadgetTagReferenceB;
    bool _dispatchOnChange = false;
    bool _isActive = true;
    std::vector<SceneEvent<>> _onVariableEqualActions, _onVariableNotEqualActions, _onVariableNullOrEmptyActions;
};

} // namespace Zelvo::Utils::ScriptableVariables
