#pragma once

#include "state/sets/RuntimeSet.h"
#include "state/variables/BoolVariable.h"

namespace Zelvo::Analytics {

/// Records a list of variables in the current exercise. It takes bools, texts, numbers and vectors, and ignores the
/// rest.
class ExerciseVariableTracker : public Component {
public:
    static void Describe(Type<ExerciseVariableTracker>& type);

    void RegisterVariables();
    void RegisterVariable(Ref<ScriptableVariable> variable);
    void AddVariableToList(Ref<ScriptableVariable> variable) { variables.push_back(variable); }

    /// Adds a new variable to the list, to be taken with the rest. Does nothing for none, or a value of another kind.
    template <class T>
    void AddNewScriptableVariable(std::string name, T value) {
        if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, std::string>) {
            if (value) AddNew(std::move(name), std::string(value));
        } else if constexpr (std::is_same_v<T, OptionalText>) {
            if (value) AddNew(std::move(name), *value);
        } else if constexpr (IsOneOf<T, bool, std::string, int, float, Vector3>) {
            AddNew(std::move(name), std::move(value));
        }
    }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    template <class T, class... Kinds>
    static constexpr bool IsOneOf = (std::is_same_v<T, Kinds> || ...);

    void AddNew(std::string name, const std::variant<bool, std::string, int, float, Vector3>& value);

    std::vector<Ref<ScriptableVariable>> variables;
    bool registerOnCreate = false;
    std::vector<Ref<ScriptableVariable>> _made; ///< These end with the component.
};

/// Records variables and runtime sets in the current exercise when a scene event asks it to. Besides the kinds that
/// ExerciseVariableTracker takes, it takes time stamps and enumerations.
class ScriptableExerciseVariableTracker : public Asset {
public:
    static void Describe(Type<ScriptableExerciseVariableTracker>& type);

    void SaveVariableList();
    void SaveVariable(Ref<ScriptableVariable> variable);
    void SaveRuntimeSet(Ref<RuntimeSet> runtimeSet);

    // These set a bool variable and record it, once until the saved list is cleared. Other kinds are ignored.
    void SaveAsTrue(Ref<ScriptableVariable> variable) { SaveOnce(variable.As<BoolVariable>(), true); }
    void SaveAsFalse(Ref<ScriptableVariable> variable) { SaveOnce(variable.As<BoolVariable>(), false); }
    void ClearSavedList() { _savedVariables.clear(); }

protected:
    void OnEnable() override { KeepLoaded(); }

private:
    void SaveOnce(Ref<BoolVariable> variable, bool value);

    std::vector<Ref<ScriptableVariable>> _variables;
    std::vector<Ref<RuntimeSet>> _runtimeSets;
    std::vector<Ref<BoolVariable>> _savedVariables;
};

} // namespace Zelvo::Analytics
