/*
 * Copies a member of another component into a variable, looking the member up by name on each run.
 * It is the opposite direction to GenericDependencyResolver, and it polls: Extract runs on
 * enabling, on each frame call if asked to, or on request. The value arrives in a box, and only a
 * content of type T is passed on to the variable.
 */
#pragma once

#include "state/variables/ScriptableVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

/// Reads a described field or property of another component, by name, into a variable of exactly its type.
template <class T>
class GenericValueExtractor : public Component {
public:
    static void Describe(Type<GenericValueExtractor>& type) {
        using Self = GenericValueExtractor;
        type.Field("scriptableVariable", &Self::scriptableVariable)
            .Field("sourceScript", &Self::sourceScript)
            .Field("sourceFieldName", &Self::sourceFieldName)
            .Field("extractOnUpdate", &Self::extractOnUpdate)
            .Field("extractOnEnable", &Self::extractOnEnable)
            .Operation("Extract", &Self::Extract);
    }

    /// Logs one line. Whatever is missing or does not fit is a warning, and nothing is written.
    void Extract() {
        if (!scriptableVariable || !sourceScript) {
            return DebugManager::LogWarning("Faltan referencias para extraer el valor.");
        }
        ScriptableVariableOf<T>& variable = *scriptableVariable;
        const std::string name = sourceFieldName.empty() ? variable.Name() : sourceFieldName;
        const std::optional<MemberAccess> member = FindMember(*sourceScript, name);
        // A missing member becomes an empty box, so the checks below need no case of their own for
        // it.
        const BoxedValue found = member ? member->Get() : BoxedValue();
        // Null when the box does not hold a T. An int member read for a float variable ends in the
        // type warning, with no conversion.
        const T* value = found.As<T>();

        // A value of the right type may still be none, and an empty box has no value at all. Both
        // count as not found, so the variable keeps what it had and is not cleared.
        if (value ? IsNone(*value) : found.HoldsNothing()) {
            DebugManager::LogWarning(fmt::format("No se encontró el campo '{}' en el script '{}'.", sourceFieldName,
                                                 sourceScript->FullTypeName()));
        } else if (value) {
            variable.SetValue(*value);
            DebugManager::Log(
                fmt::format("Extraído {} de {} y asignado a {}.", ValueText(*value), name, variable.Name()));
        } else {
            DebugManager::LogWarning("El tipo del valor no coincide con el ScriptableVariable '" + variable.Name() +
                                     "'.");
        }
    }

    Ref<ScriptableVariableOf<T>> scriptableVariable;
    Ref<Component> sourceScript;
    std::string sourceFieldName; ///< Empty is the variable's own name.
    // While this is on, each frame call repeats the lookup, writes the variable even if the value
    // is the same, and logs a line.
    bool extractOnUpdate = false;
    bool extractOnEnable = true;

protected:
    void OnEnable() override {
        if (extractOnEnable) Extract();
    }
    void OnFrame() override {
        if (extractOnUpdate) Extract();
    }
};

class BoolValueExtractor : public GenericValueExtractor<bool> {};
class IntValueExtractor : public GenericValueExtractor<int> {};
class FloatValueExtractor : public GenericValueExtractor<float> {};

} // namespace Zelvo::Utils::ScriptableVariables
