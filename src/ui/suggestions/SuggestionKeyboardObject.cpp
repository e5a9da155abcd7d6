#include "ui/suggestions/SuggestionKeyboardObject.h"

#include "base/text/Utf16.h"

namespace Zelvo::Keyboard {

void SuggestionKeyboardObject::Describe(Type<SuggestionKeyboardObject>& type) {
    type.Field("contentText", &SuggestionKeyboardObject::contentText)
        .Field("buttonComponent", &SuggestionKeyboardObject::buttonComponent)
        .Field("suggestionValue", &SuggestionKeyboardObject::suggestionValue)
        .Operation("SetContentText", &SuggestionKeyboardObject::SetContentText);
}

void SuggestionKeyboardObject::Setup(std::string text, Ref<SpatialKeyboard> keyboard,
                                     const Callback<>& onSuggestionSelectedCallback, SuggestionSimilarityMode mode,
                                     std::string introduceSuggestionPoint) {
    suggestionValue = std::move(text);
    onSuggestionSelected = onSuggestionSelectedCallback;
    _keyboard = keyboard;
    _mode = mode;
    _point = std::move(introduceSuggestionPoint);
    SetContentText(suggestionValue);
    buttonComponent->OnClick.Add(this, &SuggestionKeyboardObject::HandleClick);
}

void SuggestionKeyboardObject::SetContentText(std::string text) {
    if (!contentText) contentText = GetComponentInChildren<Text>();
    if (!contentText) return Log::Warning("Content Text component not found.");
    contentText->SetText(std::move(text));
}

void SuggestionKeyboardObject::HandleClick() {
    if (!_keyboard) return Log::Warning("Keyboard reference is null.");
    const std::string typed = _keyboard->GetText();
    const std::size_t point = _point.empty() ? std::string::npos : typed.rfind(_point);
    if (point != std::string::npos && _mode == SuggestionSimilarityMode::ExactMatch) {
        _keyboard->Insert(Utf16Substring(suggestionValue, Utf16Length(typed.substr(point))));
    } else {
        _keyboard->Clear();
        _keyboard->Insert((point == std::string::npos ? "" : typed.substr(0, point)) + suggestionValue);
    }
    onSuggestionSelected();
}

} // namespace Zelvo::Keyboard
