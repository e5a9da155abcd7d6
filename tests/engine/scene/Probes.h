/*
 * Writes what the engine does to a component or asset into one Journal shared through the running
 * application, so that a test can compare the order of events with a single string. Switch and
 * Probe add lines from their lifecycle hooks, and Probe also raises scene events that a test can
 * listen to. DoorAlarm listens to a Switch and runs a timed routine. EngineTest registers the
 * three types with its TestApp before a test makes objects that carry them.
 */
#pragma once

// Components and assets that show what the engine does to them.

#include "support/Testing.h"

namespace Zelvo::Testing {

/// What has happened, in order; reading it empties it.
struct Journal {
    static void Note(std::string line) { App().Shared<Journal>().lines.push_back(std::move(line)); }
    // The lines are swapped for an empty vector before they are joined, so "a" and "b" come back
    // as "a, b" and a second call straight after gives an empty string.
    static std::string Take() { return Join(std::exchange(App().Shared<Journal>().lines, {}), ", "); }

    std::vector<std::string> lines;
};

class Switch : public Asset {
public:
    static void Describe(Type<Switch>& type) { type.Field("next", &Switch::next).Operation("Set", &Switch::Set); }

    // Stores the value before raising the event, because listeners such as DoorAlarm read isOn.
    // Setting the same value again raises the event again.
    void Set(bool on) {
        isOn = on;
        OnChanged.Invoke();
    }

    bool isOn = false;
    Ref<Switch> next;
    SceneEvent<> OnChanged;

protected:
    void OnEnable() override { Journal::Note(Name() + " enable"); }
    void OnDisable() override { Journal::Note(Name() + " disable"); }
};

/// Notes each hook, and raises a scene event from some.
class Probe : public Component {
public:
    // Say is registered once for each overload under one name; Overload picks the member, since
    // &Probe::Say alone would be ambiguous.
    static void Describe(Type<Probe>& type) {
        type.Field("created", &Probe::created)
            .Field("disabled", &Probe::disabled)
            .Field("frame", &Probe::frame)
            .Field("counted", &Probe::counted)
            .Field("other", &Probe::other)
            .Field("asset", &Probe::asset)
            .Field("_speed", &Probe::_speed)
            .Operation("Say", Overload<>(&Probe::Say))
            .Operation("Say", Overload<std::string>(&Probe::Say))
            .Operation("Say", Overload<float>(&Probe::Say))
            .Operation("Say", Overload<int>(&Probe::Say))
            .Operation("Say", Overload<Ref<Object>>(&Probe::Say))
            .Operation("Throw", [](Probe&) { throw std::runtime_error("on purpose"); })
            .Operation("Vanish", [](Probe& self) { DestroyNow(self.Owner()); })
            .Operation("Load", [](Probe&, std::string_view scene) { App().Scenes().Load(scene); });
    }

    void Say() { Note("says nothing"); }
    void Say(std::string text) { Note("says text " + text); }
    void Say(float number) { Note("says float " + ToText(number)); }
    void Say(int number) { Note("says int " + ToText(number)); }
    void Say(Ref<Object> object) { Note("says object " + NameOf(object)); }

    SceneEvent<> created, disabled, frame;
    SceneEvent<Ref<Probe>, int> counted;
    Ref<Probe> other;
    Ref<Switch> asset;

protected:
    // The line is noted before the event is raised, so whatever the listeners note comes after it.
    void OnCreate() override { Note("create"), created.Invoke(); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { frame.Invoke(); }
    void OnDisable() override { Note("disable"), disabled.Invoke(); }
    // A Ref made here tells whether the object still counts as alive while its destroy hook runs.
    void OnDestroy() override { Note(Ref(this) ? "destroy" : "destroy while dead"); }
    void OnApplicationQuit() override { Note("quit"); }

private:
    void Note(const std::string& what) { Journal::Note(Name() + " " + what); }

    float _speed = 1;
};

class DoorAlarm : public Component {
public:
    static void Describe(Type<DoorAlarm>& type) {
        type.Requires<Probe>()
            .Field("_isOpen", &DoorAlarm::_isOpen)
            .Field("_graceSeconds", &DoorAlarm::_graceSeconds)
            .Field("OnAlarm", &DoorAlarm::OnAlarm)
            .Operation("Silence", &DoorAlarm::Silence);
    }
    void Silence() { _countdown.Stop(); }

    SceneEvent<> OnAlarm;

protected:
    // The switch must be assigned before this component is enabled, since it is dereferenced
    // unchecked. OnDisable removes the same pair of object and method.
    void OnEnable() override { _isOpen->OnChanged.Add(this, &DoorAlarm::HandleDoorChanged); }
    void OnDisable() override { _isOpen->OnChanged.Remove(this, &DoorAlarm::HandleDoorChanged); }

private:
    void HandleDoorChanged() {
        // Every change drops the running countdown first. With a grace of 5 seconds, switching on
        // at 0 and again at 3 sounds once, at 8.
        Silence();
        if (_isOpen->isOn) _countdown = StartRoutine(SoundAfter(_graceSeconds));
    }

    // The delay is taken by value, so a later change of _graceSeconds does not touch a countdown
    // under way.
    Routine SoundAfter(float seconds) {
        co_await Seconds(seconds);
        OnAlarm.Invoke();
    }

    Ref<Switch> _isOpen;
    float _graceSeconds = 5;
    RoutineHandle _countdown;
};

class EngineTest : public testing::Test {
protected:
    static void Register(TypeRegistry& types) { types.Add<Switch, Probe, DoorAlarm>(); }

    template <class T>
    static Ref<T> Make(std::string name) {
        return SceneObject::Create(std::move(name))->AddComponent<T>();
    }

    TestApp app{{Register}};
};

} // namespace Zelvo::Testing
