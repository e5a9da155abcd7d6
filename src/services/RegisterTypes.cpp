#include "services/RegisterTypes.h"

#include "services/runtime/StaticRoutineHost.h"
#include "services/storage/PermissionManager.h"
#include "services/threading/threadtest.h"
#include "state/RegisterTypes.h"

namespace Zelvo::Services {

void RegisterTypes(TypeRegistry& types) {
    using namespace Utils;
    State::RegisterTypes(types);

    types.Add<Multithreading::Dispatcher, Multithreading::threadtest, PermissionManager, StaticRoutineHost>();
}

} // namespace Zelvo::Services
