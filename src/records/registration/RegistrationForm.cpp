/*
 * Tidies company names and offers known texts while someone types. The controller builds its
 * buttons and gathers its texts once, at the start; from then on each change of the field filters
 * those texts and refills the buttons. A click sends the button's text back to the controller,
 * which writes it into the field.
 */
#include "records/registration/RegistrationForm.h"

#include "records/registration/ExerciseRegistrationManager.h"

namespace Zelvo::Stadistics {

// Does not look at the text, so an empty name passes here; CheckCompanyRegistration is what turns
// that away.
void CompanyStringFormatValidator::Validate(Utils::StringToFormat& stringToFormat) {
    Log::Info("Campo de empresa corregido.");
    stringToFormat.onStringFormatValid.Invoke();
}

void CompanyStringFormatValidator::AutoFix(Utils::StringToFormat& stringToFormat) {
    StringVariable& name = *stringToFormat.stringVariable;
    // Extra blanks go first, so that the suffix step works on text that is already tidied.
    name.SetValue(AutoAddSpaceBeforeCompanySuffix(RemoveExtraSpaces(name.Text())));
}

void TextSuggestionsController::Describe(Type<TextSuggestionsController>& type) {
    using Self = TextSuggestionsController;
    type.Field("_textSuggestionTemplate", &Self::_textSuggestionTemplate)
        .Field("_suggestionLayout", &Self::_suggestionLayout)
        .Field("_inputText", &Self::_inputText)
        .Field("_suggestionList", &Self::_suggestionList)
        .Field("_tempSuggestionList", &Self::_tempSuggestionList)
        .Field("_maxSuggetions", &Self::_maxSuggetions)
        .Field("_justSuggestionsByInitText", &Self::_justSuggestionsByInitText)
        .Field("_caseSensitive", &Self::_caseSensitive)
        .Field("_regexPattern", &Self::_regexPattern)
        .Operation("UpdateSuggestions", &Self::UpdateSuggestions)
        .Operation("AddTempSuggestion", &Self::AddTempSuggestion)
        .Operation("SuggestionSelected", &Self::SuggestionSelected);
}

// The buttons are made once and reused, so _maxSuggetions is fixed from here on; with 0, none is
// offered.
void TextSuggestionsController::OnStart() {
    for (int i = 0; i < _maxSuggetions; ++i) {
        const auto button =
            Instantiate(_textSuggestionTemplate, _suggestionLayout->GetTransform())->GetComponent<TextSuggestion>();
        button->Configure(this);
        button->Owner().SetActive(false);
        _suggestionObjects.push_back(button);
    }
    // A copy, so texts that are remembered later do not show up in this controller.
    _suggestionsTexts = _suggestionList->Items();
    for (const std::string& text : _tempSuggestionList->Items()) {
        // The comparison is exact, even when matching ignores case: Norte and norte are both kept.
        if (std::ranges::count(_suggestionsTexts, text) == 0) _suggestionsTexts.push_back(text);
    }
    _inputText->OnValueChanged.Add(this, &TextSuggestionsController::ReloadSuggestions);
}

void TextSuggestionsController::ReloadSuggestions() {
    const std::string input = _inputText->Text();
    // Matching does not use this pattern, so a dot or bracket in the input stands for itself.
    _regexPattern = (_justSuggestionsByInitText ? "^" : "") + input;
    _currentSuggestionTexts.clear();
    for (const std::string& candidate : _suggestionsTexts) {
        // Without the blank test an empty field would match every text, since each one starts with
        // the empty string.
        if (!IsBlank(input) && Matches(candidate, input)) _currentSuggestionTexts.push_back(candidate);
    }
    UpdateSuggestions();
}

// For the candidate Norte Sur, the input sur matches only when case is ignored and the whole text
// is searched.
bool TextSuggestionsController::Matches(std::string_view candidate, std::string_view input) const {
    if (_caseSensitive) return _justSuggestionsByInitText ? candidate.starts_with(input) : Contains(candidate, input);
    return _justSuggestionsByInitText ? StartsWithIgnoreCase(candidate, input) : ContainsIgnoreCase(candidate, input);
}

// With 5 buttons and 2 matches, the first two are filled and three hidden; with 8 matches, the
// first 5 show, in list order.
void TextSuggestionsController::UpdateSuggestions() {
    for (std::size_t i = 0; i < _suggestionObjects.size(); ++i) {
        const bool isUsed = i < _currentSuggestionTexts.size();
        if (isUsed) _suggestionObjects[i]->SetText(_currentSuggestionTexts[i]);
        _suggestionObjects[i]->Owner().SetActive(isUsed);
    }
}

void TextSuggestionsController::AddTempSuggestion() {
    const std::string input = _inputText->Text();
    // The test is on the prefix, so it also leaves out addresses that end in a company.
    if (input.starts_with(AnonymousPrefix) || std::ranges::count(_tempSuggestionList->Items(), input) > 0) return;
    _tempSuggestionList->AddItem(input);
}

// The text is taken as a copy because setting the field refills the buttons, and that can
// overwrite the _textValue of the one clicked.
void TextSuggestionsController::SuggestionSelected(std::string text) {
    if (text != _inputText->Text()) _inputText->SetValue(std::move(text));
}

void TextSuggestion::Describe(Type<TextSuggestion>& type) {
    type.Field("_textComponent", &TextSuggestion::_textComponent)
        .Field("_textSuggestionsController", &TextSuggestion::_textSuggestionsController)
        .Field("_textValue", &TextSuggestion::_textValue)
        .Operation("Configure", &TextSuggestion::Configure)
        .Operation("SetText", &TextSuggestion::SetText)
        .Operation("OnSubmit", &TextSuggestion::OnSubmit);
}

void TextSuggestion::SetText(std::string text) {
    _textValue = std::move(text);
    _textComponent->SetText(_textValue);
}

} // namespace Zelvo::Stadistics
