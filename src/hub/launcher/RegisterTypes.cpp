#include "hub/RegisterTypes.h"

#include "hub/launcher/InstanceInfo.h"

namespace Zelvo::Hub {

void RegisterLauncherTypes(TypeRegistry& types) { types.Add<InstanceInfoManager>(); }

} // namespace Zelvo::Hub
