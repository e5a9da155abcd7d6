#pragma once

// Aids for the fields of the registration forms.

#include "engine/ui/layout/LayoutGroups.h"
#include "engine/ui/text/Text.h"
#include "state/collections/StringList.h"
#include "ui/forms/StringFormatValidator.h"

namespace Zelvo::Stadistics {

/// Takes any company name, and tidies its blanks.
class CompanyStringFormatValidator : public Utils::StringFormatValidator {
public:
    void Validate(Utils::StringToFormat& stringToFormat) override;
    /// Shrinks runs of blanks, and puts one before each legal form, such as "SL", wherever in the text that occurs.
    void AutoFix(Utils::StringToFormat& stringToFormat) override;
};

class TextSuggestion;

/// A strip of buttons under a text field, which offer the known texts that match what is being typed.
class TextSuggestionsController : public Component {
public:
    static void Describe(Type<TextSuggestionsController>& type);

    void UpdateSuggestions();
    /// Remembers what has been typed, unless it is anonymous, for the controllers that start later.
    void AddTempSuggestion();
    void SuggestionSelected(std::string text);

protected:
    void OnStart() override;

private:
    void ReloadSuggestions();
    bool Matches(std::string_view candidate, std::string_view input) const;

    Ref<SceneObject> _textSuggestionTemplate; ///< With a TextSuggestion.
    Ref<GridLayout> _suggestionLayout;
    Ref<StringVariable> _inputText;
    Ref<StringList> _suggestionList, _tempSuggestionList; ///< The fixed texts, and the remembered ones.
    int _maxSuggetions = 0;
    bool _justSuggestionsByInitText = false; ///< Matches only at the start of a text.
    bool _caseSensitive = false;

    std::vector<Ref<TextSuggestion>> _suggestionObjects;
    std::vector<std::string> _suggestionsTexts, _currentSuggestionTexts;
    std::string _regexPattern; ///< The last match rule, for inspection.
};

/// One button of a TextSuggestionsController.
class TextSuggestion : public Component {
public:
    static void Describe(Type<TextSuggestion>& type);

    void Configure(Ref<TextSuggestionsController> controller) { _textSuggestionsController = controller; }
    void SetText(std::string text);
    /// For the button's click.
    void OnSubmit() { _textSuggestionsController->SuggestionSelected(_textValue); }

private:
    Ref<Text> _textComponent;
    Ref<TextSuggestionsController> _textSuggestionsController;
    std::string _textValue;
};

} // namespace Zelvo::Stadistics
