/*
 * Tests sets of assets and scene objects together with the components that listen to them, fill,
 * copy, spawn from and query them. The fixture gives two sets the same four variables, so a change
 * to one variable shows in both. Tests change a set or its members and then compare Heard(), the
 * stored names or the log. Where listeners are involved, the number of words matters as much as
 * their values.
 */
#include "StateTest.h"
#include "state/sets/AssetSets.h"
#include "state/sets/SceneObjectRuntimeSet.h"

namespace Zelvo::Testing {
namespace {

class Sets : public StateTest {
protected:
    Sets() {
        Declare(R"(
            a: BoolVariable
            b: BoolVariable
            c: BoolVariable
            d: BoolVariable
            Checklist: { BoolVariableRuntimeSet: { _items: [asset:a, asset:b, asset:c, asset:d] } }
            Watched: { ScriptableVariableRuntimeSet: { _items: [asset:a, asset:b, asset:c, asset:d] } }
            Objects:
              SceneObjectRuntimeSet: { OnItemAdded: <added>, OnItemListAdded: <list>, OnItemRemoved: <removed> }
        )");
        checklist = app.GetAsset<BoolVariableRuntimeSet>("Checklist");
        objects = app.GetAsset<SceneObjectRuntimeSet>("Objects");
        // A copy of the members, so the tests can still reach them after the set is cleared or
        // changed.
        items = checklist->Items();
    }

    Ref<BoolVariableRuntimeSet> checklist;
    Ref<SceneObjectRuntimeSet> objects;
    std::vector<Ref<BoolVariable>> items;
};

TEST_F(Sets, AChecklistReportsProgressAndItsCompletion) {
    Put(R"(BoolVariableRuntimeSetListener: { _runtimeSet: asset:Checklist, _onTrueCountChanged: <count=>,
                                             _onProgressChanged: <progress=>, _onVariablesLocked: <done> },
           Text, VariableInspectorCanvas: { _variableSet: asset:Watched, _textDisplay: ., _usePolling: false })");
    // The listener reports the present state at once, without waiting for a change.
    EXPECT_EQ(Heard(), "count=0 progress=0");

    // Each step is a quarter: one of four gives 0.25. The word done comes only when the fourth
    // variable is locked too.
    for (const auto& item : items) item->SetValueAndLock(true);
    EXPECT_EQ(Heard(), "count=1 progress=0.25 count=2 progress=0.5 count=3 progress=0.75 count=4 progress=1 done");
    EXPECT_EQ(Shown(), "a = True\nb = True\nc = True\nd = True\n");

