#include "ui/RegisterTypes.h"

#include "engine/ui/RegisterTypes.h"
#include "engine/xr/RegisterTypes.h"
#include "services/RegisterTypes.h"
#include "ui/displays/AutoScrollText.h"
#include "ui/displays/Fillers.h"
#include "ui/displays/TextDisplays.h"
#include "ui/fading/CanvasGroupAlphaModifier.h"
#include "ui/fading/UIFader.h"
#include "ui/fading/UIMethods.h"
#include "ui/forms/InputFieldRules.h"
#include "ui/forms/StringFormatChecker.h"
#include "ui/forms/StringFormatValidator.h"
#include "ui/forms/TextCaretAndSelectionFixer.h"
#include "ui/forms/TextCaseConverter.h"
#include "ui/keyboard/InteractableStatesEvents.h"
#include "ui/keyboard/KeyboardHelpers.h"
#include "ui/keyboard/XRKeyboardDisplayExtended.h"
#include "ui/keyboard/XRKeyboardExtended.h"
#include "ui/keyboard/XRKeyboardKeys.h"
#include "ui/languages/JsonTranslationDictionaryLoader.h"
#include "ui/languages/LanguageChoice.h"
#include "ui/layout/JustifyLayout.h"
#include "ui/layout/LayoutHelpers.h"
#include "ui/navigation/Navigation.h"
#include "ui/paging/Carousel.h"
#include "ui/paging/IteratorController.h"
#include "ui/paging/IteratorIndexController.h"
#include "ui/paging/IteratorIndexEnablerAction.h"
#include "ui/paging/SelectionPanel.h"
#include "ui/paging/SlideObject.h"
#include "ui/rtl/RTLInputFieldRuntimeToggle.h"
#include "ui/rtl/TextProcessor.h"
#include "ui/suggestions/KeyboardSuggestionTypeChanger.h"
#include "ui/suggestions/SuggestionKeyboardObject.h"
#include "ui/suggestions/XRKeyboardSuggestionsBehaviour.h"
#include "ui/toggles/ToggleRelays.h"
#include "ui/toggles/ToggleSwitch.h"
#include "ui/toggles/VariableToggles.h"
#include "ui/translation/ScriptableTranslatableComplexText.h"
#include "ui/translation/ScriptableTranslatableText.h"
#include "ui/translation/Translatable.h"
#include "ui/translation/TranslatableMedia.h"
#include "ui/wiring/ButtonClickSoundSetter.h"
#include "ui/wiring/ToggleEventsWiringWizard.h"

namespace Zelvo::UiKit {
namespace {

using namespace Interfaces;
using namespace Utils;
using namespace Utils::UI;

void RegisterWidgets(TypeRegistry& types) {
    using namespace Iterator;
    using namespace Toggles;
    using namespace ZelvoLibrary::Interfaces::ScriptableComponents;
    types.Add<AutoScrollText, ProgressBar, RadialUIFiller, ScrollBarFiller, TimeDisplay, SliderValueToText>()
        .Add<ZelvoXRLibrarySubmodule::Utils::Utils_sdk::UI::TextConfigImitator>()
        .Add<RuntimeSetCountDisplay, ScriptableVariableTextDisplay>()
        .Add<UIFader, CanvasGroupAlphaModifier, UIUtils>()
        .Add<JustifyLayout, RebuildLayoutHelper, GridLayoutCellSizeSetter>()
        .Add<Carousel, SyncedCarousel, SlideObject, SelectionPanel, StartButtonActivator>()
        .Add<IteratorController, IteratorIndexController, IteratorSceneObjectEnablerAction,
             IteratorIndexEnablerAction>()
        .Add<ToggleSwitch, ToggleSwitchColorChangeEnhanced, ToggleSwitchGroupManager>()
        .Add<ToggleEvents, SceneObjectEnablerBasedOnToggle, ToggleEnabler, ToggleEventHelper, AnyToggleActive>()
        .Add<RequiredTogglesActive, ToggleDisabler, DefaultToggle>()
        .Add<SingleBoolToggle, ExclusiveBoolToggle, ExclusiveIntToggle, ExclusiveStringToggle>()
        .Add<OnPointerClickBroadcaster, ButtonClickSoundSetter, ToggleEventsWiringWizard>();
}

void RegisterTextEntry(TypeRegistry& types) {
    using namespace Keyboard;
    types.Add<EmailStringFormatValidator, StringFormatChecker, InputFieldFormatChecker, InputFieldWhiteSpaceValidator>()
        .Add<InputFieldTypeSetter, InputTextCaseConverter, StringVaribleTextCaseConverter, TextCaretAndSelectionFixer>()
        .Add<InputTabNavigation, ThumbstickScrollListener, FormNavigationController>()
        .Add<XRKeyboardExtended, XRKeyboardKeyExtended, XRKeyboardDisplayExtended,
             XRKeyboardDisplayExtendedConfigurator>()
        .Add<DeleteSelectedTextFunction, DontShowKeyFunction, RestoreLastLayoutFunction, CopyPasteBehaviour>()
        .Add<InteractableStatesEvents, KeyboardPositionSupervisor>()
        .Add<XRKeyboardButtonInteractableHandler, XRKeyboardLayoutEditorHelper>()
        .Add<XRKeyboardSuggestionsBehaviour, KeyboardSuggestionTypeChanger, SuggestionKeyboardObject>();
}

void RegisterLocalization(TypeRegistry& types) {
    using namespace Localization;
    types.Add<JsonTranslationDictionaryLoader, CurrentLanguageLoader, SystemLanguageLoader, OnDemandLanguageChanger>()
        .Add<RTLInputFieldRuntimeToggle, RTLTextProcessor, TextProcessor>()
        .Add<ScriptableTranslatableText, ScriptableTranslatableVariable, TranslatableTextConfigurator>()
        .Add<ScriptableTranslatableTextFloatParameter, ScriptableTranslatableTextIntParameter>()
        .Add<ScriptableTranslatableTextStringParameter, ScriptableTranslatableImage, ScriptableTranslatableVideo>()
        .Add<ScriptableTranslatableComplexText, CustomTextAsset, StringTextAsset, IntTextAsset, FloatTextAsset,
             BoolTextAsset>();
}

} // namespace

void RegisterTypes(TypeRegistry& types) {
    Services::RegisterTypes(types);
    RegisterUiTypes(types);
    RegisterXrTypes(types);
    RegisterWidgets(types);
    RegisterTextEntry(types);
    RegisterLocalization(types);
}

} // namespace Zelvo::UiKit
