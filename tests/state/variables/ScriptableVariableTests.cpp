/*
 * Tests the variable assets themselves: the order of their events, locks, equality, validation and
 * the record of runtime events they keep. A write is checked, stored, announced and recorded, and
 * the tests follow it through spies, through History and through the logged messages. They have a
 * fixture of their own with a single variable, and where wiring is needed it is written out in the
 * YAML.
 */
#include "state/RegisterTypes.h"
#include "state/variables/EnumVariable.h"
#include "state/variables/FloatVariable.h"
#include "state/variables/IntVariable.h"
#include "state/variables/ObjectVariables.h"
#include "state/variables/StringVariable.h"
#include "support/Testing.h"

namespace Zelvo::Testing {
namespace {

class Variables : public testing::Test {
protected:
    // Returns the descriptions alone, oldest first. The frame in which an event was made has to be
    // read from the event itself.
    static std::vector<std::string> History(Ref<ScriptableVariable> variable) {
        std::vector<std::string> lines;
        for (const auto& event : variable->RuntimeEvents()) lines.push_back(event.Description);
        return lines;
    }

    TestApp app{{State::RegisterTypes}};
    Ref<IntVariable> score = CreateAsset<IntVariable>("Score");
};

TEST_F(Variables, ANestedWriteRunsToItsEndFirst) {
    // Writing 9 runs this handler before OnValueChangedTo is raised. The handler writes 3, and
    // that inner write is announced and recorded in full. The outer one then goes on with the
    // values as they are by now, so it also tells 3 and records "from 9 to 3", not "from 0 to 9".
    const Spy cap(score->OnValueChanged, [&] { score->SetValue(std::min(score->Value(), 3)); });
    const Spy changedTo(score->OnValueChangedTo);

    score->SetValue(9);

    EXPECT_THAT(changedTo.Values(), ElementsAre(3, 3));
    EXPECT_THAT(History(score), ElementsAre("Value changed from 9 to 3", "Value changed from 9 to 3"));
}

TEST_F(Variables, ALockRefusesChangesButNotNoticesOrForce) {
    score->SetValueAndLock(1);
    const Spy changed(score->OnValueChanged);
    const Spy locked(score->OnVariableLocked);

    score->SetValue(2);
    score->SetValueAndNotify(2);
    score->ResetValue();
    EXPECT_EQ(score->Value(), 1);
    EXPECT_EQ(changed.Count(), 0);

    // Notifying with the value already held changes nothing, so the lock allows it. The same call
    // with 2 was refused above.
    score->SetValueAndNotify(1);
    // Forcing passes the lock and also opens it, which is the "false" the second spy gets.
    // OnValueChanged stays silent, so the count remains 1.
    score->ForceValueWithoutNotify(5);
    EXPECT_EQ(changed.Count(), 1);
    EXPECT_THAT(locked.Values(), ElementsAre(false));
    EXPECT_THAT(History(score),
                ElementsAre("Value changed from 0 to 1", "Variable locked", "Value notified (unchanged): 1",
                            "Value forced to 5 without notify", "Variable unlocked"));
}

TEST_F(Variables, NaNIsTheSameAsNaNButNoneIsNotEmpty) {
    const auto ratio = CreateAsset<FloatVariable>("Ratio");
    const Spy ratioChanged(ratio->OnValueChanged);
    // -0 equals the initial 0, and the second NaN counts as equal to the first although NaN == NaN
    // is false. One change is left.
    for (const float value : {-0.0f, NAN, NAN}) ratio->SetValue(value);
    EXPECT_EQ(ratioChanged.Count(), 1);

    const auto text = CreateAsset<StringVariable>("Text");
    // A new text variable holds no text at all, which differs from an empty one, so this is a
    // change and so is the reset. The record shows both as nothing; only ValueToString tells them
    // apart with "null".
    text->SetValue("");
    text->ResetValue();
    EXPECT_EQ(text->ValueToString(), "null");
    EXPECT_THAT(History(text), ElementsAre("Value changed from  to ", "Value changed from  to "));
}

TEST_F(Variables, AreWiredInAssetFilesAndLogUnderTheirFilesNames) {
    app.AddAssets(R"(
        Game/Lives:
          IntVariable:
            _debugToConsole: true
            OnValueChanged: [{ target: asset:Game/Ratio, call: ModifyValueBy, with: 2 }]
        Game/Ratio: FloatVariable
    )");
    const auto lives = app.GetAsset<IntVariable>("Game/Lives");
    const auto ratio = app.GetAsset<FloatVariable>("Game/Ratio");

    // 12.5 is rounded to the even 12. The change calls the wired ModifyValueBy, which raises the
    // ratio from 0 to 2.
    lives->SetValuePercentage(0.125f);
    // The bounds are both 0 by default, so no number is drawn and the wired call does not run
    // again. The ratio therefore stays at 2.
    lives->SetRandomValue();
    lives->CopyTo(ratio);

    EXPECT_EQ(ratio->ValueToString(), "2");
    EXPECT_THAT(
        app.Messages(),
        ElementsAre("[ScriptableVariable] Value of Lives has changed to 12",
                    "[IntVariable] SetRandomValue: minValue (0) >= maxValue (0). Cannot generate a valid range.",
                    "[ScriptableVariable] Type mismatch: Cannot copy value from "
                    "Zelvo.Utils.ScriptableVariables.IntVariable to Zelvo.Utils.ScriptableVariables.FloatVariable"));
}

TEST_F(Variables, AWriteSaysWhyItChangedNothing) {
    app.AddAssets("Size: { EnumVariable: { _possibleValues: [S, M], _debugToConsole: true } }");
    const auto size = app.GetAsset<EnumVariable>("Size");
    const Spy changed(size->OnValueChanged);

    // "XL" is reported twice, by the enum's own check and by the general write. The first "S" is
    // the only real change, and the second is answered with "already".
    for (const char* value : {"XL", "S", "S"}) size->SetValue(value);
    size->Lock();
    // Refused by the lock. The message is the one for an unchanged value and names the M that was
    // asked for, while the variable keeps its S.
    size->SetValue("M");

    EXPECT_EQ(size->Value(), "S");
    EXPECT_EQ(changed.Count(), 1);
    EXPECT_THAT(app.Messages(), ElementsAre("[EnumVariable] Value XL is not one of the possible values of Size",
                                            "[ScriptableVariable] Value XL rejected by validation on Size",
                                            "[ScriptableVariable] Value of Size has changed to S",
                                            "[ScriptableVariable] Value of Size was already S",
                                            "[ScriptableVariable] Value of Size was already M"));
}

TEST_F(Variables, TheRuntimeEventLogKeepsTheLatestAsTheyWereMade) {
    std::vector<std::string> made;
    for (int i = 0; i < 1500; ++i) {
        score->ModifyValueBy(1);
        made.push_back(fmt::format("Value changed from {} to {}", i, i + 1));
        // Every hundredth round also locks, unlocks and ends the frame. That happens 15 times, so
        // 1500 + 30 = 1530 events are made in all.
        if (i % 100 != 0) continue;
        score->Lock();
        score->Unlock();
        made.insert(made.end(), {"Variable locked", "Variable unlocked"});
        app.Step();
    }
    const std::vector<std::string> latest(made.end() - ScriptableVariable::MaxRuntimeEvents, made.end());
    // Read before the next step, since an event must keep the frame in which it was made, not the
    // one in which it is read.
    const float lastFrame = static_cast<float>(App().GetClock().FrameCount());
    app.Step();
    EXPECT_EQ(History(score), latest);
    EXPECT_EQ(score->RuntimeEvents().back().Framestamp, lastFrame);
    // The last frame holds 99 events and each of the eight before it 102, together 915. The oldest
    // event lies nine frames back as long as the limit is between 916 and 1017; another limit
    // needs another number here.
    EXPECT_EQ(score->RuntimeEvents().front().Framestamp, lastFrame - 9);

    score->ClearRuntimeEvents();
    score->SetValueAndNotify(score->Value());
    EXPECT_THAT(History(score), ElementsAre("Value notified (unchanged): 1500"));
}

TEST_F(Variables, AValueHeldByReferenceIsRecordedAsItWasThen) {
    const auto held = CreateAsset<AssetObjectVariable>("Held");
    held->SetValue(score);
    // The record was written as text when the value was set, so it goes on showing "Score" after
    // the asset is renamed.
    score->SetName("Renamed");
    held->ForceValueWithoutNotify(nullptr);

    EXPECT_THAT(History(held), ElementsAre("Value changed from  to Score (Zelvo.Utils.ScriptableVariables.IntVariable)",
                                           "Value forced to  without notify"));
}

} // namespace
} // namespace Zelvo::Testing
