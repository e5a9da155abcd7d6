/*
 * Checks how texts, pictures and videos follow the current language and how Arabic is shaped, by
 * building small scenes and reading back what they show. The language and the dictionary live in
 * shared assets: a change of CurrentLanguage reaches a listener, which has the dictionary loader
 * read a JSON file, and the loader raises Loaded. Loading may end after SetValue has returned, so
 * tests wait for that event. Scenes without the Languages template have no such listener, and
 * there a language changes without a dictionary being loaded.
 */
#include "UiKitTest.h"
#include "device/desktop/DesktopDevice.h"
#include "services/storage/AndroidExternalStorageAccess.h"
#include "support/HeapPeak.h"
#include "support/PlantedFiles.h"
#include "ui/languages/DictionaryLoader.h"
#include "ui/languages/JsonTranslationDictionaryLoader.h"
#include "ui/languages/LanguageChoice.h"
#include "ui/paging/SlideObject.h"
#include "ui/rtl/RTLInputFieldRuntimeToggle.h"
#include "ui/translation/ScriptableTranslatableText.h"
#include "ui/translation/TranslatableMedia.h"

namespace Zelvo::Testing {
namespace {

using namespace Localization;

const std::string Hello = "مرحبا";
const std::string HelloShaped = "\uFEE3\uFEAE\uFEA3\uFE92\uFE8E"; ///< In reading order.

// At the start es has a file, a sprite and a video, en has only a file, and ar has none of them
// but is mapped to es by Exceptions. The fallbacks in the tests rest on these gaps.
class Languages : public UiKitTest {
protected:
    Languages() {
        app.Device().Script().language = "fr";
        app.AddAssets(R"(
            CurrentLanguage: { StringVariable: { _value: en } }
            TranslationDictionary: StringDictionary
            Translations/ActiveLanguageFilesSuffix: { StringVariable: { _value: _b } }
            Loaded: ScriptableEvent
            Exceptions: { SerializableStringDictionary: { _value: [{ key: ar, value: es }] } }
            Order: { StringList: { _value: [en, es, ar] } }
            HELLO: StringVariable
            UNKNOWN: StringVariable
            Logo: { StringVariable: { _value: logo } }
            Score: { IntVariable: { _value: 5 } }
            Sprites/logo: Sprite
            Sprites/logo_es: Sprite
            Videos/logo_es: VideoClip
        )");
        AddLanguage("en", "Hello");
        AddLanguage("es", "Hola");
        app.AddTemplate("Languages", R"(
            components:
              - CurrentLanguageLoader: { _currentLanguage: asset:CurrentLanguage }
              - OnDemandLanguageChanger: { currentLanguage: asset:CurrentLanguage, languageOrder: asset:Order }
              - JsonTranslationDictionaryLoader:
                  _translationDictionary: asset:TranslationDictionary
                  _currentLanguage: asset:CurrentLanguage
                  _onLocalizationDataLoaded: asset:Loaded
                  _defaultLanguageExceptions: asset:Exceptions
              - VariableValueChangeListener:
                  _scriptableVariable: asset:CurrentLanguage
                  _onValueChanged: [call: JsonTranslationDictionaryLoader.LoadDictionary]
        )");
    }

    // The greeting is pasted into the JSON as it stands, so it must hold no quote, backslash or
    // line break. The entries bring an extra field, key names in lower case and a null text, and
    // the loader's log counts all three. With Hola the second one reads "Hola 7".
    void AddLanguage(const std::string& id, const std::string& hello) {
        app.AddFile("streaming/Definitions/" + id + ".json",
                    fmt::format(R"([{{"TranslationId": "HELLO", "Text": "{0}", "Note": 1}},
                                    {{"translationid": "RES_TXT_TIT_07", "text": "{0} 7"}},
                                    {{"TranslationId": "BLANK", "Text": null}}])",
                                hello));
    }
    static void WriteSettings(std::string_view text) {
        Utils::AndroidExternalStorageAccess::WriteToDownloadsFolder("LauncherSettings.json", text, "ZelvoConfig");
    }

