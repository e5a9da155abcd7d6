#pragma once

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/keyboard/SpatialKeyboard.h"
#include "engine/ui/text/Text.h"
#include "ui/suggestions/StringSimilarity.h"

namespace Zelvo::Keyboard {

/// One suggestion button. A click completes or replaces the keyboard's text from its last point character on, or
/// replaces all of it when it has none.
class SuggestionKeyboardObject : public Component {
public:
    static void Describe(Type<SuggestionKeyboardObject>& type);

    /// `introduceSuggestionPoint` is one character, or empty for none.
    void Setup(std::string text, Ref<SpatialKeyboard> keyboard, const Callback<>& onSuggestionSelectedCallback,
               SuggestionSimilarityMode mode, std::string introduceSuggestionPoint);
    void SetContentText(std::string text);

private:
    void HandleClick();

    Ref<Text> contentText; ///< The first below it when none.
    Ref<Button> buttonComponent;
    std::string suggestionValue;
    Callback<> onSuggestionSelected;
    Ref<SpatialKeyboard> _keyboard;
    SuggestionSimilarityMode _mode = SuggestionSimilarityMode::ExactMatch;
    std::string _point;
};

} // namespace Zelvo::Keyboard
