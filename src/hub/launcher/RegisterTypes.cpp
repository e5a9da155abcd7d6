#include "hub/RegisterTypes.h"

#include "hub/launcher/EventExecutionNotes.h"
#include "hub/launcher/InstanceInfo.h"

namespace Zelvo::Hub {

void RegisterLauncherTypes(TypeRegistry& types) { types.Add<EventExecutionNotes, InstanceInfoManager>(); }

} // namespace Zelvo::Hub