    /// The languages' loader, and a text that shows the translation of HELLO.
    static constexpr std::string_view WithAGreeting = R"(
- { name: Languages, template: Languages }
- name: Greeting
  components:
    - Text
    - ScriptableTranslatableText: { _translationDictionary: asset:TranslationDictionary, _translationKey: asset:HELLO }
)";

    Ref<StringVariable> Language() const { return app.GetAsset<StringVariable>("CurrentLanguage"); }
    Ref<StringDictionary> Dictionary() const { return app.GetAsset<StringDictionary>("TranslationDictionary"); }
    int Loads() const { return app.GetAsset<ScriptableEvent>("Loaded")->TimesRaised(); }
    // The count is taken before the value is set, so a load that ends within SetValue is not
    // missed. On a timeout ASSERT_TRUE leaves only this helper: the test is marked as failed but
    // runs on.
    void SwitchTo(const std::string& id) {
        const int before = Loads();
        Language()->SetValue(id);
        ASSERT_TRUE(app.Await([&] { return Loads() > before; }, 20));
    }
};

// One scene goes through the time before any load, a fallback and two plain switches. Setup("7")
// leads to the entry RES_TXT_TIT_07, so the title stays hidden until a dictionary with that entry
// has loaded.
TEST_F(Languages, AChosenLanguageWithoutAFileFallsBackAndEverythingFollows) {
    Show(std::string(WithAGreeting) + R"(
- name: Logo
  components:
    - Image
    - ScriptableTranslatableImage: { _currentLanguage: asset:CurrentLanguage, _translationKey: asset:Logo, _image: . }
- name: Slide
  components:
    - SlideObject:
        _translationDictionary: asset:TranslationDictionary
        title: Title
        OnProcessTextTitle: [{ target: Title, call: TextProcessor.ProcessText }]
  children:
    - name: Title
      components: [ShapingText, RTLTextProcessor, TextProcessor: { currentLanguage: asset:CurrentLanguage }]
)");
    const auto greeting = app.Get<Text>("Greeting");
    const auto slide = app.Get<Interfaces::SlideObject>("Slide");
    Spy noPicture(slide->OnImageNotFound);
    slide->Setup("7");
    EXPECT_EQ(slide->Name(), "Slide_7");
    EXPECT_EQ(noPicture.Count(), 1);
    EXPECT_FALSE(IsShown("Title"));
    EXPECT_EQ(greeting->GetText(), "HELLO");

    WriteSettings(R"({"DefaultLanguage": "ar"})");
    // The settings name ar, which has no file yet. That try logs one error, Exceptions turns ar
    // into es, and the language variable itself becomes es. Loaded is raised for the outcome and
    // not for the failed try, so it counts 1.
    app.Get<CurrentLanguageLoader>("Languages")->LoadCurrentLanguage();
    ASSERT_TRUE(app.Await([&] { return Loads() > 0; }, 20));
    // The change to es reaches the listener as well. Three more frames give a needless second load
    // the time to show up in the counts below.
    app.Step(3);
    EXPECT_EQ(app.Logged("Error loading dictionary from json"), 1);
    EXPECT_EQ(app.Logged("Translation entries found: 3"), 1);
    EXPECT_EQ(Loads(), 1);
    EXPECT_EQ(Language()->Text(), "es");
    EXPECT_EQ(greeting->GetText(), "Hola");
    EXPECT_TRUE(IsShown("Title"));
    EXPECT_EQ(TextOf("Title"), "Hola 7");
    EXPECT_EQ(app.Get<Image>("Logo")->GetSprite()->Name(), "logo_es");

    // With a file of its own ar no longer needs the exception. The picture has no logo_ar and was
    // given no exceptions, so it returns to the plain logo and not to logo_es.
    AddLanguage("ar", Hello);
    SwitchTo("ar");
    EXPECT_EQ(greeting->GetText(), HelloShaped);
    EXPECT_TRUE(greeting->IsRightToLeft());
    EXPECT_EQ(greeting->GetHorizontalAlignment(), HorizontalAlignment::Right);
    EXPECT_EQ(TextOf("Title"), HelloShaped + " 7");
    EXPECT_EQ(app.Get<Image>("Logo")->GetSprite()->Name(), "logo");

    SwitchTo("en");
    EXPECT_EQ(greeting->GetText(), "Hello");
    EXPECT_FALSE(greeting->IsRightToLeft());
    EXPECT_EQ(greeting->GetHorizontalAlignment(), HorizontalAlignment::Left);
}

