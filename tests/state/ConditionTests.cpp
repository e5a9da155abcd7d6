/*
 * Checks how conditions over shared assets answer and when they report. The fixture declares the
 * assets, and the tests then set conditions up from text in two forms: as assets of their own, and
 * embedded in a composite held by a component or by a shared object. Tables settle the plain
 * answers. The later tests change a variable or raise a channel, then compare what was heard, in
 * order, with the expected words. Because that order is part of the expectation, moving a raise, a
 * check or a load within a test changes its meaning.
 */
#include "StateTest.h"
#include "state/collections/StringList.h"
#include "state/conditions/ConditionAssets.h"
#include "state/conditions/ScriptableVariablesChecker.h"
#include "state/conditions/embedded/ConditionHolders.h"

namespace Zelvo::Testing {
namespace {

class Conditions : public StateTest {
protected:
    // Runs before each test body, so a test can refer to these assets by name at once. Place and
    // Word are not given a value here, and the tests below rely on both reading as null.
    Conditions() {
        // Highest and Lowest sit at the two ends of a 32-bit int so that a comparison made by
        // subtracting would show itself: 2147483647 - (-1) does not fit in an int, nor does
        // -2147483648 - 1.
        Declare(R"(
            Highest: { IntVariable: { _value: 2147483647 } }
            Lowest: { IntVariable: { _value: -2147483648 } }
            Country: { StringVariable: { _value: España } }
            Blank: { StringVariable: { _value: '' } }
            NoList: StringList
            Some: { StringList: { _value: [a, x] } }
            All: { StringList: { _value: [a, b, x] } }
            Chosen: { AssetObjectVariable: { _value: asset:Bell } }
        )");
        // 1.5 has an exact binary form, so the distances to the references in the tables are not
        // blurred by the stored value.
        ratio->SetValue(1.5f);
        point->SetValue({1, 2, 3});
    }

