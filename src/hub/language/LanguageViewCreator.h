#pragma once

#include "hub/language/LanguageStatusObject.h"
#include "hub/widgets/ToggleSelectionFixer.h"
#include "ui/translation/ScriptableTranslatableText.h"

namespace Zelvo::Hub {

/// The button of one language, at the root of a LanguageViewCreator's template. Wire its toggle to HandleButtonClick.
class LanguageButton : public Component {
public:
    static void Describe(Type<LanguageButton>& type);

    void Init(std::string languageId, Ref<LanguageStatusObject> languageStatusObject, Ref<ToggleGroup> toggleGroup);
    /// From now on it follows the current language and takes clicks.
    void Setup();
    const std::string& LanguageId() const { return _languageId; }

    /// Switches the toggle on exactly for the current language, without its event.
    void SetSelectedState();
    void HandleButtonClick();
    /// Shows the button if the name on it begins with the keyword, in whatever case.
    void SetVisibility(const std::string& searchKeyword);

protected:
    void OnEnable() override;

private:
    Ref<Localization::ScriptableTranslatableText> _languageNameTranslatableText; ///< Gets its key from Init.
    Ref<Toggle> _languageToggle;
    Ref<ToggleSelectionFixer> _toggleSelectionFixer; ///< Leave it out for a toggle without an animator.

    Ref<LanguageStatusObject> _languageStatusObject;
    std::string _languageId;
    bool _isInitDone = false;
};

/// The language screen's list, with a search field.
class LanguageViewCreator : public Component {
public:
    static void Describe(Type<LanguageViewCreator>& type);

    /// Once, before the screen first opens.
    void InstantiateLanguageButtons();
    /// To be wired to the screen's opening and closing. Either clears the search.
    void OnViewStateChange(bool isOpen);
    /// To be wired to a change of `searchKeyword`.
    void FilterView();
    /// To be wired to a change of the current language.
    void HandleLanguageChanged();
    /// Makes the buttons that are hidden follow the current language.
    void UpdateDisabledToggles();

private:
    void SetUpButtons();

    Ref<LanguageStatusObject> languageStatusObject;
    Ref<SceneObject> languageButtonTemplate; ///< With a LanguageButton at its root.
    Ref<Transform> languageButtonParent;
    Ref<ToggleGroup> toggleGroup; ///< The buttons join it. It is enabled only while the screen is open.
    Ref<StringVariable> searchKeyword;
    std::vector<std::string> ignoredLanguageIds; ///< These get no button.

    std::vector<Ref<LanguageButton>> currentLanguageButtons;
};

} // namespace Zelvo::Hub
