#pragma once

// Small components that a scene wires to a toggle's change, or that watch several toggles.

#include "engine/ui/controls/Toggle.h"

namespace Zelvo::Utils::UI {

/// Splits a toggle's change into separate events, raised in the order in which they stand here.
class ToggleEvents : public Component {
public:
    static void Describe(Type<ToggleEvents>& type);

    void HandleValueChange(bool isOn);

    SceneEvent<> onToggleValueChangedToOn, onToggleValueChangedToOff;
    SceneEvent<bool> onToggleValueChanged, onToggleValueChangedInvert;
};

class SceneObjectEnablerBasedOnToggle : public Component {
public:
    static void Describe(Type<SceneObjectEnablerBasedOnToggle>& type);

    void HandleValueChanged(bool isOn) { dependentObject->SetActive(isOn); }

private:
    Ref<SceneObject> dependentObject;
};

/// Locks another toggle while one is on.
class ToggleEnabler : public Component {
public:
    static void Describe(Type<ToggleEnabler>& type);

    /// Also switches the other off.
    void HandleToggleChanged(bool isOn);
    void SetToggleInteractiveState(bool interactable) { dependantToggle->SetInteractable(interactable); }
    void ResetToggleOnState(bool isOn) { dependantToggle->SetIsOn(isOn); }

private:
    Ref<Toggle> dependantToggle;
};

/// As ToggleEnabler, from the side of the toggle that is locked.
class ToggleEventHelper : public Component {
public:
    static void Describe(Type<ToggleEventHelper>& type);

    void InvertToggle(bool state);

protected:
    void OnStart() override { toggle = GetComponent<Toggle>(); }

private:
    Ref<Toggle> toggle;
};

/// Tells when the first of some toggles comes on, and when the last goes off.
class AnyToggleActive : public Component {
public:
    static void Describe(Type<AnyToggleActive>& type);

    SceneEvent<> anyToggleActive, noneToggleActive;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    std::vector<Ref<Toggle>> toggles; ///< The active ones below it when empty.
    bool any = false;
};

/// At each change of some toggles, tells whether too few or exactly enough are on. Too many raises nothing.
class RequiredTogglesActive : public Component {
public:
    static void Describe(Type<RequiredTogglesActive>& type);

    void ListenForToggleInteractions();
    void RemoveToggleListeners();
    void OnToggleInteraction(bool isOn);

    SceneEvent<> _onRequiredTogglesOn, _onNotEnoughTogglesOn;

protected:
    void OnEnable() override { ListenForToggleInteractions(); }
    void OnDisable() override { RemoveToggleListeners(); }

private:
    std::vector<Ref<Toggle>> _togglesToWatch;
    int _togglesRequiredOn = 0;
};

/// Locks and unlocks every toggle that was below some parents at its start, active or not.
class ToggleDisabler : public Component {
public:
    static void Describe(Type<ToggleDisabler>& type);

    void DisableInteraction() { SetInteractable(false); }
    void EnableInteraction() { SetInteractable(true); }

protected:
    void OnStart() override;

private:
    void SetInteractable(bool interactable);

    std::vector<Ref<Transform>> _toggleParents;
    std::vector<Ref<Toggle>> _toggles;
};

} // namespace Zelvo::Utils::UI
