#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Zelvo::Engine {

class Toggle;

/// Lets at most one of its toggles be on, and chooses none by itself. Disabled or inactive, it enforces nothing.
class ToggleGroup final : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    /// Whether the toggle that is on may be switched off with no other taking its place.
    bool AllowsSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }
    /// None when all are off.
    Ref<Toggle> ActiveToggle() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;

    void Add(Toggle& toggle);
    void SwitchOffAllBut(const Toggle* chosen, bool notify);

    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

/// A control that a click switches on and off. It shows its state by activating one of two objects.
class Toggle : public Clickable {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn) { Set(isOn, true); }
    /// Nor do the others of its group raise their events.
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }
    Ref<ToggleGroup> Group() const { return _group; }
    /// Joining while on switches the others off.
    void SetGroup(Ref<ToggleGroup> group);

    /// Only for a real change. In a group, the toggle that goes off is heard before the one that comes on.
    SceneEvent<bool> OnValueChanged;

protected:
    void OnCreate() override;
    void OnClicked() override { SetIsOn(!_isOn); }

private:
    friend class ToggleGroup;

    void Set(bool isOn, bool notify);
    void Switch(bool isOn, bool notify);
    bool IsGrouped() const { return _group && _group->IsActiveAndEnabled(); }
    void ShowValue();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    Ref<SceneObject> _whenOn, _whenOff;

    Ref<ToggleGroup> _joined;
};

} // namespace Zelvo::Engine
