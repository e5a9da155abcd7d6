/*
 * Checks the components that turn changes of state variables into actions: comparisons, branches,
 * ranges, copies, slider and group handling. Put builds an object named It from a component
 * description, and Call invokes a method on it or on an asset by name. Handlers in angle brackets
 * note their word, with the value after "=". Heard returns the notes and starts afresh, so each
 * expectation covers what came after the one before.
 */
#include "StateTest.h"
#include "engine/ui/controls/Slider.h"
#include "state/actions/BoolVariableGroup.h"
#include "state/actions/EnumActions.h"
#include "state/actions/FloatActions.h"

namespace Zelvo::Testing {
namespace {

using Actions = StateTest;

TEST_F(Actions, ABoolIsSentThenNegatedThenBranchedOn) {
    Put(R"(BoolActions: { _boolReference: asset:Flag, _dispatchOnChange: true, _boolEvents: [<is=>],
             _notEvents: [<not=>], _onVariableTrueActions: [<yes>], _onVariableFalseActions: [<no>] })");
    flag->SetValue(true);
    EXPECT_EQ(Heard(), "is=True not=False yes");

    Call("It", "Lock");
    Call("It", "ToggleBool");
    Call("It", "ExecuteActions");
    // While locked, the toggle changes nothing and is silent, but ExecuteActions still sends the
    // present value. The flag is therefore still true.
    EXPECT_EQ(Heard(), "is=True not=False yes");

    Call("It", "Unlock");
    Call("It", "IsActive", false);
    // An inactive component still toggles the variable; it just does not announce it.
    Call("It", "ToggleBool");
    EXPECT_FALSE(flag->Value());

    Call("It", "IsActive", true);
    Call("It", "DispatchOnChange", false);
    // Changes are switched off in two ways here, by the dispatch flag and by disabling the
    // component, before the flag is set once more.
    Call("It", "SetEnabled", false);
    flag->SetValue(true);
    EXPECT_EQ(Heard(), "");
}

TEST_F(Actions, LaterStepsSeeWhatAHandlerMadeOfTheBool) {
    Put(R"(BoolVariableActions: { _boolVariable: asset:Flag, _dispatchOnStart: true, _notEvents: [<not=>],
             _boolEvents: [[{ target: asset:Flag, call: Switch }]], _onVariableTrueActions: [<yes>] })");
    app.Step();
    // Flag starts as false and the first handler switches it to true. The negation and the branch
    // read it again, hence not=False and yes.
    EXPECT_EQ(Heard(), "not=False yes");
    EXPECT_EQ(app.Logged("[BoolVariableActions] It invoking events for Flag with: False"), 2);
}

TEST_F(Actions, TheOlderBoolActionsListenFromCreationToDestruction) {
    Put(R"(BoolVariableActions: { enabled: false, _boolVariable: asset:Flag, _dispatchOnChange: true,
                                  _dispatchOnCreate: true, _boolEvents: [<is=>] })");
    flag->Switch();
    DestroyNow(app.Find("It"));
    flag->Switch();
    // The component is disabled from the start and still reports its creation and the first
    // switch. The second switch comes after its destruction and is not heard.
    EXPECT_EQ(Heard(), "is=False is=True");
}

TEST_F(Actions, AnEnumEntryWithoutValuesIsForTheEmptyValue) {
    Declare("Colour: { EnumVariable: { _possibleValues: [red, blue] } }");
    Put(R"(EnumActions: { _enumVariable: asset:Colour, _dispatchOnChange: true, _executeOnEnable: true, _entries: [
             { _values: [red, pink], _onMatch: <red>, _onMismatch: <notRed> },
             { _onMatch: <empty>, _onMismatch: <some> }] })");
    // Colour has no value yet. The entry without values matches this, and the entry with values
    // stays silent instead of reporting a mismatch.
    EXPECT_EQ(Heard(), "empty");
    // Blue fits neither entry, so both report a mismatch. Red fits the first, and the second
    // reports that there is some value.
    for (const auto& [value, expected] : {std::pair{"blue", "notRed some"}, {"red", "red some"}, {"", "empty"}}) {
        Call("asset:Colour", "SetValue", std::string(value));
        EXPECT_EQ(Heard(), expected);
    }
    // Pink is not among the possible values of Colour, which editing the values brings to light as
    // a message.
    app.Get<EnumActions>("It")->NotifyValuesEdited();
    Put("EnumActions");
    EXPECT_THAT(app.Messages(), ElementsAre("[EnumActions] Entry value pink no longer exists in Colour",
                                            "[EnumActions] It has no EnumVariable assigned"));
}

