/*
 * Exercises small runtime helpers, one test for each: version comparison, starting routines from
 * static code, pausing audio, and keys that toggle or quit. Apart from the comparison, which is a
 * pure function run over a table, the tests load a tiny scene and advance frames by hand. An
 * effect that is due in a later frame therefore shows only after Step or RunFor.
 */
#include "engine/ui/events/UiDriver.h"
#include "services/RegisterTypes.h"
#include "services/runtime/AudioSourcePausableBehaviour.h"
#include "services/runtime/KeyboardListener.h"
#include "services/runtime/StaticRoutineHost.h"
#include "services/runtime/VersionComparer.h"
#include "support/Testing.h"

namespace Zelvo::Testing {
namespace {

using namespace Utils;

TEST(Versions, CompareByNumbers) {
    using enum Builds::VersionNumberComparison;
    // Parts are compared as numbers: 10 beats 9 although it sorts lower as text, 01 equals 1, and
    // an absent part counts as 0. The eight-digit parts differ by 1 above 2^24, where a 32-bit
    // float would make them equal. A part such as "2-beta" is no number and gives None.
    const std::tuple<const char*, const char*, Builds::VersionNumberComparison> cases[] = {
        {"1.2.10", "1.2.9", CurrentVersionBigger},
        {"01.2", "1.2.0", Equal},
        {"1.2", "1.2.1", OtherVersionBigger},
        {"1.20240100", "1.20240101", OtherVersionBigger},
        {"", "1.0", None},
        {"1.2-beta", "1.3", None},
    };
    for (const auto& [current, other, expected] : cases) {
        EXPECT_EQ(Builds::VersionComparer::CompareVersionNumber(current, other), expected) << current << " " << other;
    }
}

// The flag is written one frame after the start through a plain pointer, so it must outlive the
// routine.
Routine SetLater(bool* flag) {
    co_await NextFrame();
    *flag = true;
}

TEST(RoutineHost, IsFoundAgainInEachScene) {
    TestApp app({Services::RegisterTypes});
    bool isDone = false;
    EXPECT_THROW(StaticRoutineHost::DoRoutine(SetLater(&isDone)), MissingReference);
    // The second load replaces the first scene and its host. A host remembered from the first turn
    // would no longer serve, so it has to be looked up again.
    for (int scene = 0; scene < 2; ++scene) {
        app.Load("[{ name: Host, components: [StaticRoutineHost] }]");
        StaticRoutineHost::DoRoutine(SetLater(&isDone));
        app.Step();
        EXPECT_TRUE(std::exchange(isDone, false));
    }
}

TEST(PausableAudio, ResumesOnlyWhatItPaused) {
    TestApp app({Services::RegisterTypes});
    app.Load("[{ name: Radio, components: [AudioSource, AudioSourcePausableBehaviour] }]");
    const auto source = app.Get<AudioSource>("Radio");
    const auto pausable = app.Get<AudioSourcePausableBehaviour>("Radio");
    // 8000 samples at a rate of 8000 last one second, less than the two seconds spent paused
    // below. A source that went on running would have reached its end by then.
    source->SetClip(CreateAsset<AudioClip>("Tone", std::vector<float>(8000), 1, 8000));

    pausable->PauseObject();
    // Nothing was playing when the pause came, so resuming must not start the source.
    pausable->ResumeObject();
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    pausable->PauseObject();
    // The second pause finds the source already silent and must not overwrite the note that the
    // first one stopped it.
    pausable->PauseObject();
    app.RunFor(2);
    pausable->ResumeObject();
    EXPECT_TRUE(source->IsPlaying());
}

TEST(Keys, ToggleAListenerAndQuitTheApplication) {
    TestApp app({Services::RegisterTypes});
    app.Load("[{ name: Keys, components: [{ KeyboardListener: { key: <Keyboard>/f1 } }, ApplicationQuit] }]");
    const Spy pressed(app.Get<KeyboardListener>("Keys")->OnKeyPressed);
    for (const Key key : {Key::F1, Key::F1, Key::F1, Key::Escape}) {
        // Checked before each press, so the application may stop only through the last key,
        // Escape. The three F1 presses toggle to true, false and true.
        EXPECT_TRUE(App().IsRunning());
        UiDriver::Press(key);
        app.Step();
    }

    EXPECT_THAT(pressed.Values(), ElementsAre(true, false, true));
    EXPECT_FALSE(App().IsRunning());
}

} // namespace
} // namespace Zelvo::Testing
