/*
 * Drives result checklists, observation slides and text suggestions through small scenes, and
 * judges them mainly by the texts visible under an object named List. The fixtures' constructors
 * add assets and templates, and Open then loads a scene that refers to them by name. Assets keep
 * their state from one Open to the next, so a test can set a task or a variable once and try
 * several components on it. Statuses and flags are usually set before the builder is called.
 */
#include "records/RecordsTest.h"
#include "records/registration/RegistrationForm.h"
#include "records/results/ObservationSlides.h"
#include "records/results/ResultChecklist.h"
#include "ui/paging/SlideObject.h"

namespace Zelvo::Testing {
namespace {

using namespace Tasks;
using namespace Stadistics;

/// Shows its id.
class PlainSlide : public Component, public Interfaces::ISlide {
public:
    void Setup(const std::string& id) override { GetComponent<Text>()->SetText(id); }
};

class Screens : public RecordsTest {
protected:
    /// The texts that can be seen under "List".
    Texts Shown() {
        Texts texts;
        // Texts of inactive objects are not gathered, so a hidden verdict is simply absent from
        // the result. The order is that of the hierarchy, which lets ElementsAre check the order
        // of the lines too.
        for (const auto& text : app.Find("List")->GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
        return texts;
    }
};

class Results : public Screens {
protected:
    Results() {
        App().Types().Add<PlainSlide>();
        // C has a single Id that holds two numbers: it makes one checklist line but two slides.
        // Plain gives no value and so counts as false.
        app.AddAssets(R"(
            Words: StringDictionary
            A: { Task: { Id: T_01_A } }
            B: { Task: { Id: T_02_B } }
            C: { Task: { Id: "3, 4" } }
            Obs_X_1: { BoolVariable: { _value: true } }
            Plain: BoolVariable
            Obs_2: { BoolVariable: { _value: true } }
            Flags: { BoolVariableRuntimeSet: { _items: [asset:Obs_X_1, asset:Plain, asset:Obs_2] } }
            Ids: StringList)");
        // Both verdict children start active, so a line with a single verdict proves that the
        // evaluation switched the other one off.
        app.AddTemplate("Line", R"(
            components:
              - Text
              - ResultChecklistObject: { _translationDictionary: asset:Words, _labelText: ., _usingPreconfiguredObject: true,
                                         _correctEvaluationObject: Yes, _incorrectEvaluationObject: No }
            children:
              - { name: Yes, components: [Text: { text: passed }] }
              - { name: No, components: [Text: { text: failed }] })");
        app.AddTemplate("Slide", "components: [Text, PlainSlide]");
    }

    template <class T>
    Ref<T> Open(std::string_view fields) {
        // Pages starts inactive in each scene, so HasPages turns true only when the component
        // under test shows it. The doubled braces are literal ones for fmt; the given fields land
        // between the innermost pair.
        app.Load(
            fmt::format("- name: List\n- {{name: Pages, active: false}}\n- {{name: Screen, components: [{}: {{{}}}]}}",
                        ShortTypeName(typeid(T)), fields));
        return app.Get<T>("Screen");
    }
    void Switch(const char* task, const std::string& status) {
        app.GetAsset<Task>(task)->SwitchStatus(app.GetAsset<TaskStatus>("Tasks/" + status));
    }
    bool HasPages() { return app.Find("Pages")->IsActiveSelf(); }

