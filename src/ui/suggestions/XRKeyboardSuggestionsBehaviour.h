#pragma once

#include "state/collections/StringList.h"
#include "ui/suggestions/SuggestionKeyboardObject.h"

namespace Zelvo::Keyboard {

/// A row of buttons over the keyboard with the candidates that best fit what is typed. It learns new ones from what is
/// submitted, except in a password field. With the point character "@" it deals in the domains of addresses.
class XRKeyboardSuggestionsBehaviour : public Component {
public:
    using Texts = std::vector<std::string>;

    static void Describe(Type<XRKeyboardSuggestionsBehaviour>& type);

    /// The candidates become the entries of both lists; the second also takes what is learnt. With either missing
    /// there are none. `point` is one character, or empty for none.
    void InitSuggestion(const std::string& currentText, Ref<StringList> suggestionLists, Ref<StringList> rememberedList,
                        SuggestionSimilarityMode mode, bool alphabeticOrder, std::string point);
    void RefreshSuggestions(const std::string& currentText);
    /// The first candidates that begin with the text from its last `character` on, or with all of it, ignoring case.
    Texts ExactMatchFilterFromCharacter(const std::string& currentText, const Texts& sourceList,
                                        const std::string& character) const;
    void ClearSuggestions();
    void InstantiateSuggestions(const Texts& list);

    void OnTextUpdated();
    void UpdateSuggestionListOnSubmitted(const std::string& text);
    static bool HasDomainFormat(std::string_view text);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Texts MostSimilar(const std::string& currentText) const;
    Texts FirstRow(Texts list) const;

    Ref<SuggestionKeyboardObject> suggestionKeyboardObject; ///< The template of a button.
    Ref<Transform> suggestionParent;                        ///< It has a layout group.
    int maxSuggestionsInARow = 3;
    Ref<SpatialKeyboard> xrKeyboard;
    Ref<StringList> tempSuggestionList;
    Texts combinedList;
    std::string introduceSuggestionPoint;
    SuggestionSimilarityMode suggestionSimilarityMode = SuggestionSimilarityMode::ExactMatch;
};

} // namespace Zelvo::Keyboard
