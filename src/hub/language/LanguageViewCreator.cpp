#include "hub/language/LanguageViewCreator.h"

#include "hub/widgets/Controls.h"

namespace Zelvo::Hub {

void LanguageButton::Describe(Type<LanguageButton>& type) {
    using Self = LanguageButton;
    type.Field("_languageNameTranslatableText", &Self::_languageNameTranslatableText)
        .Field("_languageToggle", &Self::_languageToggle)
        .Field("_toggleSelectionFixer", &Self::_toggleSelectionFixer)
        .Operation("Setup", &Self::Setup)
        .Operation("SetSelectedState", &Self::SetSelectedState)
        .Operation("HandleButtonClick", &Self::HandleButtonClick)
        .Operation("SetVisibility", &Self::SetVisibility);
}

void LanguageButton::Init(std::string languageId, Ref<LanguageStatusObject> languageStatusObject,
                          Ref<ToggleGroup> toggleGroup) {
    _languageId = std::move(languageId);
    _languageStatusObject = languageStatusObject;
    _languageNameTranslatableText->SetTranslationKey(languageStatusObject->GetTranslatableVariable(_languageId));
    _languageToggle->SetGroup(toggleGroup);
}

void LanguageButton::Setup() {
    _isInitDone = true;
    SetSelectedState();
}

void LanguageButton::SetSelectedState() {
    const bool isOn = _languageStatusObject->currentLanguage->Value() == _languageId;
    _languageToggle->SetIsOnWithoutNotify(isOn);
    if (_toggleSelectionFixer) _toggleSelectionFixer->SetToggleSelectedState(isOn);
}

void LanguageButton::HandleButtonClick() {
    if (_isInitDone) _languageStatusObject->currentLanguage->SetValue(_languageId);
}

void LanguageButton::SetVisibility(const std::string& searchKeyword) {
    Owner().SetActive(StartsWithIgnoreCase(_languageNameTranslatableText->UnshapedText(), searchKeyword));
}

void LanguageButton::OnEnable() {
    if (_isInitDone) SetSelectedState();
}

void LanguageViewCreator::Describe(Type<LanguageViewCreator>& type) {
    using Self = LanguageViewCreator;
    type.Field("languageStatusObject", &Self::languageStatusObject)
        .Field("languageButtonTemplate", &Self::languageButtonTemplate)
        .Field("languageButtonParent", &Self::languageButtonParent)
        .Field("toggleGroup", &Self::toggleGroup)
        .Field("searchKeyword", &Self::searchKeyword)
        .Field("ignoredLanguageIds", &Self::ignoredLanguageIds)
        .Operation("InstantiateLanguageButtons", &Self::InstantiateLanguageButtons)
        .Operation("OnViewStateChange", &Self::OnViewStateChange)
        .Operation("FilterView", &Self::FilterView)
        .Operation("HandleLanguageChanged", &Self::HandleLanguageChanged)
        .Operation("UpdateDisabledToggles", &Self::UpdateDisabledToggles);
}

void LanguageViewCreator::InstantiateLanguageButtons() {
    toggleGroup->SetEnabled(false);
    currentLanguageButtons.clear();
    for (const std::string& id : std::vector(languageStatusObject->languageOrderList->Items())) {
        if (std::ranges::count(ignoredLanguageIds, id) > 0) continue;
        const auto button = Instantiate(languageButtonTemplate, languageButtonParent)->GetComponent<LanguageButton>();
        button->Init(id, languageStatusObject, toggleGroup);
        currentLanguageButtons.push_back(button);
    }
    SetUpButtons();
}

void LanguageViewCreator::OnViewStateChange(bool isOpen) {
    searchKeyword->ForceValueWithoutNotify("");
    FilterView();
    SetListening(languageStatusObject->currentLanguage->OnValueChanged,
                 {this, &LanguageViewCreator::UpdateDisabledToggles}, isOpen);
    if (isOpen) SetUpButtons();
    toggleGroup->SetEnabled(isOpen);
}

void LanguageViewCreator::FilterView() {
    for (const Ref<LanguageButton>& button : currentLanguageButtons) button->SetVisibility(searchKeyword->Text());
}

void LanguageViewCreator::HandleLanguageChanged() {
    // The group would not let the earlier one go off before this one is on.
    std::vector<Ref<LanguageButton>> buttons = currentLanguageButtons;
    std::ranges::stable_partition(buttons, [&](const Ref<LanguageButton>& button) {
        return languageStatusObject->currentLanguage->Value() == button->LanguageId();
    });
    for (const Ref<LanguageButton>& button : buttons) button->SetSelectedState();
}

void LanguageViewCreator::UpdateDisabledToggles() {
    for (const Ref<LanguageButton>& button : currentLanguageButtons) {
        if (!button->Owner().IsActiveInScene()) button->SetSelectedState();
    }
}

void LanguageViewCreator::SetUpButtons() {
    for (const Ref<LanguageButton>& button : currentLanguageButtons) button->Setup();
}

} // namespace Zelvo::Hub
