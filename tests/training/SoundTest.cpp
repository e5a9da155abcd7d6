/*
 * Exercises the clip registry, the pool of audio sources that plays from it, the volume controls
 * and a few small audio components. Most farm tests build a scene with BuildFarm, issue calls, and
 * compare the string from Playing, which shows the whole pool at a glance. The sounds registered
 * by the fixture last one second, and the timings below depend on that. The volume tests link a
 * controller and a display through one shared asset and read the result from the global listener.
 */
#include "support/Sounds.h"
#include "training/TrainingTest.h"
#include "training/audio/AudioFarm.h"
#include "training/audio/ClipManager.h"
#include "training/audio/SoundHelpers.h"
#include "training/audio/VolumeControls.h"
#include "training/media/WavConverter.h"

namespace Zelvo::Testing {
namespace {

using namespace Utils;
using namespace Utils::Audio;
class SoundTest : public TrainingTest {
protected:
    SoundTest() {
        AddSound(app, "SFX/b", 1);
        AddSound(app, "SFX/c", 1);
    }

    // Both arguments are pasted into the YAML, the first as fields of the farm and the second as
    // further components after it. The step lets the farm start before it is returned. Loading
    // replaces the scene, so a farm from an earlier call must not be used again.
    Ref<AudioFarm> BuildFarm(std::string_view fields = "", std::string_view others = "") {
        app.Load(fmt::format("- {{ name: Farm, components: [AudioFarm: {{ {} }}, {}] }}", fields, others));
        app.Step();
        return app.Get<AudioFarm>("Farm");
    }

