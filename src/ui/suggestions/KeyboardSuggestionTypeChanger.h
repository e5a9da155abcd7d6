#pragma once

#include "engine/ui/controls/InputField.h"
#include "ui/suggestions/XRKeyboardSuggestionsBehaviour.h"

namespace Zelvo::Keyboard {

/// When its field is selected, tells every keyboard's suggestion row what to offer. Without both lists it offers
/// nothing.
class KeyboardSuggestionTypeChanger : public Component {
public:
    static void Describe(Type<KeyboardSuggestionTypeChanger>& type);

    void ApplySuggestionsToActiveKeyboards();
    void ApplySuggestionsToKeyboard(Ref<XRKeyboardSuggestionsBehaviour> suggestions);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<InputField> inputField; ///< Its own when none.
    Ref<StringList> suggestionsList, tempSuggestionList;
    SuggestionSimilarityMode suggestionSimilarityMode = SuggestionSimilarityMode::ExactMatch;
    bool alphabeticOrder = false, hasIntroduceSuggestionPoint = false;
    std::string introduceSuggestionPoint = "@";
};

} // namespace Zelvo::Keyboard
