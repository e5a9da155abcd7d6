/*
 * Copies a variable's value into a member that is looked up by name each time, so the target's
 * type need not be known at compile time. Resolve does the whole job, and runs when the component
 * is enabled, when the variable changes, or on request. The subscription made in OnEnable lasts
 * until OnDisable, so changes in between reach the target.
 */
#pragma once

#include "state/variables/GraphicsVariables.h"

namespace Zelvo::Utils::ScriptableVariables {

/// Writes a variable's value into a described field or property of another component, by name.
template <class T>
class GenericDependencyResolver : public Component {
public:
    static void Describe(Type<GenericDependencyResolver>& type) {
        using Self = GenericDependencyResolver;
        type.Field("scriptableVariable", &Self::scriptableVariable)
            .Field("targetScript", &Self::targetScript)
            .Field("targetFieldName", &Self::targetFieldName)
            .Field("autoResolveOnVariableChanged", &Self::autoResolveOnVariableChanged)
            .Field("tryResolveOnEnable", &Self::tryResolveOnEnable)
            .Operation("Resolve", &Self::Resolve);
    }

    /// Logs one line. Whatever is missing or does not fit is a warning, and nothing is written.
    void Resolve() {
        if (!scriptableVariable || !targetScript) {
            return DebugManager::LogWarning("Faltan referencias para asignar el valor.");
        }
        Component& target = *targetScript;
        // With no name given, a variable called "speed" is written to the member "speed".
        const std::string name = targetFieldName.empty() ? scriptableVariable->Name() : targetFieldName;
        const std::optional<MemberAccess> member = FindMember(target, name);
        // This is a copy, so the log line shows the value that was handed over, even if the write
        // leads to a change of the variable.
        const T value = scriptableVariable->Value();

        // A missing member and a read-only one share this warning.
        if (!member || !member->IsWritable()) {
            DebugManager::LogWarning(
                fmt::format("No se encontró la variable '{}' en el script '{}'", name, target.FullTypeName()));
        } else if (member->Set(ValueView::Of(value))) {
            // Set itself reports whether the value was accepted; a refusal leads to the warning
            // about the type below.
            DebugManager::Log(fmt::format("Asignado {} a {} en {}.", ValueText(value), name, target.Name()));
        } else {
            DebugManager::LogWarning(fmt::format("El tipo de la variable '{}' en el script '{}' no admite el valor.",
                                                 name, target.FullTypeName()));
        }
    }

    Ref<ScriptableVariableOf<T>> scriptableVariable;
    Ref<Component> targetScript;
    std::string targetFieldName; ///< Empty is the variable's own name.
    // Read only in OnEnable, so a change to it takes effect the next time the component is
    // enabled.
    bool autoResolveOnVariableChanged = true;
    bool tryResolveOnEnable = true;

protected:
    void OnEnable() override {
        if (autoResolveOnVariableChanged && scriptableVariable) {
            scriptableVariable->OnValueChanged.Add(this, &GenericDependencyResolver::Resolve);
        }
        if (tryResolveOnEnable) Resolve();
    }
    void OnDisable() override {
        // The flag is not asked here, because it may have been switched off since OnEnable
        // subscribed.
        if (scriptableVariable) scriptableVariable->OnValueChanged.Remove(this, &GenericDependencyResolver::Resolve);
    }
};

class FloatDependencyResolver : public GenericDependencyResolver<float> {};
// For this type and the next, T is a reference, so the target receives the reference and not a
// copy of the object's contents.
class MaterialDependencyResolver : public GenericDependencyResolver<Ref<Material>> {};
class TransformDependencyResolver : public GenericDependencyResolver<Ref<Transform>> {};

} // namespace Zelvo::Utils::ScriptableVariables
