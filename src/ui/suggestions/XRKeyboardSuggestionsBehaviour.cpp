#include "ui/suggestions/XRKeyboardSuggestionsBehaviour.h"

#include "base/text/Regex.h"
#include "engine/ui/layout/LayoutGroups.h"

namespace Zelvo::Keyboard {
namespace {

using Self = XRKeyboardSuggestionsBehaviour;

/// From the last `point` on; none when there is no such character.
OptionalText TailFrom(const std::string& text, const std::string& point) {
    const std::size_t at = point.empty() ? std::string::npos : text.rfind(point);
    return at == std::string::npos ? std::nullopt : OptionalText(text.substr(at));
}

} // namespace

void XRKeyboardSuggestionsBehaviour::Describe(Type<Self>& type) {
    type.Field("suggestionKeyboardObject", &Self::suggestionKeyboardObject)
        .Field("suggestionParent", &Self::suggestionParent)
        .Field("maxSuggestionsInARow", &Self::maxSuggestionsInARow)
        .Field("xrKeyboard", &Self::xrKeyboard)
        .Field("tempSuggestionList", &Self::tempSuggestionList)
        .Field("combinedList", &Self::combinedList)
        .Field("introduceSuggestionPoint", &Self::introduceSuggestionPoint)
        .Field("suggestionSimilarityMode", &Self::suggestionSimilarityMode)
        .Operation("RefreshSuggestions", &Self::RefreshSuggestions)
        .Operation("ClearSuggestions", &Self::ClearSuggestions);
}

void XRKeyboardSuggestionsBehaviour::InitSuggestion(const std::string& currentText, Ref<StringList> suggestionLists,
                                                    Ref<StringList> rememberedList, SuggestionSimilarityMode mode,
                                                    bool alphabeticOrder, std::string point) {
    combinedList.clear();
    if (!suggestionLists || !rememberedList) return ClearSuggestions();

    for (const Ref<StringList>& list : {suggestionLists, rememberedList}) {
        for (const std::string& entry : list->Items()) {
            if (std::ranges::count(combinedList, entry) == 0) combinedList.push_back(entry);
        }
    }
    tempSuggestionList = rememberedList;
    introduceSuggestionPoint = std::move(point);
    suggestionSimilarityMode = mode;
    if (alphabeticOrder)
        std::ranges::stable_sort(combinedList, [](const auto& a, const auto& b) { return CompareForPeople(a, b) < 0; });
    RefreshSuggestions(currentText);
}

void XRKeyboardSuggestionsBehaviour::RefreshSuggestions(const std::string& currentText) {
    const Texts list = suggestionSimilarityMode == SuggestionSimilarityMode::ExactMatch
                           ? ExactMatchFilterFromCharacter(currentText, combinedList, introduceSuggestionPoint)
                           : MostSimilar(currentText);
    ClearSuggestions();
    if (!list.empty()) InstantiateSuggestions(list);
}

Self::Texts XRKeyboardSuggestionsBehaviour::ExactMatchFilterFromCharacter(const std::string& currentText,
                                                                          const Texts& sourceList,
                                                                          const std::string& character) const {
    if (!character.empty() && currentText.empty()) return {};
    const std::string prefix = TailFrom(currentText, character).value_or(currentText);
    Texts kept = sourceList;
    if (prefix != character)
        std::erase_if(kept, [&](const std::string& entry) { return !StartsWithIgnoreCase(entry, prefix); });
    return FirstRow(std::move(kept));
}

void XRKeyboardSuggestionsBehaviour::ClearSuggestions() {
    if (!suggestionParent) return;
    for (const Ref<Transform>& child : suggestionParent->Children()) {
        child->Owner().SetActive(false); // or this frame would show it beside its successors
        Destroy(child->Owner());
    }
}

void XRKeyboardSuggestionsBehaviour::InstantiateSuggestions(const Texts& list) {
    suggestionParent->GetComponent<LayoutGroup>()->SetEnabled(true);
    for (const std::string& text : list) {
        Instantiate(suggestionKeyboardObject, suggestionParent)
            ->Setup(text, xrKeyboard, {this, &Self::ClearSuggestions}, suggestionSimilarityMode,
                    introduceSuggestionPoint);
    }
}

void XRKeyboardSuggestionsBehaviour::OnTextUpdated() {
    // Not the event's text, which an earlier listener may have had rewritten.
    if (suggestionParent) RefreshSuggestions(xrKeyboard->GetText());
}

void XRKeyboardSuggestionsBehaviour::UpdateSuggestionListOnSubmitted(const std::string& text) {
    if (!tempSuggestionList || xrKeyboard->WasPasswordSubmitted()) return;

    const OptionalText entry = introduceSuggestionPoint.empty() ? text : TailFrom(text, introduceSuggestionPoint);
    if (!entry || (!introduceSuggestionPoint.empty() && !HasDomainFormat(*entry))) return;
    if (std::ranges::count(tempSuggestionList->Items(), *entry) > 0) return;
    if (!tempSuggestionList->Value()) tempSuggestionList->ForceValueWithoutNotify(std::make_shared<Texts>());
    tempSuggestionList->Value()->push_back(*entry);
}

bool XRKeyboardSuggestionsBehaviour::HasDomainFormat(std::string_view text) {
    return Regex(R"(@[^@\s]+\.[^@\s]+)").IsMatch(text);
}

void XRKeyboardSuggestionsBehaviour::OnEnable() {
    xrKeyboard->OnTextUpdated.Add(this, &Self::OnTextUpdated);
    xrKeyboard->OnTextSubmitted.Add(this, &Self::UpdateSuggestionListOnSubmitted);
}

void XRKeyboardSuggestionsBehaviour::OnDisable() {
    if (!xrKeyboard) return;
    xrKeyboard->OnTextUpdated.Remove(this, &Self::OnTextUpdated);
    xrKeyboard->OnTextSubmitted.Remove(this, &Self::UpdateSuggestionListOnSubmitted);
}

Self::Texts XRKeyboardSuggestionsBehaviour::MostSimilar(const std::string& currentText) const {
    Texts ranked = combinedList;
    std::ranges::stable_sort(ranked, {}, [&](const std::string& candidate) {
        return suggestionSimilarityMode == SuggestionSimilarityMode::JaccardIndex
                   ? -StringSimilarity::JaccardSimilarity(currentText, candidate)
                   : static_cast<float>(StringSimilarity::LevenshteinDistance(currentText, ToLower(candidate)));
    });
    return FirstRow(std::move(ranked));
}

Self::Texts XRKeyboardSuggestionsBehaviour::FirstRow(Texts list) const {
    list.resize(std::min<std::size_t>(list.size(), std::max(maxSuggestionsInARow, 0)));
    return list;
}

} // namespace Zelvo::Keyboard