    // Both prefixes end with a comma, so that a test can append its own fields directly.
    const std::string lines = "_checklistTemplate: template:Line, _checklistParent: /List, ";
    const std::string slides =
        "_observationSlideTemplate: template:Slide, _observationSlidesParent: /List, _paginationControls: /Pages, ";
};

TEST_F(Results, TheChecklistFollowsTheOrderOfEvaluationAndTheLanguage) {
    const auto builder = Open<ResultScreenChecklistBuilder>(
        lines + "_failedChecks: asset:Tasks/Failed, _passedChecks: asset:Tasks/Passed");
    Switch("A", "Passed");
    // The step gives A an earlier time than the other two. C and B then switch at the same moment,
    // and the failed B is listed before C although it switched after it.
    app.Step();
    Switch("C", "Passed");
    Switch("B", "Failed");
    builder->BuildChecklist();
    EXPECT_THAT(Shown(),
                ElementsAre("RES_TXT_CHK_01_A", "passed", "RES_TXT_CHK_02_B", "failed", "RES_TXT_CHK_3, 4", "passed"));

    // The third label is inactive while the words change, so it must catch up when it is enabled
    // again. As incomplete it then shows neither verdict, and nothing follows "Load".
    builder->TaskLabels.at(2)->Owner().SetActive(false);
    app.GetAsset<StringDictionary>("Words")->SetValue(
        std::make_shared<StringDictionary::Dictionary>(StringDictionary::Dictionary{
            {"RES_TXT_CHK_01_A", "Belt"}, {"RES_TXT_CHK_02_B", "Horn"}, {"RES_TXT_CHK_3, 4", "Load"}}));
    builder->TaskLabels.at(2)->Owner().SetActive(true);
    builder->TaskLabels.at(2)->DisplayAsIncomplete();
    EXPECT_THAT(Shown(), ElementsAre("Belt", "passed", "Horn", "failed", "Load"));
}

TEST_F(Results, AChecklistOfVariablesMayShowItsVerdictsByIcon) {
    // Takes the place of the fixture's template of the same name. The icon starts inactive, and
    // the verdict is told by its colour alone.
    app.AddTemplate("Line", R"(
        components:
          - Text
          - ResultChecklistObject: { _translationDictionary: asset:Words, _labelText: ., _databasePrefix: "", _evaluationIcon: Icon,
                                     _correctColor: "#00ff00", _incorrectColor: "#ff0000" }
        children: [{ name: Icon, active: false, components: [Image] }])");
    Open<ResultChecklistGenerator>(lines + "_checklistsToShow: asset:Flags")->GenerateChecklist();
    // Of Obs_X_1 the label keeps X_1, while Obs_2, with just two parts, stays whole. Plain is
    // false and gets the red icon below.
    EXPECT_THAT(Shown(), ElementsAre("X_1", "Plain", "Obs_2"));
    std::vector<Color> colors;
    for (const auto& icon : FindComponents<Image>()) colors.push_back(icon->GetColor());
    EXPECT_THAT(colors, ElementsAre(Color::Green, Color::Red, Color::Green));
}

TEST_F(Results, AFailedTaskGivesASlideForEachOfItsIds) {
    const auto builder = Open<ResultScreenObservationsBuilder>(slides + "_slidesToShow: asset:Tasks/Failed");
    Switch("C", "Failed");
    builder->BuildObservationSlides();
    EXPECT_THAT(Shown(), ElementsAre("3", "4"));
    EXPECT_TRUE(HasPages());

    const auto ids = app.GetAsset<StringList>("Ids");
    const Spy changed(ids->OnValueChanged);
    const auto loader = Open<ObservationSlidesLoader>(
        "_statusToShowAsObservations: asset:Tasks/Failed, _resultScreenSlidesIds: asset:Ids, " +
        Noting({"_onObservationSlidesLoaded"}));
    // Loading twice must not add the ids twice. The list takes "3, 4" as one item, its change
    // event stays silent, and the loaded event still fires both times.
    loader->LoadObservationSlidesIds();
    loader->LoadObservationSlidesIds();
    EXPECT_THAT(ids->Items(), ElementsAre("3, 4"));
    EXPECT_EQ(changed.Count(), 0);
    EXPECT_EQ(Notes().size(), 2);
}

TEST_F(Results, TrueObservationsGiveSlidesAndThePageControlsComeLast) {
    // The slides are there after 1.5 seconds, the page controls only by 2.5.
    Open<ObservationSlidesGenerator>(slides + "_observationSlidesToShow: asset:Flags")->SpawnObservationSlides(1);
    app.RunFor(1.5f);
    EXPECT_THAT(Shown(), ElementsAre("1", "2"));
    EXPECT_FALSE(HasPages());
    app.RunFor(1);
    EXPECT_TRUE(HasPages());

    // One true flag is left, and spawning twice tells the two rules apart: counting the set finds
    // a single slide and hides the controls, while counting children under List shows them.
    SetFlag("Obs_2", false);
    for (const std::string counted : {"RuntimeSetBased", "ChildrenBased"}) {
        const auto generator = Open<ObservationSlidesGenerator>(
            slides + "_observationSlidesToShow: asset:Flags, _paginationControlsDependency: " + counted);
        generator->SpawnObservationSlides();
        generator->SpawnObservationSlides();
        EXPECT_EQ(HasPages(), counted == "ChildrenBased");
    }
}

class Form : public Screens {
protected:
    Form() {
        // The words differ in case, accent and punctuation: 'a.(b)' shows that typed text is
        // matched literally, and Ángel that ignoring case also works beyond ASCII.
        app.AddAssets(R"(
            Input: StringVariable
            Known: { StringList: { _value: [Ana, banana, 'a.(b)', Ángel, anabel] } }
            Remembered: StringList
            Company: CompanyStringFormatValidator)");
        app.AddTemplate("Suggestion", "components: [Text, TextSuggestion: {_textComponent: .}]");
    }

