/*
 * Tests what stands between a variable and those who use it: references that hold a constant or
 * point to a variable, links whose source can be exchanged, and components that listen to a
 * variable. The variables come from the fixture. Spies count the events of references, while links
 * and components are wired to the journal, whose notes also show the order of the events.
 */
#include "../StateTest.h"
#include "state/references/LinkVariable.h"

namespace Zelvo::Testing {
namespace {

using References = StateTest;

TEST_F(References, AConstantTellsOnlyOfRealChanges) {
    IntReference reference;
    const Spy changed(reference.OnValueChanged);
    // A new reference holds 0, so only the first 5 is a change.
    for (const int value : {0, 5, 5}) reference.SetValue(value);
    EXPECT_EQ(changed.Count(), 1);
}

TEST_F(References, AVariablesChangesAreRelayedOnTopOfTheReferencesOwn) {
    IntReference reference;
    reference.useValue = false;
    EXPECT_THROW(reference.Value(), MissingReference);

    reference.assetReference = score;
    const Spy changed(reference.OnValueChanged);
    reference.ListenForChanges(nullptr);
    reference.ListenForChanges(flag);
    // Counted twice: once for the reference's own event and once for the variable's, relayed
    // because flag is listening. The null listener before it adds nothing.
    reference.SetValue(1);
    EXPECT_EQ(changed.Count(), 2);

    score->SetValueAndLock(2);
    // The lock refuses the 3, but the reference still raises its own event. With the one relayed
    // from the 2 before it, the count goes from 2 to 4.
    reference.SetValue(3);
    EXPECT_EQ(changed.Count(), 4);
    EXPECT_EQ(reference.Value(), 2);

    reference.StopListeningForChanges(flag);
    score->SetValueAndNotify(2);
    EXPECT_EQ(changed.Count(), 4);
}

TEST_F(References, ALinkStandsForWhicheverSourceItHasNow) {
    Declare(R"(
        Link: { IntLink: { _sourceAssetReference: asset:Score, OnValueChanged: <value>, OnVariableChanged: <swap> } }
    )");
    const auto link = app.GetAsset<IntLink>("Link");
    score->SetValueAndLock(10);
    // The variable is locked at 10, so the 5 is refused. Only after unlocking through the link
    // does -3 take effect and give 7. The two notes stand for the 10 and the 7.
    link->SetValue(5);
    EXPECT_TRUE(link->Locked());
    Call("asset:Link", "Unlock");
    Call("asset:Link", "ModifyValueBy", -3);
    EXPECT_EQ(score->Value(), 7);
    EXPECT_EQ(Heard(), "value value");

    Call("asset:Link", "ChangeAsset", limit);
    // The link has left this variable, so the change is not noted. The same holds for the 3
    // written to the other variable after the link is set to null.
    score->SetValue(1);
    limit->SetValue(2);
    EXPECT_EQ(link->ValueToString(), "2");
    link->ChangeAsset(nullptr);
    limit->SetValue(3);
    EXPECT_EQ(Heard(), "swap value swap");
}

TEST_F(References, ListenersRepeatChangesAndLocksWhileEnabled) {
    Put(R"(StringVariableListener: { variableList: [asset:Word], debugToConsole: true, OnValueChangedSendAll: <all=>,
             OnValueChangedSendValue: { innerEvent: <value=> }, OnValueChangedSendOrigin: <origin=> },
           VariableValueChangeListener: { _scriptableVariable: asset:Word, _onValueChanged: <changed> },
           VariableLockedChangeListener: { _scriptableVariable: asset:Word, _onVariableLockedChanged: <lock=>,
             _onVariableLocked: <locked>, _onVariableUnlocked: <unlocked> })");
    word->SetValueAndLock("x");
    // The variable is locked already, so this raises no event and leaves no second "lock=True".
    word->Lock();
    word->Unlock();
    EXPECT_EQ(Heard(), "changed value=x origin=Word all=x lock=True locked lock=False unlocked");

    word->ResetValue();
    // Deactivating the object ends the subscriptions, so the "y" is neither noted nor logged.
    app.Find("It")->SetActive(false);
    word->SetValueAndLock("y");
    EXPECT_EQ(Heard(), "changed value= origin=Word all=");
    EXPECT_THAT(app.Messages(), ElementsAre("[VariableListener] It subscribing to Word",
                                            "[VariableListener] It handle OnValueChangeTo -> [Word, x]",
                                            "[VariableListener] It handle OnValueChangeTo -> [Word, null]",
                                            "[VariableListener] It unsubscribing to Word"));
}

} // namespace
} // namespace Zelvo::Testing
