#pragma once

// The recorders as a scene sees them: their operations to wire to, and their events while the component is enabled.

#include "records/recorders/AssessmentManager.h"
#include "records/recorders/ExerciseManager.h"
#include "records/recorders/SessionManager.h"

#include <list>

namespace Zelvo::Analytics {

/// Passes a recorder's events on to scene events, until it is disabled.
class RecorderActions : public Component {
protected:
    void Relay(Event<>& from, const SceneEvent<>& to) { _links.emplace_back(from, to); }
    void OnDisable() override { _links.clear(); }

private:
    class Link : public Tracked {
    public:
        Link(Event<>& from, const SceneEvent<>& to) : _from(from), _to(to) { _from.Add(this, &Link::Pass); }
        ~Link() override { _from.Remove(this, &Link::Pass); }

    private:
        void Pass() { _to.Invoke(); }

        Event<>& _from;
        const SceneEvent<>& _to;
    };

    std::list<Link> _links;
};

/// SessionManager, for scenes.
class SessionActions : public RecorderActions {
public:
    static void Describe(Type<SessionActions>& type);

    void StartSession() { SessionManager::StartSession(); }
    void EndSession() { SessionManager::EndSession(); }

    SceneEvent<> OnSessionStarting, OnSessionStarted, OnSessionFinishing, OnSessionFinished;

protected:
    void OnEnable() override;
};

/// ExerciseManager, for scenes.
class ExerciseActions : public RecorderActions {
public:
    static void Describe(Type<ExerciseActions>& type);

    /// Now, under the name in the record variable.
    void StartExercise() { ExerciseManager::StartExercise("", DateTime(), ""); }
    void EndExerciseByUserCompletion() { ExerciseManager::EndExerciseByUserCompletion(); }
    void EndExerciseByInstructorFinishAction() { ExerciseManager::EndExerciseByInstructorFinishAction(); }
    void EndExerciseByUserFinishAction() { ExerciseManager::EndExerciseByUserFinishAction(); }
    void EndExerciseByInstructorRestartAction() { ExerciseManager::EndExerciseByInstructorRestartAction(); }
    void EndExerciseByUserRestartAction() { ExerciseManager::EndExerciseByUserRestartAction(); }
    void EndExerciseByUserError() { ExerciseManager::EndExerciseByUserError(); }

    SceneEvent<> OnExerciseStarting, OnExerciseStarted, OnExerciseFinishing, OnExerciseEvaluated, OnExerciseCancelled;

protected:
    void OnEnable() override;
};

/// AssessmentManager, for scenes.
class AssessmentActions : public RecorderActions {
public:
    static void Describe(Type<AssessmentActions>& type);

    void StartAssessment() { AssessmentManager::StartAssessment(""); }
    void EndAssessment() { AssessmentManager::EndAssessment(); }

    SceneEvent<> AssessmentStarting, AssessmentStarted, AssessmentFinishing, AssessmentFinished;

protected:
    void OnEnable() override;
};

/// Tells a scene when records start to wait in memory because their files could not be written (a full or read-only
/// disk), and when they have all been written after all. It looks once a frame while it is enabled; on enabling,
/// records that wait already count as a change.
class UnsavedRecordsActions : public Component {
public:
    static void Describe(Type<UnsavedRecordsActions>& type);

    SceneEvent<> OnRecordsUnsaved, OnRecordsSaved;

protected:
    void OnEnable() override;
    void OnAfterFrame() override;

private:
    void Look();

    bool _isUnsaved = false;
};

} // namespace Zelvo::Analytics