TEST_F(Actions, NumbersAndTextsAreCompared) {
    // The smallest int is compared with 1 below. A comparison by subtraction would overflow here
    // and could come out as "more".
    score->SetValue(INT_MIN);
    ratio->SetValue(1);
    word->SetValue("");
    const std::pair<std::string, std::string> cases[] = {
        {"IntActions: { _intVariable: asset:Score, _compareTo: 1", "less"},
        {"IntActions: { _intVariable: 0, _compareTo: asset:Limit", "same"},
        {"IntVariableActions: { _intVariable: asset:Limit, _compareTo: -1", "more"},
        {"FloatVariableActions: { _floatVariable: asset:Ratio, _compareTo: 1.009", "same"},
        {"FloatVariableActions: { _floatVariable: asset:Ratio, _compareTo: 1.02", "less"},
        {"FloatVariableActions: { _floatVariable: asset:Ratio, _compareTo: 0.98", "more"},
    };
    for (const auto& [component, expected] : cases) {
        // The descriptions in the table leave their outer brace open, so that the three handlers
        // can be added and the brace closed here.
        Put(component + ", _equalActions: <same>, _biggerThanActions: <more>, _smallerThanActions: <less> }");
        Call("It", "ExecuteActions");
        EXPECT_EQ(Heard(), expected) << component;
    }
    for (const std::string text : {"''", "null"}) {
        Put("StringActions: { _stringVariable: asset:Word, _matches: <same>, _doesNotMatch: <other>, _compareTo: " +
            text + " }");
        Call("It", "ExecuteActions");
    }
    EXPECT_EQ(Heard(), "same other");
}

TEST_F(Actions, IntegerComparisonsFollowEitherSideWhileEnabled) {
    Put(R"(IntActions: { _intVariable: asset:Score, _compareTo: asset:Limit, _dispatchOnChange: true,
                         _equalActions: <same>, _smallerThanActions: <less> },
           IntVariableActions: { _intVariable: asset:Score, _dispatchOnChange: true, _biggerThanActions: <more> })");
    limit->SetValue(2);
    score->SetValue(2);
    app.Find("It")->SetActive(false);
    limit->SetValue(4);
    score->SetValue(3);
    // Limit 2 against Score 0 gives "less". Score 2 then gives "same" from the first component and
    // "more" from the second, which compares with its default of 0. The changes made while the
    // object is inactive are not heard.
    EXPECT_EQ(Heard(), "less same more");
}

// The range from 9 to 9 lies above every number used here, so its handler adds another range each
// time while the list is being worked through. Growing the list must not upset that pass.
TEST_F(Actions, ARangeIncludesItsEndsAndAHandlerMayAddRanges) {
    Put(R"(FloatActions: { _floatVariable: asset:Ratio, _dispatchOnChange: true, _dispatchOnEnable: true,
           _floatRegions: [
             { min: 9, max: 9,
               _smallerThanMinValueActions: [{ call: FloatActions.CreateComparer, arguments: [5, 0.5] }] },
             { min: 1, max: 2, _betweenValuesActions: <in>, _biggerThanMaxValueActions: <above>,
               _smallerThanMinValueActions: <below> }] })");
    // The value at enabling is 0, hence "below" first. Both 1 and 2 count as inside, 2.1 is above,
    // and NAN compares false with both ends and triggers nothing.
    for (const float value : {1.0f, 2.0f, 2.1f, NAN}) ratio->SetValue(value);
    EXPECT_EQ(Heard(), "below in in above");

    const auto& regions = app.Get<FloatActions>("It")->_floatRegions;
    // Two ranges at first, plus one for each of 0, 1, 2 and 2.1. Each new one spans 5 plus or
    // minus 0.5.
    ASSERT_EQ(regions.size(), 6u);
    EXPECT_EQ(std::pair(regions.back().min, regions.back().max), std::pair(4.5f, 5.5f));
}

TEST_F(Actions, RangesThatSwitchThemselvesOffAtEnablingStopListening) {
    Put(R"(FloatActions: { _floatVariable: asset:Ratio, _dispatchOnChange: true, _dispatchOnEnable: true,
           _floatRegions: [
             { _betweenValuesActions: [{ call: SetActive, with: false }], _biggerThanMaxValueActions: <above> }] })");
    ratio->SetValue(1);
    // The range from 0 to 0 holds the starting value, so the object switches itself off while it
    // is being enabled. A subscription made after that dispatch would outlive the switch-off and
    // let "above" through.
    EXPECT_EQ(Heard(), "");
}

