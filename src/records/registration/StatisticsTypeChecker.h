#pragma once

#include "state/variables/StringVariable.h"

namespace Zelvo::Stadistics {

/// Picks the way of registering: by code where a credentials file lies beside the persistent data folder.
class StatisticsTypeChecker : public Component {
public:
    static void Describe(Type<StatisticsTypeChecker>& type);

    void CheckStatisticsType();

    SceneEvent<> OnStatisticsRegistrationByCode, OnStatisticsRegistrationByEmailAndPassword;

private:
    Ref<StringVariable> fileName;
    bool changeLastExerciseUserEmailIfRegistrationByCode = false;
    Ref<StringVariable> newUserEmail;
};

} // namespace Zelvo::Stadistics
