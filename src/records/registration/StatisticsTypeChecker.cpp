#include "records/registration/StatisticsTypeChecker.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "records/recorders/ExerciseManager.h"

namespace Zelvo::Stadistics {

void StatisticsTypeChecker::Describe(Type<StatisticsTypeChecker>& type) {
    using Self = StatisticsTypeChecker;
    type.Field("fileName", &Self::fileName)
        .Field("changeLastExerciseUserEmailIfRegistrationByCode",
               &Self::changeLastExerciseUserEmailIfRegistrationByCode)
        .Field("newUserEmail", &Self::newUserEmail)
        .Field("OnStatisticsRegistrationByCode", &Self::OnStatisticsRegistrationByCode)
        .Field("OnStatisticsRegistrationByEmailAndPassword", &Self::OnStatisticsRegistrationByEmailAndPassword)
        .Operation("CheckStatisticsType", &Self::CheckStatisticsType);
}

void StatisticsTypeChecker::CheckStatisticsType() {
    if (!Files::Exists(Path::Join(Path::Parent(App().PersistentDataPath()), fileName->Text()))) {
        return OnStatisticsRegistrationByEmailAndPassword.Invoke();
    }
    OnStatisticsRegistrationByCode.Invoke();
    if (changeLastExerciseUserEmailIfRegistrationByCode)
        Analytics::ExerciseManager::UpdateExerciseEmail(newUserEmail->Value());
}

} // namespace Zelvo::Stadistics
