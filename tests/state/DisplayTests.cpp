/*
 * Checks what components write into a Text when variables change, channels are raised or time
 * passes. Each test loads a display beside its Text, changes the asset it watches and compares the
 * whole shown string. Disabling and enabling in between shows whether a display follows changes at
 * that moment or catches up later.
 */
#include "StateTest.h"
#include "state/sets/AssetSets.h"

namespace Zelvo::Testing {
namespace {

using Displays = StateTest;

TEST_F(Displays, AFloatIsShownAsItsDisplayAsks) {
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, and roundToInt wins over
    // roundToFloat. Times drop their fraction, so 59.99 stays at 00:59, and minutes run on past an
    // hour: 6000 / 60 = 100. In formatText, {0} is the minutes and {1} the seconds.
    const std::tuple<std::string, float, std::string> cases[] = {
        {"FloatVariableToText: {", 3.14159f, "3.14159"},
        {"FloatVariableToText: { roundToFloat: true,", 3.14159f, "3.14"},
        {"FloatVariableToText: { roundToFloat: true, floatPrecision: 3, useCultureInfo: true,", 2, "2.000"},
        {"FloatVariableToText: { roundToFloat: true, roundToInt: true,", 2.5f, "2"},
        {"FloatVariableToText: { roundToInt: true,", 3.5f, "4"},
        {"FloatVariableToTimeText: {", 125.7f, "02:05"},
        {"FloatVariableToTimeText: {", 59.99f, "00:59"},
        {"FloatVariableToTimeText: {", 6000, "100:00"},
        {"FloatVariableToTimeText: {", -0.5f, "-01:-01"},
        {"FloatVariableToTimeText: { formatText: '{1} s, {0} min',", 62, "2 s, 1 min"},
    };
    for (const auto& [display, value, expected] : cases) {
        // Each row stops where another field can follow, and the variable is that last field.
        Put("Text, " + display + " _scriptableVariable: asset:Ratio }");
        ratio->SetValue(value);
        EXPECT_EQ(Shown(), expected) << display;
    }
}

TEST_F(Displays, FollowTheirVariableOnlyWhileEnabled) {
    Put("StringVariableToText: { _scriptableVariable: asset:Word }, Text: { text: stale }");
    // Enabling overwrites the stale text at once, and a null string is shown as empty.
    EXPECT_EQ(Shown(), "");
    Call("It", "SetEnabled", false);
    word->SetValue("ñ");
    EXPECT_EQ(Shown(), "");
    Call("It", "SetEnabled", true);
    EXPECT_EQ(Shown(), "ñ");
}

TEST_F(Displays, ADateIsShiftedByYearsThenMonthsThenDays) {
    // The clock has to be set before the load, because the component writes the date without being
    // called.
    App().GetClock().Steer(DateTime(2023, 1, 31));
    Put("DateToStringVariable: { dateVariable: asset:Word, addYears: 1, addMonths: 1, addDays: -1 }");
    // 31/01/2023 plus a year is 31/01/2024, plus a month is cut to 29/02/2024, and minus a day is
    // 28/02/2024. Taking the day first would end on 29/02/2024, and taking the month before the
    // year on 27/02/2024.
    EXPECT_EQ(word->Value(), "28/02/2024");
}

TEST_F(Displays, TheEventInspectorKeepsTheLatestRaises) {
    const std::pair<std::string, std::string> cases[] = {
        {"_isActive: true, _maxEventsToShow: 2", "[10:00:00] Horn\n[10:00:00] Bell"},
        {"_isActive: true, _maxEventsToShow: -1", ""},
        {"_isActive: asset:Flag", "untouched"},
    };
    for (const auto& [fields, expected] : cases) {
        // The previous round left the flag true. It has to be false at load, as the last row
        // expects that switching it on later does not wake the inspector.
        flag->SetValue(false);
        Put("Text: { text: untouched }, ScriptableEventInspectorCanvas: { _textDisplay: ., "
            "_eventsToTrack: [asset:Bell, null, asset:Horn], " +
            fields + " }");
        flag->SetValue(true);
        // Siren is not tracked, so the last two tracked raises are Horn and Bell, listed oldest
        // first. The Horn raised after deactivation must not push them out.
        for (const auto& channel : {bell, horn, siren, bell}) channel->Raise(nullptr);
        app.Find("It")->SetActive(false);
        horn->Raise(nullptr);
        EXPECT_EQ(Shown(), expected) << fields;
    }
}

TEST_F(Displays, APollingInspectorRefreshesAtItsInterval) {
    Declare("Set: { ScriptableVariableRuntimeSet: { _items: [asset:Score, null, asset:Word] } }");
    Put("Text, VariableInspectorCanvas: { _textDisplay: ., _variableSet: asset:Set }");
    score->SetValue(7);
    // Ends just short of the interval, so the text is still the one drawn before the change. The
    // next step passes it.
    app.RunFor(0.09f);
    EXPECT_EQ(Shown(), "Score = 0\nWord = null\n");
    app.Step();
    EXPECT_EQ(Shown(), "Score = 7\nWord = null\n");
}

TEST_F(Displays, AListeningInspectorSubscribesOnceAndOnlyWhileEnabled) {
    const auto set = CreateAsset<ScriptableVariableRuntimeSet>("Set");
    set->Add(score);
    Put("VariableInspectorCanvas: { _textDisplay: ., _usePolling: false }, Text");
    EXPECT_THAT(app.Messages(), ElementsAre("[VariableInspectorCanvas] No RuntimeSet asignado en It"));

    Call("It", "SetEnabled", false);
    // Assigning a set draws it at once even on a disabled inspector, but does not subscribe, so
    // the change to 1 goes unseen.
    Call("It", "SetVariableSet", set);
    score->SetValue(1);
    EXPECT_EQ(Shown(), "Score = 0\n");

    Call("It", "SetEnabled", true);
    score->SetValue(2);
    EXPECT_EQ(Shown(), "Score = 2\n");
    EXPECT_EQ(score->OnValueChanged.ListenerCount(), 1);

    // The set is emptied first, so the inspector cannot rely on its present items to find what it
    // has to unsubscribe from.
    set->Clear();
    Call("It", "SetEnabled", false);
    EXPECT_EQ(score->OnValueChanged.ListenerCount(), 0);
}

} // namespace
} // namespace Zelvo::Testing