TEST_F(Actions, OnlyPlainVariablesOfOneClassAreCopied) {
    Declare(R"(
        Choice: { EnumVariable: { _value: a, _possibleValues: [a] } }
        Echo: { EnumVariable: { _possibleValues: [a] } }
    )");
    score->SetValue(4);
    // The first pair is copied. An enum is refused even towards another enum, and so are int to
    // float and enum to string, which makes three errors. The last entry has no target and does
    // not add to them.
    for (const std::string pair :
         {"asset:Score, _copyTo: asset:Limit", "asset:Choice, _copyTo: asset:Echo", "asset:Score, _copyTo: asset:Ratio",
          "asset:Choice, _copyTo: asset:Word", "asset:Score"}) {
        Put("ScriptableVariableCopy: { _copyFrom: " + pair + " }");
        Call("It", "CopyValue");
    }
    EXPECT_EQ(limit->Value(), 4);
    EXPECT_EQ(ratio->Value(), 0);
    EXPECT_EQ(word->Value(), std::nullopt);
    EXPECT_EQ(app.GetAsset<EnumVariable>("Echo")->Value(), std::nullopt);
    EXPECT_EQ(app.Messages(LogLevel::Error),
              std::vector<std::string>(3, "[ScriptableVariableCopy] Variables must be of the same type!"));
}

TEST_F(Actions, ASliderIsAddedAndItsValueTruncated) {
    Put("SliderToIntVariable: { _intVariable: asset:Score }");
    const auto slider = app.Get<Slider>("It");
    // The range is widened before the spy listens, so that only the values below count and none of
    // them is clamped.
    slider->SetMinValue(-5);
    slider->SetMaxValue(5);
    const Spy changed(score->OnValueChangedTo);
    slider->SetValue(2.9f);
    slider->SetValue(-2.9f);
    app.Find("It")->SetActive(false);
    slider->SetValue(4);
    // The fraction is cut off towards zero: -2.9 becomes -2, where rounding down would give -3.
    // The value set while inactive does not arrive.
    EXPECT_THAT(changed.Values(), ElementsAre(2, -2));
}

TEST_F(Actions, AModulatorReportsOnlyRealMoves) {
    Put(R"(ValueModulator: { inputVariable: asset:Ratio, invertMapping: true, changeThreshold: 0.1,
                             onValueChanged: <out=>, onReachedMinimum: <min>, onReachedMaximum: <max> })");
    for (const float input : {0.0f, 0.0625f, 0.125f, 3.0f}) {
        ratio->SetValue(input);
        app.Step(2);
    }
    // Outputs are 1 minus the input. 0.0625 gives 0.9375, too close to 1 to report. 0.125 gives
    // 0.875, which is 0.125 from the last reported output although only 0.0625 from the last
    // input. 3 is clamped and gives 0.
    EXPECT_EQ(Heard(), "out=1 max out=0.875 out=0 min");
}

TEST_F(Actions, AGroupKeepsOneMemberTrue) {
    Declare(R"(
        a: { BoolVariable: { OnValueChangedTo: <a=> } }
        b: { BoolVariable: { OnValueChangedTo: <b=> } }
        Group: { BoolVariableGroup: { group: [asset:a, asset:b, asset:Flag], defaultVariable: asset:a } }
    )");
    const auto group = app.GetAsset<Utils::BoolVariableGroup>("Group");
    Put("BoolSetter");
    Call("It", "SetTrue", group->group[0]);
    Call("It", "SetTrue", group->group[1]);
    // The new member becomes true before the old one is cleared, so handlers see two true members
    // for a moment.
    EXPECT_EQ(Heard(), "a=True b=True a=False");

    Call("asset:Group", "ForceDefaultState");
    // Member b was true and is reset without its handler being called. The variant with
    // notification tells every member false first, also those that are false already, and then the
    // default true.
    EXPECT_EQ(Heard(), "a=True");
    Call("asset:Group", "ForceDefaultStateWithNotify");
    EXPECT_EQ(Heard(), "a=False b=False a=True");
}

TEST_F(Actions, StableVariablesAreReportedEveryFrameUntilOneChanges) {
    Put("VariableStableInTimeChecker: { variables: [asset:Score, asset:Word], OnVariableStableDuringTime: <stable> }");
    app.RunFor(1);
    // The full second only completes the waiting time; the reports begin with the frame after it
    // and then come in each frame.
    EXPECT_EQ(Heard(), "");
    app.Step(2);
    EXPECT_EQ(Heard(), "stable stable");

    word->SetValue("x");
    app.RunFor(1);
    EXPECT_EQ(Heard(), "");

    app.Find("It")->SetActive(false);
    word->SetValue("unheard");
    app.Find("It")->SetActive(true);
    app.Step();
    // The change made while the object was inactive does not restart the waiting time, so one
    // frame after enabling is enough for a report.
    EXPECT_EQ(Heard(), "stable");
}

} // namespace
} // namespace Zelvo::Testing
