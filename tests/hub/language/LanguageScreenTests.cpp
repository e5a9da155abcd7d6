/*
 * Puts together a small language screen from assets, translation files and a scene, then drives it
 * by clicks, searches and key changes, comparing what the screen shows. The fixture's constructor
 * prepares the data and ends with Open, so a test body begins with the buttons in place. Languages
 * and texts meet in shared assets: the loaders, the buttons and the texts are wired to the same
 * CurrentLanguage and Dictionary. A new language therefore takes effect in steps: a toggle chooses
 * it, Apply reloads the dictionary, and the texts follow.
 */
#include "hub/HubTest.h"
#include "hub/desktop/CompanionExecutor.h"
#include "hub/language/LanguageViewCreator.h"
#include "hub/language/RuntimeTranslatableText.h"
#include "services/storage/AndroidExternalStorageAccess.h"
#include "state/events/ScriptableEvent.h"
#include "ui/languages/LanguageChoice.h"

namespace Zelvo::Testing {
namespace {

struct LanguageScreen : HubTest {
    LanguageScreen() {
        // The entries of Names stand in the order of the first three ids of Order, so en goes with
        // English and ca with Catalan. The fourth id, test, has no name, and the scene also lists
        // it as ignored. Spanish is declared without a value of its own.
        app.AddAssets(R"(
            CurrentLanguage: { StringVariable: { _value: en } }
            Dictionary: StringDictionary
            Loaded: ScriptableEvent
            Search: StringVariable
            English: { StringVariable: { _value: English } }
            Spanish: StringVariable
            Catalan: { StringVariable: { _value: Català } }
            Order: { StringList: { _value: [en, es, ca, test] } }
            Names: { ObjectList: { _value: [asset:English, asset:Spanish, asset:Catalan] } }
            Languages:
              LanguageStatusObject:
                { languageOrderList: asset:Order, languageTranslationList: asset:Names, currentLanguage: asset:CurrentLanguage }
        )");
        // Files are written for en and ca but not for es. The two differ just in the text of Fire,
        // so that key tells which dictionary is loaded, while the names of the languages read the
        // same in both.
        for (const auto& [id, fire] : {std::pair("en", "Fire drill"), {"ca", "Simulacre"}}) {
            Json entries = Json::Array();
            for (const auto& [key, text] :
                 {std::pair("English", "English"), {"Spanish", "Español"}, {"Catalan", "Català"}, {"Fire", fire}}) {
                entries.Add(Json::Object({{"TranslationId", key}, {"Text", text}}));
            }
            app.AddFile(fmt::format("streaming/Definitions/{}.json", id), entries.Dump());
        }
        app.AddTemplate("Button", R"(
            components:
              - Text
              - Toggle: { OnValueChanged: [{ call: LanguageButton.HandleButtonClick }] }
              - ScriptableTranslatableText: { _translationDictionary: asset:Dictionary }
              - LanguageButton: { _languageNameTranslatableText: ., _languageToggle: . }
        )");
        Open();
    }

    void Open() {
        app.Load(R"(
            - name: Screen
              components:
                - ToggleGroup
                - Text
                - CurrentLanguageLoader: { _currentLanguage: asset:CurrentLanguage }
                - JsonTranslationDictionaryLoader:
                    _translationDictionary: asset:Dictionary
                    _currentLanguage: asset:CurrentLanguage
                    _onLocalizationDataLoaded: asset:Loaded
                - LanguageViewCreator:
                    languageStatusObject: asset:Languages
                    languageButtonTemplate: template:Button
                    languageButtonParent: .
                    toggleGroup: .
                    searchKeyword: asset:Search
                    ignoredLanguageIds: [test]
                - LanguageSelectedPrinter: { languageStatusObject: asset:Languages, languageText: . }
                - RarODCurrentLanguageSetter
                - ButtonSubscriber:
                    button: /Apply
                    OnButtonClick:
                      - { call: JsonTranslationDictionaryLoader.LoadDictionary }
                      - { call: LanguageViewCreator.HandleLanguageChanged }
                      - { call: LanguageSelectedPrinter.Print }
                      - { call: RarODCurrentLanguageSetter.Set, with: asset:CurrentLanguage }
            - { name: Apply, components: [Button] }
            - name: Title
              components: [Text, RuntimeTranslatableText: { translationDictionary: asset:Dictionary, textComponent: . }]
        )");
        // CurrentLanguage has to be filled before Apply, because the dictionary loader is wired to
        // that asset and would otherwise load the file of whatever language it held before. The
        // buttons are made last, when the dictionary with their names is there.
        app.Get<Localization::CurrentLanguageLoader>("Screen")->LoadCurrentLanguage();
        Apply();
        screen = app.Get<LanguageViewCreator>("Screen");
        screen->InstantiateLanguageButtons();
        screen->OnViewStateChange(true);
    }

    /// Does what a scene does at a change of the language.
    void Apply() {
        // The count is taken before the click, so an event raised during the click is not missed
        // and one left from an earlier Apply is not taken for the new one. A failed ASSERT leaves
        // just this method; the caller goes on.
        const auto loaded = app.GetAsset<ScriptableEvent>("Loaded");
        const int before = loaded->TimesRaised();
        app.Get<Button>("Apply")->Click();
        ASSERT_TRUE(app.Await([&] { return loaded->TimesRaised() > before; }, 20));
    }

