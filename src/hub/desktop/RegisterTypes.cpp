#include "hub/RegisterTypes.h"

#include "hub/desktop/CompanionExecutor.h"
#include "hub/desktop/FileExistsChecker.h"
#include "hub/desktop/WindowSizeController.h"

namespace Zelvo::Hub {

void RegisterDesktopTypes(TypeRegistry& types) {
    types.Add<WindowSizeController, FileExistsChecker, Database::CompanionExecutor>();
}

} // namespace Zelvo::Hub