    // Loads a component whose composite is built from the given fields, and returns the composite
    // inside that component. The reference is good for as long as the component lives, so call
    // this again after anything that replaces or destroys It.
    MultipleVariableCondition& PutEmbedded(const std::string& composite) {
        Put("VariableConditionsBehaviour: { condition: { " + composite + " } }");
        return app.Get<VariableConditionsBehaviour>("It")->condition;
    }
};

TEST_F(Conditions, AssetsAnswerByTheirOperands) {
    // Rows leave their last brace open for the loop to close. Floats count as equal within a small
    // distance: 1.5 matches 1.5005 but not 1.502. With minDifference 0.5 and reference 1 the
    // distance is exactly 0.5, which is neither equal nor HIGHER. An operand outside the known
    // ones, such as 9, gives false. A null reference matches the null Word, while a reference to
    // Blank does not. A composite without conditions holds by default and fails under OR.
    const std::pair<std::string, bool> cases[] = {
        {"VariableCondition: {", false},
        {"BoolCondition: { variable: asset:Flag, _reference: false", true},
        {"IntCondition: { variable: asset:Highest, _reference: -1, operand: HIGHER", true},
        {"IntCondition: { variable: asset:Lowest, _reference: 1, operand: LOWER", true},
        {"IntCondition: { variable: asset:Score, _reference: asset:Limit, operand: HIGHER", false},
        {"IntCondition: { variable: asset:Score, _reference: asset:Limit, operand: LOWER_OR_EQUAL", true},
        {"IntCondition: { variable: asset:Score, operand: 9", false},
        {"FloatCondition: { variable: asset:Ratio, reference: 1.5005", true},
        {"FloatCondition: { variable: asset:Ratio, reference: 1.502", false},
        {"FloatCondition: { variable: asset:Ratio, reference: 1.502, operand: LOWER", true},
        {"FloatCondition: { variable: asset:Ratio, reference: 1, minDifference: 0.5", false},
        {"FloatCondition: { variable: asset:Ratio, reference: 1, minDifference: 0.5, operand: HIGHER", false},
        {"StringCondition: { variable: asset:Country, _reference: España", true},
        {"StringCondition: { variable: asset:Country, _reference: ESPAÑA", false},
        {"StringCondition: { variable: asset:Word, _reference: null", true},
        {"StringCondition: { variable: asset:Word, _reference: asset:Blank", false},
        {"Vector3Condition: { variable: asset:Point, _reference: [1, 2.0005, 3]", true},
        {"Vector3Condition: { variable: asset:Point, _reference: [1, 2, 3.01]", false},
        {"TransformCondition: { variable: asset:Place", true},
        {"TransformCondition: { variable: asset:Place, operand: IS_NOT_NULL", false},
        {"EventCondition: { _scriptableEvent: asset:Bell", true},
        {"MultipleCondition: {", true},
        {"MultipleCondition: { operand: OR", false},
        // The empty entry would throw if it were asked.
        {"MultipleCondition: { conditions: [asset:Case0, null]", false},
        {"MultipleCondition: { conditions: [asset:Case0, asset:Case1, null], operand: OR", true},
    };
    // The position of a row gives its asset name, and the composite rows at the end refer back to
    // those names. Case0 has to stay a false condition and Case1 a true one, so new rows belong
    // after them.
    for (int number = 0; const auto& [condition, expected] : cases) {
        const std::string name = fmt::format("Case{}", number++);
        // The first closing brace ends the condition that the row left open and the second ends
        // the asset, so row 0 becomes "Case0: { VariableCondition: { } }". Declaring inside the
        // loop means that the earlier cases exist by the time a composite names them.
        Declare(fmt::format("{}: {{ {} }} }}", name, condition));
        EXPECT_EQ(app.GetAsset<VariableCondition>(name)->IsSatisfied(), expected) << condition;
    }
}

TEST_F(Conditions, EmbeddedOnesAnswerByTheirOperands) {
    // Ends after a comma, so that a row adds its remaining fields directly.
    const std::string country = "StringVariableCondition: { variable: asset:Country, ";
    // A list of references holds when one of them matches: Score is 0, so [3, asset:Limit] passes
    // through Limit, and an empty list matches nothing. Text is compared without regard to case
    // unless CASESENSITIVE is given, and that covers ñ too, so AÑ is found in España. A null
    // reference is contained in nothing. For lists, operand 1 holds for [a, b, x] against [a, x]
    // but fails against an empty reference, while operand 2 fails for that first pair and holds
    // when the variable's own list is empty.
    const std::pair<std::string, bool> cases[] = {
        {"IntVariableCondition: { variable: asset:Score, _references: [3, asset:Limit], operand: EQUAL", true},
        {"IntVariableCondition: { variable: asset:Score, operand: EQUAL", false},
        {"IntVariableCondition: { variable: asset:Lowest, _references: [1], operand: LOWER", true},
        {"FloatVariableCondition: { variable: asset:Ratio, reference: 1.4, operand: HIGHER", true},
        {country + "_references: [x, ESPAÑA]", true},
        {country + "_references: [ESPAÑA], comparison: CASESENSITIVE", false},
        {country + "_references: [AÑ], operand: VARIABLECONTAINSREFERENCE", true},
        {country + "_references: [AÑ], operand: VARIABLECONTAINSREFERENCE, comparison: CASESENSITIVE", false},
        {country + "_references: [''], operand: VARIABLECONTAINSREFERENCE", true},
        {country + "_references: [null], operand: VARIABLECONTAINSREFERENCE", false},
        {country + "_references: [en españa], operand: REFERENCECONTAINSVARIABLE", true},
        {country + "operand: ISNOTEMPTY", true},
        {"StringVariableCondition: { variable: asset:Word, operand: ISEMPTY", true},
        {"StringVariableCondition: { variable: asset:Word, _references: ['']", false},
        {"StringListCondition: { variable: asset:NoList", true},
        {"StringListCondition: { variable: asset:Some, operand: NOTEMPTY", true},
        {"StringListCondition: { variable: asset:All, _reference: asset:Some, operand: 1", true},
        {"StringListCondition: { variable: asset:All, _reference: asset:NoList, operand: 1", false},
        {"StringListCondition: { variable: asset:All, _reference: asset:Some, operand: 2", false},
        {"StringListCondition: { variable: asset:NoList, _reference: asset:Some, operand: 2", true},
        {"Vector3VariableCondition: { variable: asset:Point, _references: [[0, 0, 0], [1, 2, 3]]", true},
        {"Vector3VariableCondition: { variable: asset:Point", false},
        {"TransformVariableCondition: { variable: asset:Place, _references: [.]", false},
        {"TransformVariableCondition: { variable: asset:Place, operand: IS_NULL", true},
        {"AssetObjectVariableCondition: { variable: asset:Chosen, _referencesWithEvents: [{ _reference: asset:Horn }]",
         false},
        {"MultipleVariableCondition: { operand: OR", false},
    };
    for (const auto& [condition, expected] : cases) {
        // The row is the sole entry of a composite with the default operand, so the composite's
        // answer is the row's own. The brace before the bracket closes what the row left open.
        EXPECT_EQ(PutEmbedded("conditions: [" + condition + " }]").IsSatisfied(), expected) << condition;
    }
}

TEST_F(Conditions, ACompositeAssetChecksItselfWheneverAPartReports) {
    // Raised before Rung exists. The first check below still fails although Gone holds for the
    // null Place, so a raise counts for an event condition only once that condition is there to
    // hear it.
    bell->Raise(nullptr);
    Declare(R"(
        Rung: { EventCondition: { _scriptableEvent: asset:Bell, _raisedExpected: true, _dispatchOnChange: true } }
        Gone: { TransformCondition: { variable: asset:Place, operand: IS_NULL } }
        Both:
          MultipleCondition:
            conditions: [asset:Rung, asset:Gone]
            _dispatchOnChange: true
            OnConditionSatistied: <yes>
            OnConditionUnsatisfied: <no>
    )");
    // Asking through a checker leaves the composite's own record alone: the checker reports a
    // failure, yet lastStatus stays "not checked" and neither of the composite's events is heard.
    const auto both = app.GetAsset<VariableCondition>("Both");
    const auto checker = SceneObject::Create("It")->AddComponent<ConditionChecker>();
    checker->condition = both;
    const Spy failed(checker->OnConditionCheckFailed);
    checker->Check();
    EXPECT_EQ(failed.Count(), 1);
    EXPECT_EQ(both->lastStatus, "not checked");

    // With a transform in Place, Gone stops holding. It says nothing about this, since it is not
    // set to dispatch on change.
    place->SetValue(checker->GetTransform());
    // Rung now hears the raise and reports it, which makes the composite check itself. Gone fails,
    // so this is the first "no".
    bell->Raise(nullptr);
    // The transform dies with its object and Place reads as null again, without any SetValue. Gone
    // therefore has to be checked by hand, and its report makes the composite check itself and
    // answer "yes".
    DestroyNow(checker->Owner());
    Call("asset:Gone", "Check");
    EXPECT_EQ(both->lastStatus, "satisfied");
    // The reset brings no check of the composite with it. The last "no" comes from the explicit
    // Check, as a further one would be heard if the reset had caused it.
    Call("asset:Rung", "ResetCondition");
    Call("asset:Both", "Check");
    EXPECT_EQ(Heard(), "no yes no");
}

TEST_F(Conditions, ASharedCompositeRunsFromItsFirstOwnerToItsLast) {
    // One composite serves both checkers below, so its subscriptions have to last from the first
    // enabled checker to the last, whichever of them goes first.
    Declare(R"(
        Ready:
          VariableConditionsObject:
            condition:
              _dispatchOnChange: true
              _dispatchOnEnable: true
              _events: { OnConditionChecked: <checked> }
              conditions:
                - BoolVariableCondition: { variable: asset:Flag, _reference: true, _dispatchOnChange: true }
                - EventVariableCondition:
                    { _scriptableEvent: asset:Bell, _raisedExpected: true, _dispatchOnChange: true }
    )");
    app.AddTemplate("Checker", R"(
        parameters: { success: null, failure: null }
        components:
          - VariableConditionsChecker:
              conditionAsset: asset:Ready
              _dispatchThisEventsOnAutomaticConditionChange: true
              OnConditionCheckSuccess: $success
              OnConditionCheckFailed: $failure
    )");
    Load(R"(
        - { name: First, template: Checker, with: { success: <yes1>, failure: <no1> } }
        - { name: Second, template: Checker, with: { success: <yes2>, failure: <no2> } }
    )");
    // Two owners are enabled, yet the check on enable runs once, and neither checker passes its
    // result on.
    EXPECT_EQ(Heard(), "checked");
    EXPECT_THAT(app.Messages(), ElementsAre("[MultipleVariableCondition] ScriptableVariableMultipleCondition created",
                                            "[BoolVariableCondition] ScriptableVariableBoolCondition created"));

    // Setting the flag checks the composite while Bell is still silent, so both checkers report a
    // failure. The raise then satisfies it. Each time the checkers report before
    // OnConditionChecked is heard.
    flag->SetValue(true);
    bell->Raise(nullptr);
    EXPECT_EQ(Heard(), "no1 no2 checked yes1 yes2 checked");

    // Takes the owners away one by one, by destruction and by disabling. After the last one the
    // composite has to let go of Flag and Bell, which the silence and the listener count of 0
    // confirm.
    DestroyNow(app.Find("First"));
    app.Step();
    Call("Second", "SetEnabled", false);
    flag->SetValue(false);
    bell->Raise(nullptr);
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(flag->OnValueChanged.ListenerCount(), 0);

    // A new first owner starts the composite afresh, with its check on enable. Bell was raised
    // while nobody watched, and that does not count, so setting the flag gives "no2" and not
    // "yes2".
    Call("Second", "SetEnabled", true);
    flag->SetValue(true);
    EXPECT_EQ(Heard(), "checked no2 checked");
}

TEST_F(Conditions, ACheckerThatTheFirstCheckSwitchesOffReportsNothingLater) {
    // The composite has no conditions and therefore holds, so a checker that was still connected
    // would be heard saying "yes".
    Declare("Ready: { VariableConditionsObject: { condition: { _dispatchOnEnable: true } } }");
    Put(R"(VariableConditionsChecker: { conditionAsset: asset:Ready, OnConditionCheckSuccess: <yes>,
                                        _dispatchThisEventsOnAutomaticConditionChange: true })");
    const auto checker = app.Get<VariableConditionsChecker>("It");
    // The load has already enabled the checker. Switching it off here lets the spy be in place
    // before the next first check.
    checker->SetEnabled(false);
    const Spy first(checker->conditionAsset->condition._events.OnConditionChecked, [&] { checker->SetEnabled(false); });
    // The check on enable runs inside this call, and the spy disables the checker in the middle of
    // it. The rest of the enabling must not connect the checker after that, or the Check below
    // would reach it.
    checker->SetEnabled(true);
    Call("asset:Ready", "Check");
    EXPECT_EQ(Heard(), "");
}

TEST_F(Conditions, TheStatusChangesBetweenTheAnswerAndTheCheckedEvent) {
    // Without conditions the composite is satisfied by every check, which leaves the timing of the
    // status as the one thing under test.
    auto& composite = PutEmbedded("");
    std::vector<ConditionStatus> seen;
    // Records the status as seen from inside each event. OnConditionSatistied still sees
    // NOTCHECKED and OnConditionChecked sees SATISFIED, so a handler that needs the new status
    // belongs on the second one.
    const auto look = [&] { seen.push_back(composite.Status()); };
    const Spy satisfied(composite._events.OnConditionSatistied, look);
    const Spy checked(composite._events.OnConditionChecked, look);
    Call("It", "Check");
    Call("It", "ResetConditions");
    look();
    EXPECT_THAT(seen,
                ElementsAre(ConditionStatus::NOTCHECKED, ConditionStatus::SATISFIED, ConditionStatus::NOTCHECKED));
}

TEST_F(Conditions, AnUnlimitedEventConditionHoldsForOneCheckPerRaise) {
    // Chosen holds Bell, so the entry that refers to Bell fires both of its events whenever that
    // condition is checked and found equal.
    auto& composite = PutEmbedded(R"(
        _dispatchOnChange: true, conditions: [
          EventVariableCondition:
            { _scriptableEvent: asset:Bell, _raisedExpected: true, _unlimitedOutcome: true, _dispatchOnChange: true },
          AssetObjectVariableCondition: { variable: asset:Chosen, _referencesWithEvents: [
            { _reference: asset:Bell, _equalEvent: [<first>, <too>] },
            { _reference: asset:Chosen, _equalEvent: [<second>] }] }])");
    bell->Raise(nullptr);
    // The check caused by the raise uses the raise up. The status remains SATISFIED, but the next
    // Check finds the event condition unmet and fires none of the equal events, hence two pairs
    // for two raises and nothing between them.
    EXPECT_EQ(composite.Status(), ConditionStatus::SATISFIED);
    EXPECT_FALSE(composite.Check());
    bell->Raise(nullptr);
    EXPECT_EQ(Heard(), "first too first too");
}

TEST_F(Conditions, WithoutAnOwnerOnlyAListConditionWatches) {
    auto& composite = PutEmbedded(R"(conditions: [
        BoolVariableCondition:
          { variable: asset:Flag, _dispatchOnChange: true, _events: { OnConditionChecked: <bool> } },
        StringListCondition:
          { variable: asset:Some, _dispatchOnChange: true, _events: { OnConditionChecked: <list> } }])");
    // Drops the subscriptions made when the component was loaded. Otherwise the Bool condition
    // could still be heard through them.
    composite.FinishCondition();
    composite.InitCondition(nullptr);
    // Would produce "bool" if that condition watched its variable without an owner.
    flag->Switch();
    app.GetAsset<StringList>("Some")->AddItem("y");
    EXPECT_EQ(Heard(), "list");
}