TEST_F(Languages, SettingsThatNameNoSafeLanguageGiveTheSystems) {
    Show("- { name: Loader, components: [CurrentLanguageLoader: { _currentLanguage: asset:CurrentLanguage }] }");
    // Writing "none" first makes sure that the answer comes from this load and not from the round
    // before. No dictionary loader is in the scene to replace the value afterwards.
    const auto load = [&] {
        Language()->SetValue("none");
        app.Get<CurrentLanguageLoader>("Loader")->LoadCurrentLanguage();
        return Language()->Text();
    };
    EXPECT_EQ(load(), "en") << "no file, on a French device";

    app.Device().Script().language = "es";
    const std::string file = Utils::AndroidExternalStorageAccess::GetFilePath(
        CurrentLanguageLoader::LauncherSettingsFilename, "ZelvoConfig");
    // Some of these parse and still give no usable name: "../x" holds path characters, and the \n
    // inside the raw string is decoded by JSON into a line break. The device's es is used for all
    // of them.
    for (const char* settings : {R"({"DefaultLanguage": "../x"})", R"({"DefaultLanguage": "ar\n"})",
                                 R"({"DefaultLanguage": ""})", "{}", "null", "[", ""}) {
        WriteSettings(settings);
        EXPECT_EQ(load(), "es") << settings;
        // What is no JSON is kept aside, named, for the hub to write anew; what parses stays.
        const auto aside = Files::List(Path::Parent(file), Path::FileName(file) + ".corrupt-*");
        const bool isDamaged = settings == std::string_view("[") || settings == std::string_view("");
        EXPECT_EQ(Files::Exists(file), !isDamaged) << settings;
        ASSERT_EQ(aside.size(), isDamaged ? 1U : 0U) << settings;
        if (!isDamaged) continue;
        EXPECT_EQ(Files::ReadText(aside[0]), settings);
        // The log is not cleared between rounds, so the count is 1 after "[" and 2 after the last
        // round. Another order of the settings would change these numbers.
        EXPECT_EQ(app.Logged(file + " is damaged"), settings[0] == '[' ? 1 : 2);
        Files::Delete(aside[0]);
    }
    WriteSettings(R"({"DefaultLanguage": "pt-BR_2"})");
    EXPECT_EQ(load(), "pt-BR_2");
}

// A plain read of a pipe without a writer would block, and a source without an end would fill the
// memory. The loader has to pass over both, as if there were no settings, and the French device
// then gives en.
TEST_F(Languages, APipeOrALinkInThePlaceOfTheSettingsIsPassedOverWithAWarning) {
    Show("- { name: Loader, components: [CurrentLanguageLoader: { _currentLanguage: asset:CurrentLanguage }] }");
    const std::string file = Utils::AndroidExternalStorageAccess::GetFilePath(
        CurrentLanguageLoader::LauncherSettingsFilename, "ZelvoConfig");
    int round = 0;
    for (const Planted planted : {Planted::Pipe, Planted::LinkToZero}) {
        SCOPED_TRACE(NameOf(planted));
        const Plant plant(file, planted, R"({"DefaultLanguage": "es"})");
        // Measuring starts after the planting, so only the load counts. The limit of 1 << 20 is
        // 1,048,576 bytes, which a read without an end would soon exceed.
        const HeapPeak peak;
        app.Get<CurrentLanguageLoader>("Loader")->LoadCurrentLanguage();
        EXPECT_FALSE(plant.IsReleased()) << "the start waited on it";
        if (HeapPeak::IsMeasured()) EXPECT_LT(peak.Bytes(), 1 << 20);
        EXPECT_EQ(Language()->Text(), "en");
        EXPECT_EQ(app.Logged("The launcher settings are passed over. Could not read '" + file + "': it is a "),
                  ++round);
        EXPECT_TRUE(IsPlanted(file)) << "it is the hub's to replace, not to move";
    }
}

