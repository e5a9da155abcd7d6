/*
 * Runs a translated form in a window on a virtual display, feeding it mouse and key events and
 * reading back pixels and variable assets. The fixture adds assets, dictionaries and templates
 * first, then loads a form that refers to them and steps once. The test fills the form in Spanish
 * from the keyboard and follows the values into the variables, then loads Arabic and looks at
 * where the title's characters stand. Input from the display takes effect some frames later, so
 * waits join the steps.
 */
#include "UiKitTest.h"
#include "support/VirtualDisplay.h"
#include "ui/languages/DictionaryLoader.h"
#include "window/Screenshot.h"
#include "window/Window.h"

namespace Zelvo::Testing {
namespace {

/// A translated form whose controls write variables.
class FormInAWindow : public testing::Test {
protected:
    FormInAWindow() {
        app.AddAssets(R"(
            TranslationDictionary: StringDictionary
            TITLE: StringVariable
            HELP: StringVariable
            REMEMBER: StringVariable
            Mail: StringVariable
            Name: StringVariable
            Remember: BoolVariable
        )");
        app.AddFile("streaming/Definitions/es.json", R"([
            {"TranslationId": "TITLE", "Text": "Iniciar sesión"},
            {"TranslationId": "HELP", "Text": "¿Primera vez? Escribe tu correo y tu nombre para empezar las 12 prácticas de Zelvo XR (nivel 1)."},
            {"TranslationId": "REMEMBER", "Text": "Recuérdame"}])");
        // The help mixes Arabic with Latin letters, digits and brackets, so the pictures compared
        // later hold text of both directions.
        app.AddFile("streaming/Definitions/ar.json", R"([
            {"TranslationId": "TITLE", "Text": "تسجيل الدخول"},
            {"TranslationId": "HELP", "Text": "هل هذه أول مرة؟ اكتب بريدك الإلكتروني واسمك لبدء 12 تدريبا من Zelvo XR (المستوى 1) في هذا الجهاز الآن."},
            {"TranslationId": "REMEMBER", "Text": "تذكرني"}])");
        app.AddTemplate("Label", R"(
            parameters: { key: null, size: 20 }
            components:
              - Text: { fontSize: $size }
              - ScriptableTranslatableText: { _translationDictionary: asset:TranslationDictionary, _translationKey: $key }
        )");
        // Name passes no next field and so keeps the null, yet the test expects Tab to lead from
        // it to Remember, the control below.
        app.AddTemplate("Entry", R"(
            parameters: { variable: null, next: null }
            components:
              - Rectangle: { height: 52 }
              - Image: { color: "#11151c", radius: 10 }
              - InputField: { textComponent: Value, OnValueChanged: [{ target: $variable, call: SetValue }] }
              - InputTabNavigation: { _nextInputField: $next }
              - RTLInputFieldRuntimeToggle
            children: [{ name: Value, components: [Rectangle: { margin: [0, 14] }, Text: { fontSize: 20 }] }]
        )");
        app.Load(R"(
            - name: Canvas
              components: [Canvas]
              children:
                - name: Card
                  components:
                    - Rectangle: { width: 520 }
                    - ContentFitter
                    - Image: { color: "#1c222d", radius: 16 }
                    - VerticalLayout: { padding: 24, spacing: 16 }
                  children:
                    - { name: Title, template: Label, with: { key: asset:TITLE, size: 32 } }
                    - { name: Help, template: Label, with: { key: asset:HELP } }
                    - { name: Mail, template: Entry, with: { variable: asset:Mail, next: //Name } }
                    - { name: Name, template: Entry, with: { variable: asset:Name } }
                    - name: Remember
                      template: Label
                      with: { key: asset:REMEMBER }
                      components: [Toggle, SingleBoolToggle: { _boolVariable: asset:Remember }]
        )");
        app.Step();
    }

    bool Eventually(const std::function<bool()>& condition) { return app.Await(condition, 20); }
    // Reads the asset and not the field, so a match shows that OnValueChanged has reached
    // SetValue.
    std::string ValueOf(std::string_view variable) const { return app.GetAsset<StringVariable>(variable)->Text(); }

    // Members are built in this order and destroyed in reverse, so the display exists before the
    // window opens and until it has closed.
    VirtualDisplay display;
    TestApp app{{UiKit::RegisterTypes}};
    Windowing::Window window{"Form"};
};

TEST_F(FormInAWindow, RealKeysReachTheVariablesAndArabicRunsFromTheRight) {
    using Localization::AssetGeneration::DictionaryLoader;
    // Takes both pictures anew at each try and compares them byte by byte, with no tolerance.
    const auto showsThePicture = [&] { return display.Capture().rgba == Windowing::TakeScreenshot().rgba; };
    const auto isReadFromTheRight = [&] {
        const Ref<Text> title = app.Get<Text>("Title");
        return title->CharacterOnScreen(0).corner.x > title->CharacterOnScreen(1).corner.x;
    };
    DictionaryLoader::LoadDictionary("es");
    ASSERT_TRUE(Eventually(showsThePicture));
    EXPECT_FALSE(isReadFromTheRight());

    display.Click(app.Get<Rectangle>("Mail")->OnScreen().Center());
    // Keys go to whatever has focus, so typing before the click has taken effect would lose
    // characters.
    ASSERT_TRUE(Eventually([&] { return app.Get<InputField>("Mail")->IsFocused(); }));
    display.Type("año@x.org");
    display.Press("Tab");
    ASSERT_TRUE(Eventually([&] { return app.Get<InputField>("Name")->IsFocused(); }));
    display.Type("Ana");
    display.Press("Tab");
    ASSERT_TRUE(Eventually([&] { return app.Get<Toggle>("Remember")->IsSelected(); }));
    display.Press("space");
    EXPECT_TRUE(Eventually([&] { return app.GetAsset<BoolVariable>("Remember")->Value(); }));
    // No wait is needed here: the space was pressed after the typing, and its effect has already
    // been seen.
    EXPECT_EQ(ValueOf("Mail"), "año@x.org");
    EXPECT_EQ(ValueOf("Name"), "Ana");

    DictionaryLoader::LoadDictionary("ar");
    // Filled through UiDriver, not the display's keyboard, with Arabic and digits in one value.
    UiDriver::Fill("Name", "سلام علي 25");
    EXPECT_TRUE(isReadFromTheRight());
    EXPECT_TRUE(Eventually(showsThePicture));
}

} // namespace
} // namespace Zelvo::Testing