    void Search(const char* keyword) {
        TextVariable("Search")->SetValue(keyword);
        screen->FilterView();
    }

    /// The buttons' languages: the one that is on in capitals, those that are hidden in brackets.
    std::string Buttons() const {
        std::vector<std::string> ids;
        // Buttons that the search has hidden are inactive, and without Include::Inactive they
        // would drop out of the result instead of standing in brackets. Both marks can meet: with
        // en on and a search for the Catalan name, the result is "(EN) (es) ca".
        for (const auto& button : screen->GetComponentsInChildren<LanguageButton>(Include::Inactive)) {
            const std::string id =
                button->GetComponent<Toggle>()->IsOn() ? ToUpper(button->LanguageId()) : button->LanguageId();
            ids.push_back(button->Owner().IsActiveSelf() ? id : "(" + id + ")");
        }
        return Join(ids, " ");
    }

    Ref<LanguageViewCreator> screen;
};

TEST_F(LanguageScreen, AChosenLanguageIsShownSavedAndPassedOn) {
    app.Get<RuntimeTranslatableText>("Title")->CreateVariable()->SetValue("Fire");
    EXPECT_EQ(app.Get<Text>("Title")->GetText(), "Fire drill");
    // The keyword is in capitals, accent included, while the name is "Català", so the match has to
    // ignore case beyond the ASCII letters. English is hidden by the search but stays on.
    Search("CATALÀ");
    ASSERT_EQ(Buttons(), "(EN) (es) ca");

    // The children follow the order en, es, ca, so index 2 is Catalan. The click moves the choice
    // away from en, while the filter stays as it was: en and es keep their brackets.
    screen->GetTransform().Child(2).GetComponent<Toggle>()->Click();
    EXPECT_EQ(Buttons(), "(en) (es) CA");
    Apply();
    EXPECT_EQ(app.Get<Text>("Title")->GetText(), "Simulacre");
    EXPECT_EQ(app.Get<Text>("Screen")->GetText(), "Català");
    EXPECT_EQ(Json::Parse(AndroidExternalStorageAccess::ReadFromDownloadsFolder("LauncherSettings.json", "ZelvoConfig"))
                  .Dump(),
              R"({"DefaultLanguage":"ca","DefaultSystemLanguage":null})");

    // Open runs again without the constructor. The assets still declare en, so CA can be on here
    // just because the choice was saved before the restart. The brackets are gone, as the new
    // screen starts without the search.
    app.Restart();
    Open();
    EXPECT_EQ(Buttons(), "en es CA");
    // With Catalan chosen, the companion process is still started with es as its argument.
    Database::CompanionExecutor::LaunchZelvoCompanion("data");
    EXPECT_EQ(app.Device().Windows().processes.at(0)->start.arguments, "es");
}

TEST_F(LanguageScreen, TheSearchGoesByTheBeginningOfTheNameAndIsClearedQuietly) {
    // "eS" finds "Español" whatever the case, though the key Spanish does not begin that way: the
    // translated name counts. "lish" occurs inside "English" but not at its beginning, so nothing
    // is left to show.
    Search("eS");
    EXPECT_EQ(Buttons(), "(EN) es (ca)");
    Search("lish");
    EXPECT_EQ(Buttons(), "(EN) (es) (ca)");

    // The spy is made after the searches, whose own changes must not count. Closing the view
    // brings the hidden buttons back, so the filter was reset, yet no listener of the variable was
    // told.
    const Spy changed(TextVariable("Search")->OnValueChanged);
    screen->OnViewStateChange(false);
    EXPECT_EQ(Buttons(), "EN es ca");
    EXPECT_EQ(changed.Count(), 0);
}

TEST_F(LanguageScreen, ALanguageWithoutANameOrAButtonIsPassedOver) {
    // The id test stands in the order list but is ignored and has no name; xx stands in no list.
    // Both have to pass through the button view and the printer and leave an empty text.
    for (const char* id : {"test", "xx"}) {
        TextVariable("CurrentLanguage")->SetValue(id);
        screen->HandleLanguageChanged();
        app.Get<LanguageSelectedPrinter>("Screen")->Print();
        EXPECT_EQ(app.Get<Text>("Screen")->GetText(), "");
    }
}

TEST_F(LanguageScreen, ARuntimeTextShowsAMissingKeyAsItIsAndCatchesUpWhenEnabled) {
    const auto key = app.Get<RuntimeTranslatableText>("Title")->CreateVariable();
    const auto title = app.Get<Text>("Title");
    // The dictionary has no entry for Crane, so the key itself is shown.
    key->SetValue("Crane");
    EXPECT_EQ(title->GetText(), "Crane");
    // While the object is inactive a new key does not reach the text, which still says Crane.
    // Enabling it has to fetch the key that was missed; the right alignment shows that the Arabic
    // text has arrived, since Crane is written from left to right.
    title->Owner().SetActive(false);
    key->SetValue("مرحبا");
    EXPECT_EQ(title->GetText(), "Crane");
    title->Owner().SetActive(true);
    EXPECT_EQ(title->GetHorizontalAlignment(), HorizontalAlignment::Right);
}

} // namespace
} // namespace Zelvo::Testing
