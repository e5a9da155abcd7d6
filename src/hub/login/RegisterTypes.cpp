/*
 * Adds the login types to the TypeRegistry in a single call, components and supporting types
 * alike; a new login type has to be listed here as well if it is to be registered along with them.
 */
#include "hub/RegisterTypes.h"

#include "hub/login/EmailSuggestionsController.h"
#include "hub/login/LoginDataManager.h"
#include "hub/login/LoginView.h"
#include "hub/login/MinistryFlag.h"
#include "hub/login/QvLoginController.h"
#include "hub/login/TrainingRememberController.h"
#include "hub/login/methods/LoginMethodResult.h"
#include "hub/login/stores/EncryptedVariable.h"

namespace Zelvo::Hub {

void RegisterLoginTypes(TypeRegistry& types) {
    types.Add<QvLoginController, EmailSuggestionsController, MinistryFlag>()
        .Add<LoginDataManager, SsoEndPointSelector, ProfileEmailSetter, TrainingRememberController, ILoginMethod>()
        .Add<LoginView, LoginCanvasFillerWithToken, LoginByCodeCanvasFiller, EncryptedVariable>();
}

} // namespace Zelvo::Hub
