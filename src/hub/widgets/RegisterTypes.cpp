/*
 * Registers the hub's widget components with the registry it is given, in one chain of calls.
 */
#include "hub/RegisterTypes.h"

#include "hub/widgets/PointerRelays.h"
#include "hub/widgets/ToggleSelectionFixer.h"
#include "hub/widgets/VariableWatchers.h"
#include "hub/widgets/WidgetSetters.h"

namespace Zelvo::Hub {

void RegisterWidgetTypes(TypeRegistry& types) {
    // Add returns something that can be chained, so the groups only keep the lines short. A new
    // component needs its header above and its name here.
    types
        .Add<ButtonSubscriber, ToggleSubscriber, LongPressDetector, PointerUiHitDetector, PointerUISelectableDetector>()
        .Add<ToggleSelectionFixer, StringListLogger, CheckAssetObjectVariableWithAssetObject>()
        .Add<FillAmountSetter, InputFieldTypeSetter, PlatformAppVersion, RoundedCornersRemover>()
        .Add<VariableContentToTranslatableTextSetter, XRKeyboardEnabler>();
}

} // namespace Zelvo::Hub