    // Unlocks the variables as well as changing them, and neither the count nor the progress is
    // announced.
    Call("asset:Checklist", "SetAllWithoutNotify", false);
    EXPECT_EQ(Heard(), "");
    EXPECT_TRUE(std::ranges::none_of(items, &BoolVariable::Locked));
}

TEST_F(Sets, AChecklistListenerFollowsTheSetsComposition) {
    checklist->Clear();
    Put("BoolVariableRuntimeSetListener: { _runtimeSet: asset:Checklist, _onProgressChanged: <p=> }");
    checklist->Add(items[0]);
    checklist->Add(flag);
    flag->SetValue(true);
    checklist->Remove(flag);
    flag->SetValue(false);
    checklist->SetAll(true);
    Call("It", "SetEnabled", false);
    checklist->SetAll(false);
    checklist->Add(flag);
    // The empty set gives 0 instead of dividing by zero, and each addition reports again. One true
    // out of two is 0.5, and removing it gives 0. Its later change to false is not heard, as it is
    // no longer a member. Then one out of one is 1, and nothing follows once the listener is
    // disabled.
    EXPECT_EQ(Heard(), "p=0 p=0 p=0 p=0.5 p=0 p=1");
}

TEST_F(Sets, ALockListenerReactsToValuesAndLetsGoOfFormerMembers) {
    Put("ScriptableVariableRuntimeSetListener: { _runtimeSet: asset:Watched, _onVariablesLocked: <locked> }");
    for (const auto& item : items) item->SetValueAndLock(true);
    // Locking all four is not enough to be heard. The next notification is, although it repeats a
    // value the item already has.
    EXPECT_EQ(Heard(), "");
    items[0]->SetValueAndNotify(true);
    EXPECT_EQ(Heard(), "locked");

    // The item leaves the set before the listener is disabled, so a subscription kept by mistake
    // could no longer be found through the set's members.
    Call("asset:Watched", "Remove", items[0]);
    Call("It", "SetEnabled", false);
    items[0]->SetValueAndNotify(true);
    EXPECT_EQ(Heard(), "");
}

TEST_F(Sets, AdditionsAreStampedAndDuplicatesOnlyKeptOnRequest) {
    Declare("Tally: { BoolVariableRuntimeSet: { _allowDuplicated: true, _debugToConsole: true } }");
    const auto tally = app.GetAsset<BoolVariableRuntimeSet>("Tally");
    const DateTime start = App().GetClock().Now();
    for (const auto& item : {items[0], items[1], items[0]}) {
        tally->Add(item);
        checklist->Add(item);
        app.RunFor(1);
    }
    // Tally holds a, b, a, stamped at 0, 1 and 2 seconds. Removing a takes the first one, which
    // leaves b at 1 and a at 2. The checklist refused all three as duplicates and stays at 4.
    tally->Remove(items[0]);
    EXPECT_EQ(checklist->ItemCount(), 4);
    EXPECT_THAT(tally->ItemsWithTimestamp(), ElementsAre(testing::Pair("b", start + TimeSpan::FromSeconds(1)),
                                                         testing::Pair("a", start + TimeSpan::FromSeconds(2))));
    EXPECT_EQ(app.Messages().back(), "[RuntimeSet] Runtime Set Tally. Item " + items[0]->ToString() + " removed");

    // A set can be its own source. Adding must not run on over the items it appends, and copying
    // must not empty the set before reading it: both leave b, a, b, a.
    tally->AddSet(tally);
    tally->CopySet(tally);
    EXPECT_THAT(tally->ItemNames(), ElementsAre("b", "a", "b", "a"));

    Put("BoolVariableRuntimeCopy: { _copyFrom: asset:Tally, _copyTo: asset:Checklist }");
    Call("It", "CopySet");
    // The former items are replaced, and since the checklist keeps no duplicates, four entries
    // become two.
    EXPECT_THAT(checklist->ItemNames(), ElementsAre("b", "a"));
}

TEST_F(Sets, ItemsOfAnotherTypeAreRefused) {
    Call("asset:Objects", "Add", flag);
    Call("asset:Objects", "Add", Ref<Object>());
    EXPECT_FALSE(objects->Contains(flag));
    EXPECT_EQ(objects->ItemCount(), 0);
    // Add and Contains report the wrong type in different words. The null is turned away without a
    // message, so there are two lines and not three.
    EXPECT_THAT(app.Messages(),
                ElementsAre("[RuntimeSet] Item Flag is not of type SceneObject; Objects cannot store it",
                            "[RuntimeSet] Item Flag is not of type SceneObject; Objects cannot contain it"));
}

TEST_F(Sets, AFillerCollectsLeavesAndDestroyedOnesStay) {
    Load(R"(
        - name: It
          components:
            - SceneObjectRuntimeSetChildrenFiller: { sceneObjectRuntimeSet: asset:Objects }
            - RuntimeSetListener: { _runtimeSet: asset:Objects, _onItemRemoved: <relayed> }
          children: [{ name: a, children: [{ name: a1 }, { name: a2, active: false }] }, { name: b }]
    )");
    Call("It", "Fill");
    Call("It", "Fill");
    // Only objects without children are collected, so a is left out, while the inactive a2 is
    // taken.
    EXPECT_THAT(objects->ItemNames(), ElementsAre("a1", "a2", "b"));

    objects->Remove(app.Find("a1"));
    // The second Fill announces its additions again but no removals, so the set is emptied
    // silently first. On a removal the set's own event comes before the listener's.
    EXPECT_EQ(Heard(), "added added added list added added added list removed relayed");
    DestroyNow(app.Find("a2"));
    // A destroyed object keeps its place, with an empty name, so anyone walking the set must
    // expect such entries.
    EXPECT_THAT(objects->ItemNames(), ElementsAre("", "b"));
}

TEST_F(Sets, CopiesAreSpawnedAtTheItemsPlaceOrUnderTheParent) {
    Load(R"([{ name: Shelf, position: [10, 0, 0], children: [{ name: Box, position: [0, 1, 0] }] },
             { name: Cart, position: [0, 0, 5] }])");
    const Spy spawned(objects->OnSceneObjectSpawned);
    objects->SpawnRandom();
    objects->Add(app.Find("Box"));
    for (const int index : {-1, 1, 0}) objects->SpawnByIndex(index);
    objects->SetParentForSpawn(app.Find("Cart")->GetTransform());
    objects->SpawnRandom();

