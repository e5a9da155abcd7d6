/*
 * Passes reads, writes and locking straight through to the source variable and keeps no value of
 * its own. StartForwarding puts a handler on the source's OnValueChanged, which raises the link's
 * own event of that name. ChangeAsset moves that handler from the old source to the new one.
 */
#pragma once

#include "state/spatial/Vector3Variable.h"
#include "state/variables/BoolVariable.h"
#include "state/variables/FloatVariable.h"
#include "state/variables/IntVariable.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

/// Stands for another variable, which can be swapped under those who are wired to the link. Of the source's events
/// it repeats only OnValueChanged. Reading or writing it without a source throws MissingReference.
template <class T, class TAsset>
class LinkVariable : public ScriptableVariable {
public:
    static void Describe(Type<LinkVariable>& type) {
        type.template Base<ScriptableVariable>()
            .Field("OnVariableChanged", &LinkVariable::OnVariableChanged)
            .Field("_sourceAssetReference", &LinkVariable::_sourceAssetReference)
            .Property("Value", &LinkVariable::Value, &LinkVariable::SetValue)
            .Property("Locked", &LinkVariable::Locked)
            .Operation("SetValue", &LinkVariable::SetValue)
            .Operation("ForceValueWithoutNotify", &LinkVariable::ForceValueWithoutNotify)
            .Operation("ResetValue", &LinkVariable::ResetValue)
            .Operation("Lock", &LinkVariable::Lock)
            .Operation("Unlock", &LinkVariable::Unlock)
            .Operation("ChangeAsset", &LinkVariable::ChangeAsset);
    }

    const T& Value() const { return _sourceAssetReference->Value(); }
    std::string ValueToString() const override { return _sourceAssetReference->ValueToString(); }
    /// The source's lock. Seen as a ScriptableVariable, a link is never locked.
    bool Locked() const { return _sourceAssetReference->Locked(); }

    void SetValue(T value) { _sourceAssetReference->SetValue(std::move(value)); }
    void ForceValueWithoutNotify(T value) { _sourceAssetReference->ForceValueWithoutNotify(std::move(value)); }
    // Writes a default-built T, such as 0 for an int, whatever value the source began with.
    void ResetValue() { SetValue(T()); }
    void Lock() { _sourceAssetReference->Lock(); }
    void Unlock() { _sourceAssetReference->Unlock(); }

    /// Raises OnVariableChanged, but not OnValueChanged. None is accepted.
    void ChangeAsset(Ref<TAsset> newAsset) {
        // The handler has to come off before the reference is replaced. Afterwards the old source
        // could not be reached from here, and its changes would still raise this link's event.
        StopForwarding();
        _sourceAssetReference = newAsset;
        StartForwarding();
        // Comes last, so that a handler which reads Value already gets the new source's.
        OnVariableChanged.Invoke();
    }

    SceneEvent<> OnVariableChanged;

protected:
    void OnEnable() override { StartForwarding(); }
    void OnDisable() override { StopForwarding(); }

private:
    void StartForwarding() {
        // The check lets a link without a source be enabled, and lets ChangeAsset take none.
        if (_sourceAssetReference) _sourceAssetReference->OnValueChanged.Add(this, &LinkVariable::Forward);
    }
    void StopForwarding() {
        if (_sourceAssetReference) _sourceAssetReference->OnValueChanged.Remove(this, &LinkVariable::Forward);
    }
    void Forward() { OnValueChanged.Invoke(); }

    Ref<TAsset> _sourceAssetReference;
};

// One plain class for each pair of value and variable type, so that each can be registered by
// name.
class BoolLink : public LinkVariable<bool, BoolVariable> {};
class FloatLink : public LinkVariable<float, FloatVariable> {};
class StringLink : public LinkVariable<OptionalText, StringVariable> {};
class Vector3Link : public LinkVariable<Vector3, Vector3Variable> {};

// ModifyValueBy goes through SetValue, so the source sees an ordinary write: at 5, a call with -2
// writes 3.
class IntLink : public LinkVariable<int, IntVariable> {
public:
    static void Describe(Type<IntLink>& type);

    /// Wraps around.
    void ModifyValueBy(int value) { SetValue(WrappingAdd(Value(), value)); }
};

} // namespace Zelvo::Utils::ScriptableVariables
