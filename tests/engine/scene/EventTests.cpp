#include "Probes.h"

namespace Zelvo::Testing {
namespace {

using Events = EngineTest;

struct Ear : Tracked {
    explicit Ear(std::string label) : name(std::move(label)) {}
    void Hear(int number) { Journal::Note(name + ToText(number)); }
    void Nod() { Journal::Note(name); }

    std::string name;
};

TEST_F(Events, DuplicatesRunAndEachKindRemovesItsOwnWay) {
    Ear a("a"), b("b");
    Event<int> plain;
    SceneEvent<int> scene;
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
    const Spy meddler(*event, [&](int depth) {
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
    alone->Invoke(3);
    EXPECT_EQ(Journal::Take(), "");
}

TEST_F(Events, WiredCallsChooseTheirOverloadAndRunFirst) {
    app.AddAssets("Door: Switch");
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

TEST_F(Events, WiringThatCallsItselfIsEndedAndCanRunAgain) {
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
    probe->counted.Invoke(probe, 1);
    EXPECT_EQ(Journal::Take(), "A says text done");
    probe->disabled = {};
}

} // namespace
} // namespace Zelvo::Testing