TEST_F(Languages, ADamagedFileIsLoggedAndChangesNothing) {
    Show("- { name: Languages, template: Languages }");
    SwitchTo("es");
    std::size_t errors = 0;
    // Besides broken JSON there are valid documents of the wrong shape: no list, entries that are
    // no objects, an entry without an id and an id given twice. A file is refused as a whole, so
    // neither "a" nor "b" replaces Hola.
    for (const char* file : {"", "[{", "{}", "null", "[null]", "[3]", R"([{"Text": "x"}])",
                             R"([{"TranslationId": "HELLO", "Text": "a"}, {"TranslationId": "HELLO", "Text": "b"}])"}) {
        app.AddFile("streaming/Definitions/es.json", file);
        app.Get<JsonTranslationDictionaryLoader>("Languages")->LoadDictionary();
        ++errors;
        // The total has to match exactly. Each of the eight files may add one error, and a second
        // line for the same file would upset this round or the next.
        ASSERT_TRUE(app.Await([&] { return app.Messages(LogLevel::Error).size() == errors; }, 5)) << file;
    }
    EXPECT_EQ(Loads(), 1);
    EXPECT_EQ(Language()->Text(), "es");
    EXPECT_EQ(Dictionary()->GetValue("HELLO"), "Hola");
}

// Before anything has loaded, the screens wait for the loaded event. A file that is damaged, empty or missing, the
// fallback's own included, raises it all the same, with the file named, and the texts show their keys.
TEST_F(Languages, WithoutAnyTranslationsTheTextsShowTheirKeys) {
    const std::string english = app.AddFile("streaming/Definitions/en.json", "");
    // Positions count from 1 and point just behind the input where it breaks off: the first text
    // has 34 characters and fails at 35, the blank one has 3 and fails at 4. An entry without a
    // value has the file deleted.
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {R"([{"TranslationId": "HELLO", "Text")", "en.json: invalid JSON at position 35"},
        {"", "en.json: invalid JSON at position 1"},
        {"  \n", "en.json: invalid JSON at position 4"},
        {std::nullopt, "There is no file "},
    };
    for (const auto& [file, expected] : cases) {
        SCOPED_TRACE(expected);
        ReplaceOrDelete(english, file);
        // The restart comes after the file has changed, so each round begins with nothing loaded.
        // Otherwise the dictionary and the count of loads would carry over.
        app.Restart();
        Show(WithAGreeting);
        const auto since = [&](LogLevel level, std::size_t before) {
            std::vector<std::string> lines = app.Messages(level);
            lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(before));
            return lines;
        };
        const std::size_t errors = app.Messages(LogLevel::Error).size();
        const std::size_t warned = app.Messages(LogLevel::Warning).size();
        app.Get<JsonTranslationDictionaryLoader>("Languages")->LoadDictionary();
        ASSERT_TRUE(app.Await([&] { return Loads() > 0; }, 5));
        app.Step(3);
        EXPECT_EQ(Loads(), 1);
        EXPECT_EQ(Language()->Text(), "en");
        EXPECT_EQ(app.Get<Text>("Greeting")->GetText(), "HELLO");
        const std::vector<std::string> warnings = since(LogLevel::Warning, warned);
        const std::vector<std::string> told = file ? since(LogLevel::Error, errors) : warnings;
        EXPECT_TRUE(std::ranges::any_of(told, [&](const std::string& line) { return Contains(line, expected); }))
            << Join(told, "\n");
        EXPECT_TRUE(std::ranges::any_of(warnings, [&](const std::string& line) {
            return Contains(line, "en.json") && Contains(line, "the texts show their keys");
        })) << Join(warnings, "\n");
    }
}