    // The random spawn from the empty set and the indices -1 and 1 make three refusals. Index 0
    // and the last random spawn succeed.
    EXPECT_EQ(app.Logged("[SceneObjectRuntimeSet] Index not available"), 3);
    ASSERT_EQ(spawned.Count(), 2);
    // Without a parent the copy takes the item's world place: Shelf at 10, 0, 0 plus Box at 0, 1,
    // 0.
    EXPECT_THAT(spawned.Values()[0]->GetTransform().Position(), IsNear(Vector3(10, 1, 0)));
    // Under Cart the copy keeps Box's local 0, 1, 0 and adds 0, 0, 5. This has to be checked
    // before Cart itself is moved below.
    EXPECT_THAT(spawned.Values()[1]->GetTransform().Position(), IsNear(Vector3(0, 1, 5)));

    objects->PlaceObjectRandom(app.Find("Cart"));
    EXPECT_THAT(app.Find("Cart")->GetTransform().Position(), IsNear(Vector3(10, 1, 0)));
}

TEST_F(Sets, ContainsActionsMatchAnyOrAll) {
    // The set holds a from the start, and Flag comes and goes. All is therefore met only in the
    // middle, while Any is met throughout and is still raised again at every change.
    for (const auto& [mode, expected] : {std::pair{"All", "out in out"}, {"Any", "in in in"}}) {
        Put(fmt::format(R"(RuntimeSetContainsActions: {{
              _runtimeSet: asset:Checklist, _containedItems: [asset:a, asset:Flag], _matchMode: {},
              _onItemContainedInSet: <in>, _onItemNotContainedInSet: <out> }})",
                        mode));
        checklist->Add(flag);
        checklist->Remove(flag);
        EXPECT_EQ(Heard(), expected);
    }
    // The first component has no set and the second has no items to look for, and each reports its
    // own gap.
    Put("RuntimeSetContainsActions, RuntimeSetContainsActions: { _runtimeSet: asset:Checklist }");
    EXPECT_THAT(app.Messages(),
                ElementsAre("[RuntimeSetContainsActions] Runtime set reference is missing on It",
                            "[RuntimeSetContainsActions] No items configured to check against Checklist on It"));
}

TEST_F(Sets, AKeptSetAndAHeldOneOutliveTheUnloadingOfAssets) {
    Declare(R"(
        Kept: { StringVariableRuntimeSet: { _keepItemsBetweenScenes: true, _onEnableItems: [asset:Word] } }
        Held: AssetObjectRuntimeSet
        Loose: AssetObjectRuntimeSet
    )");
    const auto load = [](std::string_view path) { return App().Assets().LoadForReference(path).As<RuntimeSet>(); };
    // These references do not keep an asset loaded by themselves, as loose shows at the end.
    const auto kept = load("Kept"), held = load("Held"), loose = load("Loose");
    // The holder in the scene is what keeps Held, so it must exist before the unloading. Kept
    // needs no holder, because its own setting preserves it along with the item it was given on
    // enabling.
    Put("ScriptableDataHolder: { _runtimeSets: [asset:Held] }");
    App().Assets().UnloadUnused();

    EXPECT_THAT(kept->ItemNames(), ElementsAre("Word"));
    EXPECT_TRUE(held);
    EXPECT_FALSE(loose);
}

} // namespace
} // namespace Zelvo::Testing
