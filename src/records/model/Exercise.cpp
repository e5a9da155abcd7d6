/*
 * Builds and describes the records of an exercise, the values observed during it and its links to
 * sessions. The variables and links refer to the exercise by its text id, which therefore has to
 * stay the same once they have been made.
 */
#include "records/model/Exercise.h"

namespace Zelvo::Analytics {

void Exercise::Describe(Type<Exercise>& type) {
    type.Field("ExerciseId", &Exercise::ExerciseId)
        .Field("NameId", &Exercise::NameId)
        .Field("Conclusion", &Exercise::Conclusion)
        .Field("ExerciseTypeId", &Exercise::ExerciseTypeId)
        .Field("ExerciseStartDate", &Exercise::ExerciseStartDate)
        .Field("ExerciseEndDate", &Exercise::ExerciseEndDate)
        .Field("ExerciseDuration", &Exercise::ExerciseDuration)
        .Field("Passed", &Exercise::Passed)
        .Field("MinScore", &Exercise::MinScore)
        .Field("MaxScore", &Exercise::MaxScore)
        .Field("RawScore", &Exercise::RawScore)
        .Field("UserEmail", &Exercise::UserEmail);
}

// ExerciseId is not listed because its member initialiser already makes a new id. The caller gives
// the start, and the end begins equal to it. Conclusion, Passed and the scores stay without a
// value, so a Passed that is not yet known differs from false.
Exercise::Exercise(OptionalText nameId, DateTime exerciseStartDate, OptionalText exerciseTypeId)
    : NameId(std::move(nameId)),
      ExerciseTypeId(std::move(exerciseTypeId)),
      ExerciseStartDate(exerciseStartDate),
      ExerciseEndDate(exerciseStartDate) {}

void ExerciseVariable::Describe(Type<ExerciseVariable>& type) {
    type.Field("Id", &ExerciseVariable::Id)
        .Field("VariableId", &ExerciseVariable::VariableId)
        .Field("Value", &ExerciseVariable::Value)
        .Field("ExerciseId", &ExerciseVariable::ExerciseId)
        .Field("Timestamp", &ExerciseVariable::Timestamp);
}

// JsonManager keys these by variable, exercise and timestamp. A variable observed at two times
// gives two records, while a second value with the same timestamp replaces the first.
ExerciseVariable::ExerciseVariable(OptionalText variableId, OptionalText value, OptionalText exerciseId,
                                   DateTime timestamp)
    : VariableId(std::move(variableId)),
      Value(std::move(value)),
      ExerciseId(std::move(exerciseId)),
      Timestamp(timestamp) {}

void SessionsInExercise::Describe(Type<SessionsInExercise>& type) {
    type.Field("sessionsInExerciseId", &SessionsInExercise::sessionsInExerciseId)
        .Field("ExerciseId", &SessionsInExercise::ExerciseId)
        .Field("SessionId", &SessionsInExercise::SessionId);
}

// Both ids form the key, so saving a link again adds nothing, and an exercise linked to two
// sessions has two records.
SessionsInExercise::SessionsInExercise(OptionalText exerciseId, OptionalText sessionId)
    : ExerciseId(std::move(exerciseId)), SessionId(std::move(sessionId)) {}

} // namespace Zelvo::Analytics
