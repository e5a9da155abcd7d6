#include "records/recorders/VariableTrackers.h"

#include "records/recorders/ExerciseManager.h"
#include "state/spatial/Vector3Variable.h"
#include "state/variables/EnumVariable.h"
#include "state/variables/FloatVariable.h"
#include "state/variables/IntVariable.h"
#include "state/variables/StringVariable.h"
#include "state/variables/TimestampVariable.h"

namespace Zelvo::Analytics {
namespace {

template <class Kind>
bool TakeAs(Ref<ScriptableVariable> variable) {
    const Ref<Kind> typed = variable.As<Kind>();
    if (typed) ExerciseManager::AddExerciseVariable(*typed);
    return static_cast<bool>(typed);
}

bool TakePlainValue(Ref<ScriptableVariable> variable) {
    return TakeAs<BoolVariable>(variable) || TakeAs<StringVariable>(variable) || TakeAs<IntVariable>(variable) ||
           TakeAs<FloatVariable>(variable) || TakeAs<Vector3Variable>(variable);
}

/// Makes the variable that suits a value.
struct VariableMaker {
    template <class Kind>
    Ref<ScriptableVariable> Make(typename Kind::Held value) const {
        const Ref<Kind> variable = CreateAsset<Kind>(name);
        variable->SetValue(std::move(value));
        return variable;
    }

    auto operator()(bool value) const { return Make<BoolVariable>(value); }
    auto operator()(const std::string& value) const { return Make<StringVariable>(value); }
    auto operator()(int value) const { return Make<IntVariable>(value); }
    auto operator()(float value) const { return Make<FloatVariable>(value); }
    auto operator()(Vector3 value) const { return Make<Vector3Variable>(value); }

    std::string name;
};

} // namespace

void ExerciseVariableTracker::Describe(Type<ExerciseVariableTracker>& type) {
    using Self = ExerciseVariableTracker;
    type.Field("variables", &Self::variables)
        .Field("registerOnCreate", &Self::registerOnCreate)
        .Operation("RegisterVariables", &Self::RegisterVariables)
        .Operation("RegisterVariable", &Self::RegisterVariable)
        .Operation("AddVariableToList", &Self::AddVariableToList);
}

void ExerciseVariableTracker::OnCreate() {
    if (registerOnCreate) RegisterVariables();
}

void ExerciseVariableTracker::OnDestroy() {
    for (const auto& variable : _made) Destroy(variable);
}

void ExerciseVariableTracker::RegisterVariables() {
    for (const auto& variable : variables) RegisterVariable(variable);
}

void ExerciseVariableTracker::RegisterVariable(Ref<ScriptableVariable> variable) { TakePlainValue(variable); }

void ExerciseVariableTracker::AddNew(std::string name,
                                     const std::variant<bool, std::string, int, float, Vector3>& value) {
    AddVariableToList(_made.emplace_back(std::visit(VariableMaker{std::move(name)}, value)));
}

void ScriptableExerciseVariableTracker::Describe(Type<ScriptableExerciseVariableTracker>& type) {
    using Self = ScriptableExerciseVariableTracker;
    type.Field("_variables", &Self::_variables)
        .Field("_runtimeSets", &Self::_runtimeSets)
        .Operation("SaveVariableList", &Self::SaveVariableList)
        .Operation("SaveVariable", &Self::SaveVariable)
        .Operation("SaveRuntimeSet", &Self::SaveRuntimeSet)
        .Operation("SaveAsTrue", &Self::SaveAsTrue)
        .Operation("SaveAsFalse", &Self::SaveAsFalse)
        .Operation("ClearSavedList", &Self::ClearSavedList);
}

void ScriptableExerciseVariableTracker::SaveVariableList() {
    for (const auto& variable : _variables) SaveVariable(variable);
    for (const auto& runtimeSet : _runtimeSets) SaveRuntimeSet(runtimeSet);
}

void ScriptableExerciseVariableTracker::SaveVariable(Ref<ScriptableVariable> variable) {
    if (TakePlainValue(variable) || TakeAs<EnumVariable>(variable)) return;
    if (const auto timestamp = variable.As<TimestampVariable>())
        ExerciseManager::AddExerciseVariableTimestamp(*timestamp);
}

void ScriptableExerciseVariableTracker::SaveRuntimeSet(Ref<RuntimeSet> runtimeSet) {
    if (runtimeSet) ExerciseManager::AddExerciseVariable(*runtimeSet);
}

void ScriptableExerciseVariableTracker::SaveOnce(Ref<BoolVariable> variable, bool value) {
    if (!variable) return;
    if (std::ranges::count(_savedVariables, variable) > 0) return Log::Info(variable->Name() + " was already saved");
    Log::Info("Saving " + variable->Name());
    _savedVariables.push_back(variable); // first, as a listener of the variable may ask again
    variable->SetValue(value);
    ExerciseManager::AddExerciseVariable(*variable);
}

} // namespace Zelvo::Analytics
