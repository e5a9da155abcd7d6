#include "hub/RegisterTypes.h"

#include "hub/platform/ApplicationFocusController.h"
#include "hub/platform/PlatformBehaviourByHeadset.h"
#include "hub/platform/PlatformSetter.h"
#include "hub/platform/VendorServices.h"

namespace Zelvo::Hub {

void RegisterPlatformTypes(TypeRegistry& types) {
    types.Add<PlatformBehaviourByHeadset, ApplicationFocusController, PlatformSetter>()
        .Add<PicoHandtrackingSettingController, PicoStoreExecutor, QuestStoreExecutor, SerialNumberGetter>();
}

} // namespace Zelvo::Hub
