/*
 * Fills a TypeRegistry with the types of the records part, and with the hooks that run before or
 * after the first scene. RegisterTypes is the one entry: it adds the UI kit's types, then calls
 * one helper for each subject. The hooks are not run here but handed over for the registry to
 * call. A new type needs its header above and its name in an Add list, which takes types as
 * template arguments.
 */
#include "records/RegisterTypes.h"

#include "records/handoff/FlowController.h"
#include "records/handoff/HubAppManager.h"
#include "records/handoff/HubLaunch.h"
#include "records/handoff/ProjectConfiguration.h"
#include "records/model/JsonManager.h"
#include "records/recorders/ApplicationEvents.h"
#include "records/recorders/CompanionManager.h"
#include "records/recorders/RecorderActions.h"
#include "records/recorders/VariableTrackers.h"
#include "records/registration/ExerciseRegistrationByCodeManager.h"
#include "records/registration/ExerciseRegistrationManager.h"
#include "records/registration/RegistrationForm.h"
#include "records/registration/StatisticsTypeChecker.h"
#include "records/results/ObservationSlides.h"
#include "records/results/ResultChecklist.h"
#include "records/tasks/TaskActions.h"
#include "records/tasks/TaskEvaluation.h"
#include "records/tasks/TaskInspectors.h"
#include "records/upload/EmailRegistrationUploader.h"
#include "records/upload/GenericUploader.h"
#include "records/upload/ProfileIdSetter.h"
#include "records/upload/UploadTesters.h"
#include "ui/RegisterTypes.h"

namespace Zelvo::Records {
namespace {

// The using directive ends with the function, here as in the other helpers, so that equal names in
// two of these namespaces do not become ambiguous.
void RegisterRecorders(TypeRegistry& types) {
    using namespace Analytics;
    types.Add<SessionActions, ExerciseActions, AssessmentActions, UnsavedRecordsActions, AnalyticsApplicationEvents,
              CompanionValues>();
    types.Add<ExerciseVariableTracker, ScriptableExerciseVariableTracker>();
    types.BeforeFirstScene(&JsonManager::GetParentPath);
    // Not the hook of the same name in RegisterHandOff: that one belongs to HubApp::Quit and is
    // set for before the first scene, this one for after it.
    types.AfterFirstScene(&QuitEvents::RunOnStart);
}

void RegisterTasks(TypeRegistry& types) {
    using namespace Tasks;
    types.Add<Task, TaskStatus, TaskStatusGroups, TaskAction, StatusAction, TaskCondition>();
    types.Add<TaskInspectorCanvas, TaskInspectorOnScreen, EvaluationTestAssets>();
    types.Add<TaskBoolVariableRelationDictionary, TaskController, TaskManager>();
    types.Add<FinalEvaluationBasedOnChecklistCorrect, FinalEvaluationBasedOnErrorsMade>();
    types.Add<ResultChecklistObject, ResultChecklistGenerator, ResultScreenChecklistBuilder>();
    types.Add<ObservationSlidesGenerator, ResultScreenObservationsBuilder, ObservationSlidesLoader>();
}

void RegisterUpload(TypeRegistry& types) {
    using namespace Analytics;
    // The two tester types are registered unconditionally, like the rest.
    types.Add<SessionUploader, ProfileIdSetter, TelemetryAPIController, SessionUploaderTester,
              TelemetryAPIControllerTester>();
    types.Add<ZelvoHubXR::EmailRegistrationUploader, ZelvoHubXR::GenericUploader>();
}

void RegisterRegistration(TypeRegistry& types) {
    using namespace Stadistics;
    types.Add<ExerciseRegistrationByCodeManager, ExerciseRegistrationManager, StatisticsTypeChecker>();
    types.Add<CompanyStringFormatValidator, TextSuggestionsController, TextSuggestion>();
    types.Add<CredentialsRequestDTOVariable, UserRegistrationRequestDTOVariable, EmailResponseDTOVariable>();
    // The credentials and user registration DTOs come with a plugin for either direction, to
    // serialize and to deserialize. The email response has a variable alone.
    types.Add<CredentialsRequestDTOSerializePlugin, CredentialsRequestDTODeserializePlugin>();
    types.Add<UserRegistrationRequestDTOSerializePlugin, UserRegistrationRequestDTODeserializePlugin>();
}

void RegisterHandOff(TypeRegistry& types) {
    using namespace ProjectConfiguration;
    types.Add<HubApp::HubExecOnPause, ZelvoXRTemplate::UI::FlowController, ProjectConfigurationScriptableLoader>();
    types.Add<BuildTypeChecker, BuildTypeFlowChecker, FileTableRelations, SceneObjectContainer>();
    types.BeforeFirstScene(&HubApp::Quit::QuitEvents::RunOnStart);
    // Wrapped in a lambda, so that the hook takes no arguments and returns nothing, whatever the
    // function's own signature is.
    types.AfterFirstScene([] { HubApp::HubAppManager::UpdateLocalHubAppDefinition(); });
}

} // namespace

void RegisterTypes(TypeRegistry& types) {
    // The UI kit's types come along, so an application that calls this function need not add them
    // itself.
    UiKit::RegisterTypes(types);

    RegisterRecorders(types);
    RegisterTasks(types);
    RegisterUpload(types);
    RegisterRegistration(types);
    RegisterHandOff(types);
}

} // namespace Zelvo::Records
