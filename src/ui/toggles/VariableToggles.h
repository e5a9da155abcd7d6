#pragma once

// Toggles that stand for the value of a variable.

#include "engine/scene/events/Closures.h"
#include "state/variables/BoolVariable.h"
#include "state/variables/IntVariable.h"
#include "state/variables/StringVariable.h"
#include "ui/toggles/ToggleRelays.h"

namespace Zelvo::Interfaces::Toggles {

/// Keeps one toggle and a variable the same, both ways, for as long as it lives.
class SingleBoolToggle : public Component {
public:
    static void Describe(Type<SingleBoolToggle>& type);

    void UpdateToggleState() { _toggle->SetIsOn(_boolVariable->Value()); }
    void UpdateVariableValue(bool isOn);

protected:
    void OnCreate() override;

private:
    Ref<BoolVariable> _boolVariable;
    Ref<Toggle> _toggle; ///< Its own when none.
};

/// A yes and a no. They write the variable, and read it only at creation and on request.
class ExclusiveBoolToggle : public Component {
public:
    static void Describe(Type<ExclusiveBoolToggle>& type);

    void AddToggleGroup();
    void ActivateProperButton();
    void SetVariableValue(bool value) { _boolVariable->SetValue(value); }

protected:
    void OnCreate() override;

private:
    Ref<BoolVariable> _boolVariable;
    Ref<Toggle> _activeToggle, _inactiveToggle;
};

/// Groups the active toggles below it at creation, and has the one that comes on write a variable.
class ExclusiveToggles : public Component {
public:
    static void Describe(Type<ExclusiveToggles>& type);

    void CacheReferences();
    void ConfigureToggles();
    virtual void TurnOnToggleCorrespondingToVariableValue() = 0;

protected:
    void OnCreate() override;
    virtual void Label(int /*index*/) {}
    virtual void HandleToggled(int index, bool isOn) = 0;

    std::vector<Ref<Toggle>> _toggles;

private:
    Ref<ToggleGroup> _toggleGroup;
    Closures _listeners;
};

/// Each toggle stands for its index, which it also shows.
class ExclusiveIntToggle : public ExclusiveToggles {
public:
    static void Describe(Type<ExclusiveIntToggle>& type);

    void TurnOnToggleCorrespondingToVariableValue() override;
    void SetVariableValue(bool setValue, int value);

private:
    void Label(int index) override;
    void HandleToggled(int index, bool isOn) override { SetVariableValue(isOn, index); }

    Ref<IntVariable> _intVariable;
};

/// Each toggle stands for the name of its object.
class ExclusiveStringToggle : public ExclusiveToggles {
public:
    static void Describe(Type<ExclusiveStringToggle>& type);

    void TurnOnToggleCorrespondingToVariableValue() override;
    void SetVariableValue(bool setValue, const std::string& value);

private:
    void HandleToggled(int index, bool isOn) override { SetVariableValue(isOn, _toggles.at(index)->Name()); }

    Ref<StringVariable> _stringVariable;
};

/// At its start, groups the active toggles below it and switches one of them on.
class DefaultToggle : public Component {
public:
    static void Describe(Type<DefaultToggle>& type);

    void AddToggleGroup();
    /// Raises the default's "on" event whether or not that is a change.
    void SetDefaultToggleOn();

protected:
    void OnStart() override;

private:
    Ref<Utils::UI::ToggleEvents> _defaultToggle;
};

} // namespace Zelvo::Interfaces::Toggles
