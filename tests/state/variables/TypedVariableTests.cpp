/*
 * Tests what each kind of variable adds to the common behaviour: rounding and random numbers, enum
 * values, timestamps, lists, dictionaries, and positions exchanged with scene objects. Some steps
 * use Call, which finds an operation by name and argument types as wiring does, and others call
 * the method directly. Lists and poses are held as shared objects, so tests keep a reference to
 * one and watch it change in place.
 */
#include "../StateTest.h"
#include "state/collections/SerializableStringDictionary.h"
#include "state/collections/StringDictionary.h"
#include "state/collections/StringList.h"
#include "state/spatial/TransformDataVariable.h"
#include "state/variables/EnumVariable.h"
#include "state/variables/TimestampVariable.h"

namespace Zelvo::Testing {
namespace {

using TypedVariables = StateTest;

TEST_F(TypedVariables, NumbersRoundWrapAndDrawWithinTheirBounds) {
    // The fraction is taken as percent, with halves rounded to the even number: 12.5 gives 12, but
    // 37.5 gives 38. Results outside 0 to 100 end at the nearer bound, so -0.3 gives 0 and 1.7
    // gives 100.
    for (const auto& [fraction, percent] : {std::pair{0.125f, 12}, {0.375f, 38}, {-0.3f, 0}, {1.7f, 100}}) {
        score->SetValuePercentage(fraction);
        EXPECT_EQ(score->Value(), percent);
    }
    ratio->SetValuePercentage(0.125f);
    // A float keeps its 12.5 unrounded. The amount to add is the variable itself, so the result is
    // twice that.
    Call("asset:Ratio", "ModifyValueBy", ratio);
    EXPECT_EQ(ratio->Value(), 25);

    Call("asset:Score", "SetRandomMinInclusiveValue", INT_MAX - 1);
    // The upper bound can be drawn as well, even where one more would overflow an int.
    Call("asset:Score", "SetRandomMaxInclusiveValue", INT_MAX);
    const Spy drawn(score->OnValueChangedTo);
    // With two possible numbers, 30 even draws miss one of them about once in 2^29 runs, so this
    // hardly ever fails by chance.
    for (int i = 0; i < 30; ++i) score->SetRandomValue();
    EXPECT_THAT(drawn.Values(), testing::IsSupersetOf({INT_MAX - 1, INT_MAX}));
    EXPECT_THAT(drawn.Values(), testing::Each(testing::Ge(INT_MAX - 1)));

    score->SetValue(INT_MAX);
    score->ModifyValueBy(1);
    // The sum wraps around to the lowest int; it does not stop at the highest.
    EXPECT_EQ(score->Value(), INT_MIN);
}

TEST_F(TypedVariables, AnEnumTakesOnlyItsOwnValues) {
    Declare("Size: { EnumVariable: { _possibleValues: [S, M, S] } }");
    const auto size = app.GetAsset<EnumVariable>("Size");
    size->SetValueAsInt(1);
    // Three values have the indices 0 to 2, so 3 is refused. So is "m" below, because case counts.
    // The variable stays at M, which has index 1.
    size->SetValueAsInt(3);
    word->SetValue("m");
    word->CopyTo(size);
    EXPECT_EQ(size->CurrentIndex(), 1);

    // An empty text is accepted without a warning though it is not in the list, and then there is
    // no index.
    size->SetValue("");
    EXPECT_EQ(size->CurrentIndex(), -1);
    // The repeated S is reported here, when the values are said to have been edited, not when the
    // asset is loaded.
    size->NotifyValuesEdited();
    EXPECT_THAT(app.Messages(LogLevel::Warning),
                ElementsAre("[EnumVariable] Index 3 is out of range for Size (3 possible values)",
                            "[EnumVariable] Value m is not one of the possible values of Size",
                            "[EnumVariable] Duplicated possible value S in Size"));
}

TEST_F(TypedVariables, OnlyATimestampsOwnWriteChecksTheForm) {
    Declare("When: TimestampVariable");
    const auto when = app.GetAsset<TimestampVariable>("When");
    const std::pair<std::string, bool> cases[] = {
        {"2024-02-30 10:00:00.000", false}, {"2024-02-28 23:59:59.999", true}, {"2024-02-28 10:00:00.000 ", false}};
    for (const auto& [text, isValid] : cases) {
        Call("asset:When", "SetValue", text);
        EXPECT_EQ(when->Value(), isValid ? text : "");
        EXPECT_EQ(app.Logged("Invalid DateTime format: " + text + ". Expected: yyyy-MM-dd HH:mm:ss.fff"), !isValid);
    }
    // The operation named Value writes without the check that SetValue makes, so any text gets in.
    Call("asset:When", "Value", std::string("soon"));
    EXPECT_EQ(when->Value(), "soon");
    Call("asset:When", "SetCurrentDateTime");
    EXPECT_EQ(when->Value(), "2024-05-06 10:00:00.000");
}

TEST_F(TypedVariables, AListGrowsInPlaceAndIsClearedInSilence) {
    const auto list = CreateAsset<StringList>("List");
    const Spy changed(list->OnValueChanged);
    list->Lock();
    list->AddItem("refused");
    EXPECT_EQ(list->ValueToString(), "null");

    list->Unlock();
    // The list was still null, as the locked AddItem could not create it. Clearing puts an empty
    // list in place, so there is an object to hold on to in the next line.
    list->ClearList();
    const auto held = list->Value();
    list->Lock();
    // The lock keeps the variable from getting another list, but the one it holds can still be
    // filled and emptied. The held reference sees both.
    list->AddItem("a");
    EXPECT_THAT(*held, ElementsAre("a"));
    list->ClearList();
    EXPECT_THAT(*held, IsEmpty());
    EXPECT_EQ(changed.Count(), 2);
}

TEST_F(TypedVariables, AListOfVariablesReadsAsTheirTexts) {
    Declare(R"(
        Row: { StringVariableList: { _value: [asset:Score, null, asset:Flag], separator: ', ' } }
        Bare: StringVariableList
    )");
    // A null entry adds an empty text but keeps its separator, hence the two in a row.
    EXPECT_EQ(app.GetAsset<ScriptableVariable>("Row")->ValueToString(), "0, , False");
    EXPECT_EQ(app.GetAsset<ScriptableVariable>("Bare")->ValueToString(), "");
}

TEST_F(TypedVariables, ADictionaryAnswersAMissWithTheKey) {
    Declare(R"(
        Texts: { StringDictionary: { _debugToConsole: true } }
        Pairs:
          SerializableStringDictionary: { _debugToConsole: true, _value: [{ key: a }, { key: a, value: second }] }
    )");
    const auto texts = app.GetAsset<StringDictionary>("Texts");
    EXPECT_EQ(texts->GetValue("hi"), "hi");
    texts->SwitchKeyValue(true);
    // Switching there and back leaves a dictionary in the variable, which had none before. The
    // entry below can then be added to it.
    texts->SwitchKeyValue(false);
    ASSERT_TRUE(texts->Value());
    texts->Value()->Set("hi", "hola");
    // Now "hola" leads to "hi", so asking for "hi" gives back the key itself. Switching back
    // restores the entry.
    texts->SwitchKeyValue(true);
    EXPECT_EQ(texts->GetValue("hi"), "hi");
    texts->SwitchKeyValue(false);
    EXPECT_EQ(texts->GetValue("hi"), "hola");

    const auto pairs = app.GetAsset<SerializableStringDictionary>("Pairs");
    // The key appears twice, and its first entry counts: that one has no value, so the answer is
    // empty and not "second".
    EXPECT_EQ(pairs->GetValue("a"), "");
    // Exists gives no warning on a miss, whereas GetValue does: only "b" appears in the messages
    // for this dictionary.
    EXPECT_FALSE(pairs->Exists("quiet"));
    EXPECT_EQ(pairs->GetValue("b"), "b");
    EXPECT_THAT(app.Messages(LogLevel::Warning),
                ElementsAre("[StringDictionary] No entry found for hi, please refresh dictionary",
                            "[SerializableStringDictionary] No entry found for b, please refresh dictionary"));
}

// Arm lies under a parent at x = 10 with scale 2, so its local (0, 1, 0) is (10, 2, 0) in the
// world. The two differ in position and scale, so a mix-up of local and global shows in the
// results.
class SpatialVariables : public StateTest {
protected:
    SpatialVariables() {
        Load(R"(
            - { name: Base, position: [10, 0, 0], scale: [2, 2, 2], children: [{ name: Arm, position: [0, 1, 0] }] }
            - { name: Loose, position: [0, 0, 4], rotation: [0, -90, 0] }
        )");
        arm = app.Find("Arm")->GetTransform();
        loose = app.Find("Loose")->GetTransform();
    }

