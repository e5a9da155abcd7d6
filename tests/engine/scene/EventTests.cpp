/*
 * Tests what an event promises while its list of listeners changes, for Event, for SceneEvent and
 * for the wired calls that a scene's text gives a Probe. Listeners write notes to the Journal as
 * they run; Journal::Take returns the notes and empties it, so a comparison covers what ran since
 * the last Take, in order. The first tests use a few listeners, the next ones enough to be
 * indexed, and one compares both kinds of event with plain vectors. The last three load a scene
 * and raise the Probe's events.
 */
#include "Probes.h"
#include "support/HeapPeak.h"

#include <chrono>
#include <random>

namespace Zelvo::Testing {
namespace {

using Events = EngineTest;

// A listener that writes down its name, so that a test can read who ran and in which order. Tests
// destroy an Ear that is still listening and expect later raises to pass over it.
struct Ear : Tracked {
    explicit Ear(std::string label) : name(std::move(label)) {}
    void Hear(int number) { Journal::Note(name + ToText(number)); }
    // Takes no argument, yet can listen to an event of int: a listener may take less than the
    // event passes.
    void Nod() { Journal::Note(name); }

    std::string name;
};

TEST_F(Events, DuplicatesRunAndEachKindRemovesItsOwnWay) {
    Ear a("a"), b("b");
    Event<int> plain;
    SceneEvent<int> scene;
    // The two kinds differ in what Remove takes away when a listener was added twice. From a, b, a
    // the plain event loses the last a and keeps a, b; the scene event loses both and keeps b. The
    // Nod of the same Ear stays, since the method must match too.
    for (Ear* ear : {&a, &b, &a}) {
        plain.Add(ear, &Ear::Hear);
        scene.Add(ear, &Ear::Hear);
    }
    scene.Add(&a, &Ear::Nod);
    plain.Remove(&a, &Ear::Hear);
    scene.Remove(&a, &Ear::Hear);

    plain.Invoke(1);
    scene.Invoke(2);
    EXPECT_EQ(Journal::Take(), "a1, b1, b2, a");
}

TEST_F(Events, ARaiseRunsOnASnapshotButSkipsTheDead) {
    Ear removed("removed"), added("added");
    auto doomed = std::make_unique<Ear>("doomed");
    auto event = std::make_unique<Event<int>>();
    // This action runs before the other listeners. The nested raise with 2 sees the changed list
    // and notes added2; then the outer raise goes on through its snapshot and notes removed1,
    // although that listener was removed and the event itself is gone. The Ear called doomed is in
    // the snapshot too, but is passed over because it was destroyed.
    const Spy meddler(*event, [&](int depth) {
        // The nested raise reaches this action as well; without the return it would raise the
        // event again without end.
        if (depth > 1) return;
        event->Remove(&removed, &Ear::Hear);
        event->Add(&added, &Ear::Hear);
        doomed.reset();
        event->Invoke(2);
        event.reset();
    });
    event->Add(&removed, &Ear::Hear);
    event->Add(doomed, &Ear::Hear);

    event->Invoke(1);
    EXPECT_EQ(Journal::Take(), "added2, removed1");

    // A lone listener too may add another and end the event while it runs.
    auto alone = std::make_unique<Event<int>>();
    const Spy ender(*alone, [&](int) {
        alone->Add(&added, &Ear::Hear);
        alone.reset();
    });
    // The Ear was added after the snapshot was taken, so the 3 reaches nobody who would note it.
    alone->Invoke(3);
    EXPECT_EQ(Journal::Take(), "");
}

TEST_F(Events, LongListsKeepTheOrderAndTheRemovalRulesAsTheyEmpty) {
    // Long enough to be indexed, and emptied in the order of adding, as a scene's teardown does.
    std::vector<std::unique_ptr<Ear>> crowd(60);
    Event<> plain;
    SceneEvent<> scene;
    for (int i = 0; i < 60; ++i) crowd[i] = std::make_unique<Ear>("e" + ToText(i));
    for (const auto& ear : crowd) {
        plain.Add(ear, &Ear::Nod);
        scene.Add(ear, &Ear::Nod);
    }
    // The first Ear now listens at both ends of the list, which shows what a removal takes: the
    // plain event drops the entry at the end, so e0 still runs first, and the scene event drops
    // both.
    plain.Add(crowd[0], &Ear::Nod);
    scene.Add(crowd[0], &Ear::Nod);

    plain.Remove(crowd[0], &Ear::Nod);
    scene.Remove(crowd[0], &Ear::Nod);
    for (int i = 1; i < 60; ++i) {
        // The survivors lie far apart among the gaps, and must still run in the order of adding.
        if (i % 10 == 0) continue;
        plain.Remove(crowd[i], &Ear::Nod);
        scene.Remove(crowd[i], &Ear::Nod);
    }
    // Destroyed, not removed: e20 is in neither result, and the plain event counts 5 listeners,
    // not 6.
    crowd[20].reset();
    plain.Invoke();
    scene.Invoke();
    EXPECT_EQ(Journal::Take(), "e0, e10, e30, e40, e50, e10, e30, e40, e50");
    EXPECT_EQ(plain.ListenerCount(), 5);
    EXPECT_TRUE(plain.Contains(Callback<>(crowd[0], &Ear::Nod)));
    EXPECT_FALSE(scene.Contains(Callback<>(crowd[0], &Ear::Nod)));
    EXPECT_FALSE(scene.Contains(Callback<>(crowd[1], &Ear::Nod)));

    for (const int i : {0, 10, 30, 40, 50}) plain.Remove(crowd[i], &Ear::Nod);
    EXPECT_EQ(plain.ListenerCount(), 0);
    // A list that was emptied one by one must still take a listener, even one it held before.
    plain.Add(crowd[1], &Ear::Nod);
    plain.Invoke();
    EXPECT_EQ(Journal::Take(), "e1");
}

TEST_F(Events, ALongListRemovedFromWhileItRunsStillRunsItsSnapshot) {
    std::vector<std::unique_ptr<Ear>> crowd(40);
    SceneEvent<int> event;
    for (int i = 0; i < 40; ++i) crowd[i] = std::make_unique<Ear>(i == 1 ? "last" : "e");
    const Spy leaver(event, [&](int) {
        // The first listener empties the list of the whole crowd while the raise is under way,
        // then adds one of them again. The raise still runs all 40 from its snapshot, once each:
        // e1, last1 and 38 more e1.
        for (const auto& ear : crowd) event.Remove(ear, &Ear::Hear);
        event.Add(crowd[1], &Ear::Hear);
    });
    for (const auto& ear : crowd) event.Add(ear, &Ear::Hear);

    event.Invoke(1);
    std::string everyone = "e1, last1";
    for (int i = 2; i < 40; ++i) everyone += ", e1";
    EXPECT_EQ(Journal::Take(), everyone);
    // This snapshot holds the Spy and the one Ear that was added back, so the 39 others are
    // silent.
    event.Invoke(2);
    EXPECT_EQ(Journal::Take(), "last2");
}

// Many listeners, most of them several times, added, removed and killed at random: each kind of event runs those
// that a plain list of them says it should, in the same order.
TEST_F(Events, ManyListenersComeAndGoAsAPlainListSays) {
    constexpr int Ears = 150;
    std::vector<std::unique_ptr<Ear>> ears(Ears);
    for (int i = 0; i < Ears; ++i) ears[i] = std::make_unique<Ear>(ToText(i));
    Event<> plain;
    SceneEvent<> scene;
    std::vector<int> plainModel, sceneModel;
    const auto expected = [](const std::vector<int>& model) {
        std::vector<std::string> names(model.size());
        std::ranges::transform(model, names.begin(), [](int ear) { return ToText(ear); });
        return Join(names, ", ");
    };

    // The standard fixes what this generator draws from a given seed, so the sequence of
    // operations is the same in each run.
    std::mt19937 draw(7);
    for (int step = 0; step < 4000; ++step) {
        const int ear = static_cast<int>(draw() % Ears);
        switch (draw() % 8) {
        case 0:
        case 1:
        case 2:
            plain.Add(ears[ear], &Ear::Nod);
            scene.Add(ears[ear], &Ear::Nod);
            plainModel.push_back(ear);
            sceneModel.push_back(ear);
            break;
        case 3:
        case 4:
            plain.Remove(ears[ear], &Ear::Nod);
            // The plain event drops the last entry of an Ear, so the model is searched from its
            // end. The base of a reverse iterator lies one past its element, hence the step before
            // base(): in 4, 9, 4 the search for 4 stops at the third, and erasing that leaves 4,
            // 9. An Ear that is not listening changes nothing.
            if (const auto last = std::ranges::find(plainModel.rbegin(), plainModel.rend(), ear);
                last != plainModel.rend()) {
                plainModel.erase(std::next(last).base());
            }
            break;
        case 5:
            scene.Remove(ears[ear], &Ear::Nod);
            std::erase(sceneModel, ear);
            break;
        case 6:
            // Ending an Ear takes it out of both events without a Remove. The new one bears the
            // same name but listens to nothing, so a stale entry that reached it would show as an
            // extra number.
            ears[ear] = std::make_unique<Ear>(ToText(ear));
            std::erase(plainModel, ear);
            std::erase(sceneModel, ear);
            break;
        default:
            plain.Invoke();
            ASSERT_EQ(Journal::Take(), expected(plainModel)) << "at step " << step;
            scene.Invoke();
            ASSERT_EQ(Journal::Take(), expected(sceneModel)) << "at step " << step;
            // Entries of destroyed Ears must not count, while an Ear that was added twice counts
            // twice.
            ASSERT_EQ(plain.ListenerCount(), static_cast<int>(plainModel.size()));
            ASSERT_EQ(scene.Contains(Callback<>(ears[ear], &Ear::Nod)), std::ranges::count(sceneModel, ear) > 0);
        }
    }
}

// An empty callback names nothing that could run; among enough listeners to be indexed it hides none of them. It is
// added just after the list has grown, so that no addition to a full list drops it first, and the rounds vary where
// the index puts it.
TEST_F(Events, AnEmptyCallbackAmongManyListenersLosesNoRemoval) {
    for (int round = 0; round < 100; ++round) {
        std::vector<std::unique_ptr<Ear>> crowd(127);
        Event<> event;
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            crowd[i] = std::make_unique<Ear>("e");
            event.Add(crowd[i], &Ear::Nod);
            // The 65th listener has just been added, the first that does not fit into 64 places.
            // With this empty callback the 127 listeners come to 128 entries, so the list need not
            // grow again.
            if (i == 64) event.Add(Callback<>());
        }
        for (const auto& ear : crowd) event.Remove(ear, &Ear::Nod);
        event.Invoke();
        ASSERT_EQ(Journal::Take(), "") << "in round " << round;
    }
}

// A list grows by doubling, so 1,023 listeners leave room for one more: the one that comes and goes must not make each
// addition close the gaps of the removed and each removal index the list anew.
TEST_F(Events, AListenerThatComesAndGoesCostsNoMoreOnAListThatIsAlmostFull) {
    if (!HeapPeak::IsMeasured()) GTEST_SKIP() << "the allocations are counted only under the address sanitizer";
    // Closing the gaps or indexing anew allocates, so a list that did either at each addition would allocate hundreds
    // of times here.
    for (const int count : {1023, 1024}) {
        std::vector<std::unique_ptr<Ear>> crowd(count + 1);
        Event<> event;
        for (auto& ear : crowd) ear = std::make_unique<Ear>("e");
        for (int i = 0; i < count; ++i) event.Add(crowd[i], &Ear::Nod);
        // Counting starts once the list is filled, so that it covers the 500 rounds alone.
        const HeapPeak heap;
        for (int i = 0; i < 500; ++i) {
            event.Add(crowd[count], &Ear::Nod);
            event.Remove(crowd[count], &Ear::Nod);
        }
        // With 1,024 listeners the list is full, and the first addition has to grow it; the limit
        // leaves room for that.
        EXPECT_LE(heap.Allocations(), 8) << count << " listeners";
        event.Invoke();
        // Commas stand between the notes, so 1,023 listeners give 1,022 of them.
        EXPECT_EQ(std::ranges::count(Journal::Take(), ','), count - 1) << "all of the others still run";
    }
}

TEST_F(Events, WiredCallsChooseTheirOverloadAndRunFirst) {
    app.AddAssets("Door: Switch");
    // What an entry passes picks the overload of Say: with no arguments named it hands on the
    // event's 7, an empty list passes nothing, 3 is an int, 3.5 a float, the quoted 3 a text and
    // the asset an object. Calls without a target act on A itself.
    app.Load(R"(
        - name: A
          components:
            - Probe:
                counted:
                  - { call: Probe.Say }
                  - { call: Probe.Say, arguments: [] }
                  - { call: Probe.Say, with: 3 }
                  - { call: Probe.Say, with: 3.5 }
                  - { call: Probe.Say, with: "3" }
                  - { call: Probe.Say, with: asset:Door }
                  - { target: /B, call: Transform.LocalPosition, with: [1, 2, 3] }
                  - { target: /B, call: SetActive, with: false }
        - name: B
    )");
    const auto probe = app.Get<Probe>("A");
    Ear dropped("dropped"), late("late");
    probe->counted.Add(&dropped, &Ear::Nod);
    // Takes out what was added in code, so "dropped" stays silent, but leaves the wired calls.
    probe->counted.RemoveAll();
    probe->counted.Add(&late, &Ear::Nod);
    Journal::Take();

    probe->counted.Invoke(probe, 7);

    EXPECT_EQ(Journal::Take(),
              "A says int 7, A says nothing, A says int 3, A says float 3.5, A says text 3, A says object Door, late");
    EXPECT_EQ(app.Get<Transform>("B")->Position(), Vector3(1, 2, 3));
    EXPECT_FALSE(app.Find("B")->IsActiveSelf());
    EXPECT_EQ(probe->counted.Wired().back().OperationName(), "SetActive");
}

TEST_F(Events, ACopysWiredCallsKeepTheirConstantsAndAimAtTheCopy) {
    // The dot stands for the wired object itself, so in the copy it must come to mean A(Clone),
    // while the number 3 and the text 3 keep their types.
    app.Load(R"(
        - name: A
          components:
            - Probe:
                counted:
                  - { call: Probe.Say, with: 3 }
                  - { call: Probe.Say, with: "3" }
                  - { call: Probe.Say, with: . }
                  - { call: SetActive, with: false }
    )");
    const auto copy = Instantiate(app.Get<Probe>("A"));
    // The original is gone before the copy's event is raised, so a call still aimed at A could not
    // give the notes expected below.
    Destroy(app.Find("A"));
    app.Step();
    Journal::Take();

    copy->counted.Invoke(copy, 7);

    EXPECT_EQ(Journal::Take(),
              "A(Clone) says int 3, A(Clone) says text 3, A(Clone) says object A(Clone), A(Clone) disable");
    EXPECT_FALSE(copy->Owner().IsActiveSelf());
}

TEST_F(Events, WiringThatCallsItselfIsEndedAndCanRunAgain) {
    // Disabling the probe raises an event whose calls enable it and disable it again, which raises
    // the same event once more.
    app.Load(R"(
        - name: A
          components:
            - Probe:
                disabled: [{ call: Probe.SetEnabled, with: true }, { call: Probe.SetEnabled, with: false }]
                counted: [{ call: Probe.Say, with: done }]
    )");
    const auto probe = app.Get<Probe>("A");
    probe->SetEnabled(false);
    EXPECT_THAT(app.TakeExceptions(), testing::Contains(testing::HasSubstr("calls itself without end")));

    Journal::Take();
    // Ending the loop must not block wired calls that come later.
    probe->counted.Invoke(probe, 1);
    EXPECT_EQ(Journal::Take(), "A says text done");
    // Without its wiring, a later disabling of the probe, as when its object ends, cannot start
    // the loop again.
    probe->disabled = {};
}

} // namespace
} // namespace Zelvo::Testing
