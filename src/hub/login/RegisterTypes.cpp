#include "hub/RegisterTypes.h"

#include "hub/login/LoginDataManager.h"
#include "hub/login/TrainingRememberController.h"
#include "hub/login/methods/LoginMethodResult.h"

namespace Zelvo::Hub {

void RegisterLoginTypes(TypeRegistry& types) {
    types.Add<LoginDataManager, SsoEndPointSelector, ProfileEmailSetter, TrainingRememberController, ILoginMethod>();
}

} // namespace Zelvo::Hub