    Ref<Transform> arm, loose;
};

TEST_F(SpatialVariables, PositionsTravelBetweenVariablesAndTransforms) {
    const Spy changed(point->OnValueChanged);
    // The first write is a change, the second brings the same position, and the null transform is
    // ignored.
    for (const auto& from : {arm, arm, Ref<Transform>()}) point->SetPosition(from);
    EXPECT_EQ(changed.Count(), 1);
    EXPECT_EQ(point->ValueToString(), "(10.00, 2.00, 0.00)");
    // Writes the held (10, 2, 0) to the arm as its local position. Under the parent that becomes
    // 10 + 2 * 10 = 30 and 2 * 2 = 4.
    point->GetLocalPosition(arm);
    EXPECT_THAT(arm->Position(), IsNear(Vector3(30, 4, 0)));

    place->CopyPositionFromVariable(loose); // holds none yet
    place->SetValue(arm);
    // Here the held transform, the arm, is the one written to. It takes the local (0, 0, 4), which
    // is (10, 0, 8) in the world, and the last copy below moves the loose object there.
    place->CopyLocalPositionToVariable(loose);
    place->CopyRotationToVariable(loose);
    place->CopyPositionFromVariable(loose);
    EXPECT_THAT(loose->Position(), IsNear(Vector3(10, 0, 8)));

    place->LogValues();
    // The rotation of -90 degrees is shown as 270, and the scale is the arm's in the world, taken
    // from its parent.
    EXPECT_THAT(app.Messages(),
                ElementsAre("[TransformVariable] Place Position: (10.00, 0.00, 8.00)", HasSubstr("Place Rotation: "),
                            "[TransformVariable] Place RotationEuler: (0.00, 270.00, 0.00)",
                            "[TransformVariable] Place Scale: (2.00, 2.00, 2.00)"));
}

TEST_F(SpatialVariables, AHeldPoseIsChangedInPlaceEvenUnderALock) {
    Declare("Pose: { TransformDataVariable: { OnValueChanged: <changed> } }");
    const auto pose = app.GetAsset<TransformDataVariable>("Pose");
    pose->GetFromTransformAsLocal(arm);
    // This is the pose's own object, not a copy, so the later checks on it see what the pose has
    // become.
    const auto record = pose->Value();
    EXPECT_THAT(record->position, IsNear(Vector3(0, 1, 0)));

    pose->Lock();
    // The lock does not stop this, since the record is overwritten and not exchanged. The loose
    // object then gets the arm's position and scale in the world.
    pose->GetFromTransformAsGlobal(arm);
    pose->SetToTransformAsGlobal(loose);
    EXPECT_THAT(loose->Position(), IsNear(Vector3(10, 2, 0)));
    EXPECT_THAT(loose->LocalScale(), IsNear(Vector3(2, 2, 2)));

    Call("asset:Pose", "ResetValue");
    // The reset returns the same record to its neutral pose instead of dropping it.
    EXPECT_EQ(pose->Value(), record);
    EXPECT_THAT(record->scale, IsNear(Vector3(1, 1, 1)));
    EXPECT_EQ(record->rotation.w, 1);
    // The record was changed three times, by the two reads from the arm and by the reset, but the
    // event is heard only twice.
    EXPECT_EQ(Heard(), "changed changed");
}

} // namespace
} // namespace Zelvo::Testing