    /// What each source of the pool plays, with "-" for one that is idle.
    std::string Playing() const {
        // Sources are read in component order, so a letter's place in the string tells which
        // source plays it.
        std::string names;
        for (const auto& source : app.Find("Farm")->GetComponents<AudioSource>()) {
            names += source->IsPlaying() ? source->Clip()->Name() : "-";
        }
        return names;
    }
};

TEST_F(SoundTest, ASavedClipAndTwoOthersPlayInOrderOnOneSource) {
    // 44100 samples on one channel at 44100 Hz make one second, the same length as the other two
    // clips. The file is written and then read back as an asset, so the saved format has to be one
    // the loader accepts.
    WavConverter::Save("a", CreateAsset<AudioClip>("", std::vector<float>(44100), 1, 44100));
    app.AddFile("assets/SFX/a.wav", Files::ReadBytes(App().PersistentDataPath() + "/a.wav"));
    const auto farm = BuildFarm();
    farm->Play("a b unknown c b");
    // The unknown name is skipped without a gap, and the second b is dropped because that clip is
    // already in the list. Each pass moves on by one clip length.
    for (const char* expected : {"a", "b", "c", "-"}) {
        EXPECT_EQ(Playing(), expected);
        EXPECT_EQ(farm->IsPlaying(), Playing() != "-");
        app.RunFor(1);
    }
    EXPECT_FALSE(farm->IsPlayingClip("c"));
}

TEST_F(SoundTest, TheRegistryTakesTheFirstMatchInLoadOrder) {
    AddSound(app, "SFX/Doors/door_open", 1);
    AddSound(app, "SFX/door", 1);
    AddSound(app, "SFX/more/b", 2);
    // A partial match is satisfied by door_open, which is loaded ahead of door. The exact match
    // below has to pass over it.
    EXPECT_EQ(NameOf(ClipManager::GetClip("door", true)), "door_open");
    EXPECT_EQ(NameOf(ClipManager::GetClip("door", false)), "door");
    // The clip of length 1 shows that the first b was kept and the later one of length 2 refused.
    EXPECT_EQ(ClipManager::GetClip("b", false)->Length(), 1);
    EXPECT_EQ(app.Logged("[ClipManager Error] Duplicate Audio Clip! ---> b"), 1);
}

TEST_F(SoundTest, ALimitedPoolIsTrimmedAndQueuesWhatDoesNotFit) {
    // Three sources are given and two allowed, so one has gone by the time the farm is returned.
    const auto farm =
        BuildFarm("unlimitedSources: false, maxSources: 2, clipIds: [c]", "AudioSource, AudioSource, AudioSource");
    farm->Play("b");
    farm->Loop("b");
    // Without an argument the farm takes its own clipIds, here c. Both sources are busy, so the
    // request waits until the unlooped b ends.
    farm->Loop();
    EXPECT_EQ(Playing(), "bb");
    app.RunFor(5);
    // The waiting c took over the first source and still plays after several of its own lengths,
    // so it kept its loop.
    EXPECT_EQ(Playing(), "cb");
    farm->StopLoops();
    EXPECT_EQ(Playing(), "--");
}

TEST_F(SoundTest, FarmOperations) {
    // Every case starts from b, b and c on three sources, unless its fields prevent that. Stop
    // ends one source for each name given, while StopAll ends all that play the name. A queued
    // list uses one source and plays its names in turn, so "c b" shows only c after a frame. An
    // empty string is what a farm that starts disabled gives, as no source is made for it.
    const std::tuple<std::string, std::function<void(AudioFarm&)>, std::string> cases[] = {
        {"", [](AudioFarm& farm) { farm.Stop("b c"); }, "-b-"},
        {"", [](AudioFarm& farm) { farm.StopAll("b"); }, "--c"},
        {"clipIds: [b c, c]", [](AudioFarm& farm) { farm.Stop(0), farm.StopAll(1), farm.Play(2); }, "bb-"},
        {"", [](AudioFarm& farm) { farm.Play(), farm.Stop(""), farm.Queue("b"); }, "bbc"},
        {"", [](AudioFarm& farm) { farm.StopAll(), farm.Queue("c b"); }, "c--"},
        {"", [](AudioFarm& farm) { farm.QueueLoop("c"), farm.ClearAll(); }, "---"},
        {"", [](AudioFarm& farm) { farm.AddClipId("b"), farm.AddClipId("c"), farm.RemoveClipId("b"), farm.Play(0); },
         "bbcc"},
        {"", [](AudioFarm& farm) { farm.SetEnabled(false), farm.StopAll(), farm.Stop("c"); }, "bbc"},
        {"disallowDuplicateClips: true", [](AudioFarm&) {}, "bc"},
        {"startDisabled: true", [](AudioFarm&) {}, ""},
    };
    for (const auto& [fields, act, expected] : cases) {
        const auto farm = BuildFarm(fields);
        for (const char* id : {"b", "b", "c"}) farm->Play(id);
        act(*farm);
        app.Step();
        EXPECT_EQ(Playing(), expected) << fields;
    }
}

TEST_F(SoundTest, ASourceDestroyedSinceTheLastFrameIsPassedOver) {
    const std::pair<std::function<void(AudioFarm&)>, std::string> cases[] = {
        {[](AudioFarm& farm) { farm.StopAll(); }, "-"},
        {[](AudioFarm& farm) { farm.StopLoops(); }, "-"},
        {[](AudioFarm& farm) { farm.Stop("c"); }, "-"},
        {[](AudioFarm& farm) { farm.StopAll("c"); }, "-"},
        {[](AudioFarm& farm) { farm.Play("b"); }, "cb"},
        {[](AudioFarm& farm) { EXPECT_TRUE(farm.IsPlayingClip("c")); }, "c"},
    };
    for (const auto& [act, expected] : cases) {
        const auto farm = BuildFarm();
        farm->Play("b");
        farm->Loop("c");
        // This destroys the first source, the one playing b, while the farm may still refer to it.
        // No frame runs before the call, so the farm cannot rely on a tidy-up during its update.
        DestroyNow(app.Find("Farm")->GetComponent<AudioSource>());
        EXPECT_NO_THROW(act(*farm));
        EXPECT_EQ(Playing(), expected);
    }
}

TEST_F(SoundTest, SlidingWhileMutedReleasesTheToggleAndKeepsTheNewLevel) {
    app.AddAssets("Level: { IntVariable: { _value: 70 } }\nMuted: Sprite\nLoud: Sprite");
    app.Load(R"(
        - { name: Slider, components: [Slider: { maxValue: 100 }] }
        - { name: Number, components: [Text] }
        - { name: Mute, components: [Image, Toggle: { isOn: false, OnValueChanged: [{ target: /Panel, call: VolumeController.MuteButtonClicked }] }] }
        - name: Panel
          components:
            - VolumeController: { _currentVolume: asset:Level }
            - VolumeDisplay:
                { _currentVolume: asset:Level, _volumeSlider: /Slider, _muteToggle: /Mute, _muteIcon: /Mute,
                  _volumeText: /Number, _mutedSprite: asset:Muted, _unMutedSprite: asset:Loud }
    )");
    const auto toggle = app.Get<Toggle>("Mute");
    // Gathers what a user hears and sees, so that one comparison shows whether sound, text,
    // slider, icon and toggle agree.
    const auto shown = [&] {
        return std::tuple(AudioListener::Volume(), app.Get<Text>("Number")->GetText(),
                          app.Get<Slider>("Slider")->Value(), NameOf(app.Get<Image>("Mute")->GetSprite()),
                          toggle->IsOn());
    };
    app.Step();
    toggle->SetIsOn(true);
    EXPECT_EQ(shown(), std::tuple(0, "0", 0, "Muted", true));
    toggle->SetIsOn(false);
    // Releasing the toggle brings back the 70 held before muting.
    EXPECT_EQ(shown(), std::tuple(0.7f, "70", 70, "Loud", false));

    toggle->SetIsOn(true);
    // Changing the level stands for dragging the slider. The mute is lifted and 40 stays, where an
    // ordinary release would have restored 70.
    app.GetAsset<IntVariable>("Level")->SetValue(40);
    EXPECT_EQ(shown(), std::tuple(0.4f, "40", 40, "Loud", false));
}

TEST_F(SoundTest, APushIsHeardInProportionToTheHardestAndAStoppedClockChangesNothing) {
    app.Load("- { name: Crate, components: [MovingSoundController: { movingSound: asset:SFX/b, acelerationThreshold: "
             "10 }] }");
    app.Step();
    const auto source = app.Get<AudioSource>("Crate/Moving Sound Source");
    // Frames last 0.25 seconds. The first move reaches speed 16, an acceleration of 64, which
    // becomes the hardest push and full volume. The stopped frame is left out of the measurement,
    // so the move to 8 is still at speed 16, without acceleration, and the sound only fades a
    // little. The move to 13 has speed 20, an acceleration of 16, and 16 / 64 gives 0.25.
    for (const auto& [x, timeScale, volume] :
         {std::tuple(4.0f, 1.0f, 1.0f), {4, 0, 1}, {8, 1, 0.875f}, {13, 1, 0.25f}}) {
        App().GetClock().SetTimeScale(timeScale);
        At("Crate").SetPosition({x, 0, 0});
        app.Step();
        EXPECT_EQ(source->Volume(), volume) << x;
    }
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(SoundTest, SmallHelpers) {
    // The object is called Farm only so that Playing can find its source; it has no AudioFarm.
    app.Load(R"(
        - name: Farm
          components:
            - AudioSource
            - VideoPlayer
            - SfxSwitch: { _onSfx: asset:SFX/b, _offSfx: asset:SFX/c }
            - InitialVolumeController: { timeToEnableVolume: 1 }
            - AudioSetterForVideo: { player: ., source: . }
    )");
    // The checks fall at 0.75 and 1.5 seconds, on either side of the second after which volume is
    // enabled. Each clip lasts a second and is still playing when looked at.
    for (const auto& [clip, volume] : {std::pair("b", 0), {"c", 1}}) {
        app.Get<SfxSwitch>("Farm")->SwitchMe();
        app.RunFor(0.75f);
        EXPECT_EQ(Playing(), clip);
        EXPECT_EQ(AudioListener::Volume(), volume);
    }
    app.Get<AudioSetterForVideo>("Farm")->SetAudioToVideoPlayer();
    EXPECT_EQ(app.Get<VideoPlayer>("Farm")->Track(0).target, app.Get<AudioSource>("Farm"));
}

} // namespace
} // namespace Zelvo::Testing
