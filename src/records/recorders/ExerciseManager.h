#pragma once

#include "state/sets/RuntimeSet.h"
#include "state/variables/ScriptableVariable.h"

namespace Zelvo::Analytics {

/// Records the one current exercise, its link to the session and the values observed during it. Main thread only.
class ExerciseManager {
public:
    using ExerciseEventHandler = Event<>;

    /// The first write comes between the first two. The last comes between OnExerciseFinishing and the outcome.
    struct ExerciseEvents {
        ExerciseEventHandler OnExerciseStarting, OnExerciseStarted, OnExerciseFinishing;
        ExerciseEventHandler OnExerciseEvaluated, OnExerciseCancelled;
    };

    static ExerciseEvents& Events() { return App().Shared<ExerciseEvents>(); }

    /// Does nothing while an exercise is current. Without a name it takes the record variable's; an unset date is now.
    static void StartExercise(OptionalText nameId, DateTime exerciseStartDate, OptionalText exerciseTypeId);
    /// Rewrites the exercise that ended last, if any; a running one follows the companion file instead.
    static void UpdateExerciseEmail(OptionalText userEmail);

    // All that follow do nothing while no exercise is current.

    static void UpdateExercise();

    // Evaluated.
    static void EndExerciseByUserCompletion();
    static void EndExerciseByInstructorFinishAction();
    static void EndExerciseByUserFinishAction();
    static void EndExerciseByUserError();
    // Cancelled.
    static void EndExerciseByInstructorRestartAction();
    static void EndExerciseByUserRestartAction();
    static void EndExerciseByAppExitAction();

    /// Takes the value as it is now. It reaches the file with the next update.
    template <class T>
    static void AddExerciseVariable(const ScriptableVariableOf<T>& variable) {
        AddValue(variable.Name(), ValueText(variable.Value()));
    }
    /// The value is the names of the members.
    static void AddExerciseVariable(const RuntimeSet& runtimeSet);
    /// For a variable that holds a time as "yyyy-MM-dd HH:mm:ss.fff": an empty value, stamped with that time.
    template <class T>
    static void AddExerciseVariableTimestamp(const ScriptableVariableOf<T>& variable) {
        AddTimestamp(variable.Name(), ValueText(variable.Value()));
    }

private:
    static void AddValue(const std::string& name, const std::string& value);
    static void AddTimestamp(const std::string& name, const std::string& time);
};

} // namespace Zelvo::Analytics