TEST_F(Conditions, ExpectedStatesAreReadFromText) {
    Declare("Choice: { EnumVariable: { _value: a } }");
    // Text for a bool ignores case and outer spaces, but 0 does not stand for false. A number has
    // to fill the whole text, and one above the int range does not match Highest. The float
    // tolerance is tighter than that of the conditions above: 0.000001 passes and 0.00001 fails. A
    // vector needs three parts and ignores further ones. An absent text stands for null, and an
    // enum does not match even its own value.
    const std::tuple<std::string, OptionalText, bool> cases[] = {
        {"Flag", " FALSE ", true},
        {"Flag", "0", false},
        {"Score", "0", true},
        {"Score", "0x", false},
        {"Highest", "2147483648", false},
        {"Ratio", "1.500001", true},
        {"Ratio", "1.50001", false},
        {"Point", "1;2;3;more", true},
        {"Point", "1;2", false},
        {"Word", std::nullopt, true},
        {"Word", "", false},
        {"Choice", "a", false},
        {"Missing", std::nullopt, false},
    };
    Put("ScriptableVariablesChecker: { OnSuccessfulCheck: <yes>, OnFailedCheck: <no> }");
    for (const auto& [name, text, expected] : cases) {
        // Flag is false and its entry passes in every round, so the verdict rests on the second
        // entry.
        app.Get<ScriptableVariablesChecker>("It")->variables = {{flag, "false"},
                                                                {LoadAsset<ScriptableVariable>(name), text}};
        Call("It", "EditorCheck");
        EXPECT_EQ(Heard(), expected ? "yes" : "no") << name << " " << ToText(text);
        // The verdict is also logged, after whatever else the check logs, so the last message is
        // the one to compare.
        EXPECT_EQ(app.Messages().back(),
                  "[ScriptableVariablesChecker] ScriptableVariablesChecker: " + ToText(expected));
    }
}

} // namespace
} // namespace Zelvo::Testing