// The load of "missing" begins first but may end last. Neither its failure nor a fallback may undo
// the choice of es, so five more frames pass before the check.
TEST_F(Languages, OfTwoQuickSwitchesTheLastHolds) {
    Show("- { name: Languages, template: Languages }");
    Language()->SetValue("missing");
    SwitchTo("es");
    app.Step(5);
    EXPECT_EQ(Language()->Text(), "es");
    EXPECT_EQ(Dictionary()->GetValue("HELLO"), "Hola");
}

// Starting from en, four calls give es, ar, en and es. The test language follows, and the second
// call returns to the es that came before it. No frame is stepped in between, and no fallback for
// ar is recorded.
TEST_F(Languages, TheChangerCyclesAndComesBackFromTheTestLanguage) {
    Show("- { name: Languages, template: Languages }");
    const auto changer = app.Get<OnDemandLanguageChanger>("Languages");
    Spy languages(Language()->OnValueChangedTo);
    for (int i = 0; i < 4; ++i) changer->ChangeLanguageInOrder();
    for (int i = 0; i < 2; ++i) changer->ChangeToTestLanguage();
    EXPECT_THAT(languages.Values(), ElementsAre("es", "ar", "en", "es", "test", "es"));
}

TEST_F(Languages, ATextWithoutADictionaryCanLoadOneAtOnce) {
    AddLanguage("en_b", "Hi");
    Show("- { name: Greeting, components: [Text, ScriptableTranslatableText: { _translationKey: asset:HELLO }] }");
    EXPECT_EQ(app.Logged("[Localization] Translation dictionary missing: HELLO"), 1);

    const auto text = app.Get<ScriptableTranslatableText>("Greeting");
    text->FindTranslationDictionary();
    text->Translate();
    EXPECT_EQ(TextOf("Greeting"), "Hi");
    EXPECT_FALSE(AssetGeneration::DictionaryLoader::LoadDictionary("es"));
}

TEST_F(Languages, TextsAreJoinedFromTranslationsAndValues) {
    // The suffix '\n' stands in single quotes within a raw string, so it arrives as a backslash
    // and an n, and the component makes a line break of it. The null in the list adds nothing and
    // must not stop the entries behind it.
    Show(R"(
        - { name: Languages, template: Languages }
        - name: Around
          components:
            - Text
            - ScriptableTranslatableTextIntParameter:
                { _translationDictionary: asset:TranslationDictionary, parameter: asset:Score, _translationKeySecondPart: asset:HELLO }
        - name: Unconnected
          components: [Text, ScriptableTranslatableTextIntParameter: { _translationKeySecondPart: asset:UNKNOWN }]
        - name: Complex
          components:
            - Text
            - ScriptableTranslatableComplexText:
                _translationDictionary: asset:TranslationDictionary
                textAssetList:
                  - StringTextAsset: { Variable: asset:HELLO, suffix: '\n' }
                  - null
                  - StringTextAsset: { Variable: asset:Logo, needsTranslation: false, suffix: ": " }
                  - IntTextAsset: { Variable: asset:Score }
            - ScriptableTranslatableVariable: { _translationDictionary: asset:TranslationDictionary, _translationKey: asset:HELLO }
    )");
    EXPECT_EQ(app.Logged("[Localization] Translation dictionary missing: UNKNOWN"), 1);
    EXPECT_EQ(app.Logged("[Localization] Translation key missing: Complex"), 1);

    SwitchTo("es");
    // Complex takes the new 6 at once, while Around still shows the 5 it was joined with. Around
    // has no key for its first part, so its text begins with the space before the number.
    app.GetAsset<IntVariable>("Score")->SetValue(6);
    EXPECT_EQ(TextOf("Around"), " 5 Hola");
    EXPECT_EQ(TextOf("Complex"), "Hola\nlogo: 6");
    EXPECT_EQ(app.GetAsset<StringVariable>("HELLO")->Text(), "Hola");
}

