#include "ui/suggestions/KeyboardSuggestionTypeChanger.h"

#include "ui/keyboard/XRKeyboardExtended.h"

namespace Zelvo::Keyboard {

using Self = KeyboardSuggestionTypeChanger;

void KeyboardSuggestionTypeChanger::Describe(Type<Self>& type) {
    type.Field("inputField", &Self::inputField)
        .Field("suggestionsList", &Self::suggestionsList)
        .Field("tempSuggestionList", &Self::tempSuggestionList)
        .Field("suggestionSimilarityMode", &Self::suggestionSimilarityMode)
        .Field("alphabeticOrder", &Self::alphabeticOrder)
        .Field("hasIntroduceSuggestionPoint", &Self::hasIntroduceSuggestionPoint)
        .Field("introduceSuggestionPoint", &Self::introduceSuggestionPoint)
        .Operation("ApplySuggestionsToActiveKeyboards", &Self::ApplySuggestionsToActiveKeyboards)
        .Operation("ApplySuggestionsToKeyboard", &Self::ApplySuggestionsToKeyboard);
}

void KeyboardSuggestionTypeChanger::ApplySuggestionsToActiveKeyboards() {
    const auto rows = FindComponents<XRKeyboardSuggestionsBehaviour>(Include::Inactive);
    if (rows.empty()) DebugManager::LogWarning("No XRKeyboardSuggestionsBehaviour found in the scene.");
    for (const auto& row : rows) ApplySuggestionsToKeyboard(row);
}

void KeyboardSuggestionTypeChanger::ApplySuggestionsToKeyboard(Ref<XRKeyboardSuggestionsBehaviour> suggestions) {
    const auto keyboard = suggestions->GetComponent<XRKeyboardExtended>();
    if (!keyboard)
        return DebugManager::LogError("XRKeyboardExtended component not found on keyboard: " + suggestions->Name());
    suggestions->InitSuggestion(keyboard->GetText(), suggestionsList, tempSuggestionList, suggestionSimilarityMode,
                                alphabeticOrder, hasIntroduceSuggestionPoint ? introduceSuggestionPoint : "");
}

void KeyboardSuggestionTypeChanger::OnCreate() {
    if (!inputField) inputField = GetComponent<InputField>();
    if (!inputField) DebugManager::LogError("No input field component was found on " + Name(), this);
}

void KeyboardSuggestionTypeChanger::OnEnable() {
    if (inputField) inputField->OnSelected.Add(this, &Self::ApplySuggestionsToActiveKeyboards);
}

void KeyboardSuggestionTypeChanger::OnDisable() {
    if (inputField) inputField->OnSelected.Remove(this, &Self::ApplySuggestionsToActiveKeyboards);
}

} // namespace Zelvo::Keyboard
