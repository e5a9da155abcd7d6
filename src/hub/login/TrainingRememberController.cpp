/*
 * Keeps the training choices of all users as one JSON text under a single preference key. Load
 * reads it into memory, LoadTrainingState copies the current user's flag into isTraining, and Save
 * puts that variable back and rewrites the whole text. Load must therefore come before Save, or
 * the choices of other users would be lost.
 */
#include "hub/login/TrainingRememberController.h"

#include "hub/settings/PreferenceKeys.h"

namespace Zelvo::Hub {

void TrainingConfigurations::Describe(Type<TrainingConfigurations>& type) {
    type.Field("Configurations", &TrainingConfigurations::Configurations);
}

void TrainingRememberController::Describe(Type<TrainingRememberController>& type) {
    using Self = TrainingRememberController;
    type.Field("isTraining", &Self::isTraining)
        .Field("userId", &Self::userId)
        .Field("settingsKey", &Self::settingsKey)
        .Operation("Load", &Self::Load)
        .Operation("LoadTrainingState", &Self::LoadTrainingState)
        .Operation("Save", &Self::Save);
}

void TrainingRememberController::Load() {
    const std::string stored = App().GetPreferences().GetText(PreferenceKeys::TrainingStateByUser);
    try {
        trainingConfigurations = ParseJson<TrainingConfigurations>(stored);
        Log::Info("[TrainingRememberController] Guardadas configuraciones " + stored);
    } catch (const JsonError&) {
        trainingConfigurations = {};
        Log::Info("[TrainingRememberController] Creadas configuraciones por primera vez");
    }
}

void TrainingRememberController::LoadTrainingState() {
    auto& choices = trainingConfigurations.Configurations;
    const std::string user = userId->Text();
    const bool isNew = !choices.Contains(user);
    // Must come before the lookup below. The new entry exists only in memory until the next Save.
    if (isNew) choices.Add(user, true);
    Log::Info("[TrainingRememberController] El usuario existe en la configuración " + ToText(isNew));
    isTraining->SetValueAndNotify(choices[user]);
}

void TrainingRememberController::Save() {
    Log::Info("[TrainingRememberController] Guardado estado " + ToText(isTraining->Value()));
    // Goes by the user id of this moment, so Save has to run before userId changes to another
    // user.
    trainingConfigurations.Configurations.Set(userId->Text(), isTraining->Value());
    App().GetPreferences().SetText(PreferenceKeys::TrainingStateByUser, ToJson(trainingConfigurations).Dump());
    App().GetPreferences().Save();
}

} // namespace Zelvo::Hub
