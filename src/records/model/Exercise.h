#pragma once

#include "engine/Engine.h"

namespace Zelvo::Analytics {

/// The texts of Exercise::Conclusion.
namespace AnalyticsConstants {
inline constexpr const char* UndefinedConclusion = "Undefined"; ///< It has not ended yet.
inline constexpr const char* UserCompletesExerciseConclusion = "EndedByExerciseCompleted";
inline constexpr const char* InstructorEndsConclusion = "EndedByInstructor";
inline constexpr const char* UserEndsConclusion = "EndedByUser";
inline constexpr const char* ErrorEndsConclusion = "EndedByError"; ///< The trainee's error.
inline constexpr const char* InstructorRestartsConclusion = "RestartedByInstructor";
inline constexpr const char* UserRestartsConclusion = "RestartedByUser";
inline constexpr const char* AppEndsConclusion = "EndedByApp";
} // namespace AnalyticsConstants

/// One attempt at an exercise.
struct Exercise {
    static constexpr std::string_view Table = "Exercise";

    static void Describe(Type<Exercise>& type);

    Exercise() = default;
    Exercise(OptionalText nameId, DateTime exerciseStartDate, OptionalText exerciseTypeId);

    OptionalText ExerciseId = Guid::New().ToString();
    OptionalText NameId, Conclusion, ExerciseTypeId;
    DateTime ExerciseStartDate;
    DateTime ExerciseEndDate; ///< When it was last updated.
    std::int64_t ExerciseDuration = 0;
    std::optional<bool> Passed;
    std::optional<float> MinScore, MaxScore, RawScore;
    OptionalText UserEmail;
};

/// One value observed during an exercise.
struct ExerciseVariable {
    static constexpr std::string_view Table = "ExerciseVariable";

    static void Describe(Type<ExerciseVariable>& type);

    ExerciseVariable() = default;
    ExerciseVariable(OptionalText variableId, OptionalText value, OptionalText exerciseId, DateTime timestamp);

    int Id = 0;
    OptionalText VariableId; ///< The name of the variable or the runtime set.
    OptionalText Value, ExerciseId;
    DateTime Timestamp;
};

/// Links an exercise to the session in which it ran.
struct SessionsInExercise {
    static constexpr std::string_view Table = "SessionsInExercise";

    static void Describe(Type<SessionsInExercise>& type);

    SessionsInExercise() = default;
    SessionsInExercise(OptionalText exerciseId, OptionalText sessionId);

    int sessionsInExerciseId = 0;
    OptionalText ExerciseId, SessionId;
};

} // namespace Zelvo::Analytics