TEST_F(Languages, AVideoFallsBackOnAnotherLanguageAndADamagedPictureOnThePlainOne) {
    app.AddFile("assets/Sprites/logo_ar.png", "no picture");
    Show(R"(
        - name: Media
          components:
            - Image
            - VideoPlayer
            - ScriptableTranslatableImage: { _currentLanguage: asset:CurrentLanguage, _translationKey: asset:Logo, _image: . }
            - ScriptableTranslatableVideo:
                { _currentLanguage: asset:CurrentLanguage, _translationKey: asset:Logo, _video: ., _defaultLanguageExceptions: asset:Exceptions }
    )");
    EXPECT_THAT(app.Messages(LogLevel::Error), ElementsAre("No video found for translation key: logo"));

    Spy ready(app.Get<ScriptableTranslatableVideo>("Media")->OnVideoReadyToPlay);
    // For ar the video follows the exception to logo_es. The picture tries the damaged logo_ar,
    // shows the plain logo instead and leaves an exception that names the bad file.
    Language()->SetValue("ar");
    EXPECT_EQ(ready.Count(), 1);
    EXPECT_EQ(app.Get<VideoPlayer>("Media")->Clip()->Name(), "logo_es");
    EXPECT_EQ(app.Get<Image>("Media")->GetSprite()->Name(), "logo");
    EXPECT_THAT(app.TakeExceptions(), ElementsAre(HasSubstr("logo_ar")));
}

using RightToLeft = UiKitTest;

TEST_F(RightToLeft, OnlyArabicIsShapedUnlessTheSettingsSayOtherwise) {
    const RTLFixSettings usual, always{.onlyIfArabicDetected = false}, never{.enabled = false};
    EXPECT_EQ(RtlTextUtility::FixIfNeeded({}, "\u200F" + Hello, nullptr, &usual), HelloShaped);
    EXPECT_EQ(RtlTextUtility::FixOnlyTextIfNeeded(Hello, nullptr, &usual), ReverseCharacters(HelloShaped));
    EXPECT_EQ(RtlTextUtility::FixOnlyTextIfNeeded("´Hi", nullptr, &usual), "´Hi");
    EXPECT_EQ(RtlTextUtility::FixIfNeeded({}, "Hi", nullptr, &always), "iH");
    EXPECT_EQ(RtlTextUtility::FixIfNeeded({}, Hello, nullptr, &never), Hello);
    EXPECT_EQ(RtlTextUtility::RemoveArabicChars("a" + Hello + "1😀"), "a1😀");
    // The byte FF never occurs in UTF-8, and D9 opens a two-byte character whose second byte is
    // absent here. Broken input of this kind must not throw.
    EXPECT_NO_THROW(RtlTextUtility::FixIfNeeded({}, Hello + "\xFF\xD9", nullptr, &usual));
}

// The field keeps the text in the order it was typed, and only the label's processed form is
// shaped and reversed. Code that reads the field therefore gets Hello unchanged.
TEST_F(RightToLeft, AFieldIsShapedAndAlignedWhileItHoldsArabic) {
    Show("- { name: Name, template: Field, components: [RTLInputFieldRuntimeToggle] }");
    const Ref<Text> label = Field("Name")->TextComponent();
    UiDriver::Fill("Name", Hello);
    EXPECT_EQ(Field("Name")->GetText(), Hello);
    EXPECT_EQ(label->ProcessedText(), ReverseCharacters(HelloShaped));
    EXPECT_EQ(label->GetHorizontalAlignment(), HorizontalAlignment::Right);

    app.Get<RTLInputFieldRuntimeToggle>("Name")->SetRTL(false);
    EXPECT_EQ(label->ProcessedText(), Hello);
    EXPECT_EQ(label->GetHorizontalAlignment(), HorizontalAlignment::Left);
}

} // namespace
} // namespace Zelvo::Testing