    Ref<TextSuggestionsController> Open(std::string_view fields = "") {
        app.Load(fmt::format("- {{name: List, components: [GridLayout, TextSuggestionsController: "
                             "{{_textSuggestionTemplate: template:Suggestion, "
                             "_suggestionLayout: ., _inputText: asset:Input, _suggestionList: asset:Known, "
                             "_tempSuggestionList: asset:Remembered, _maxSuggetions: 2, {}}}]}}",
                             fields));
        app.Step();
        return app.Get<TextSuggestionsController>("List");
    }
};

TEST_F(Form, ACompanyNameGetsOneBlankBeforeItsLegalForm) {
    // "CASAS" is split before SAS, and a lone "Inc" still gets its blank. "SxLx sl" stays as it
    // is, so dots match just dots and lower case is no legal form.
    const std::pair<OptionalText, const char*> cases[] = {
        {"AcmeSL", "Acme SL"}, {"Acme  S.L.", "Acme S.L."}, {"AcmeLtd.", "Acme Ltd."}, {"CASAS", "CA SAS"},
        {"Inc", " Inc"},       {"Acme\tSA", "Acme\tSA"},    {"SxLx sl", "SxLx sl"},    {std::nullopt, ""}};
    Utils::StringToFormat entry;
    entry.stringVariable = app.GetAsset<StringVariable>("Input");
    for (const auto& [typed, tidied] : cases) {
        SetText("Input", typed);
        app.GetAsset<CompanyStringFormatValidator>("Company")->AutoFix(entry);
        EXPECT_EQ(entry.stringVariable->Value(), tidied);
    }
}

TEST_F(Form, TheFirstMatchesAreSuggested) {
    // At most two are suggested: "ana" is in Ana, banana and anabel, and the last is cut off.
    // Matching the beginning drops banana, and heeding case drops Ana.
    const std::tuple<const char*, OptionalText, Texts> cases[] = {
        {"", "ana", {"Ana", "banana"}},
        {"", "án", {"Ángel"}},
        {"", ".(", {"a.(b)"}},
        {"", " ", {}},
        {"", std::nullopt, {}},
        {"_justSuggestionsByInitText: true", "ana", {"Ana", "anabel"}},
        {"_caseSensitive: true", "ana", {"banana", "anabel"}},
        {"_caseSensitive: true, _justSuggestionsByInitText: true", "ana", {"anabel"}}};
    for (const auto& [fields, typed, suggested] : cases) {
        Open(fields);
        // "b" first puts suggestions up, so an empty result proves that the old ones were taken
        // away.
        SetText("Input", "b");
        SetText("Input", typed);
        EXPECT_EQ(Shown(), suggested) << fields << ToText(typed);
    }
}

TEST_F(Form, WhatWasTypedIsSuggestedFromTheNextStartOn) {
    const auto controller = Open();
    for (const char* typed : {"zoe", "zoe", "anonymous@zoo", "Ángel"}) {
        SetText("Input", typed);
        controller->AddTempSuggestion();
    }
    SetText("Input", "zo");
    EXPECT_THAT(Shown(), IsEmpty());

    Open();
    // Ángel was known already and zoe was added twice, yet each appears once. The entry with an @
    // is not suggested for "zo", although it contains it.
    SetText("Input", "Ángel");
    EXPECT_THAT(Shown(), ElementsAre("Ángel"));
    SetText("Input", "zo");
    EXPECT_THAT(Shown(), ElementsAre("zoe"));
    FindComponent<TextSuggestion>()->OnSubmit();
    EXPECT_EQ(app.GetAsset<StringVariable>("Input")->Text(), "zoe");
}

} // namespace
} // namespace Zelvo::Testing
