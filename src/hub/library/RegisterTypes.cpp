#include "hub/RegisterTypes.h"

#include "hub/library/AppPlatformVisibilityController.h"
#include "hub/library/AppsViewCreator.h"
#include "hub/library/LibraryContextMenu.h"
#include "hub/library/OptionsPopup.h"

namespace Zelvo::Hub {

void RegisterLibraryTypes(TypeRegistry& types) {
    types.Add<AppLibraryButton, AppPlatformButton, AppsViewCreator, AppPlatformVisibilityController, LibraryView>()
        .Add<LibraryContextMenu, LibraryContextMenuFacade, OptionsPopupPositionSelector>();
}

} // namespace Zelvo::Hub
