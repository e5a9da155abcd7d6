/*
 * Follows a spoken line from its asset to the audio source: the translator picks the clip for the
 * current language, the player plays it and reports its end, and a timeline can drive both. The
 * fixture creates the sounds and assets, and Build loads the object that uses them. One shared
 * counter records events in different decimal places, so a single number tells which ones were
 * raised. Clip lengths set the timings, so changing one means working out the waits again.
 */
#include "engine/animation/Sequencer.h"
#include "support/Sounds.h"
#include "training/TrainingTest.h"
#include "training/speech/AudioTranslator.h"
#include "training/speech/ScriptableAudioTimelineConfigurator.h"

namespace Zelvo::Testing {
namespace {

using namespace Utils::Audio;
class SpeechTest : public TrainingTest {
protected:
    // Hello has a gap in its clips, Beep has a clip with no language in its name, and Silence has
    // none. Beep's pitch does not vary, which keeps it at the 2 seconds that later tests count on.
    // The language starts as fr, for which there is no clip.
    SpeechTest() {
        AddSound(app, "hello_es", 4.2f);
        AddSound(app, "hello_en", 3.1f);
        AddSound(app, "beep", 2);
        app.AddAssets(R"(
            Language: { StringVariable: { _value: fr } }
            Hello: { AudioAsset: { _clips: [asset:hello_es, null, asset:hello_en] } }
            Beep: { AudioAsset: { _clips: [asset:beep], _volume: 0.5, _pitchVariation: 0 } }
            Silence: AudioAsset
            Intro: Timeline
            Setup: { ScriptableAudioTimelineConfigurator: { audioAssets: [asset:Hello, asset:Beep], timelineAsset: asset:Intro } }
        )");
    }

    /// Its finish events are counted.
    void Build(std::string_view playerFields = "") {
        // A finished clip adds 1, the start of the timeline 10 and its end 100. The caller's
        // fields go last inside the player's braces.
        app.Load(fmt::format(R"(
            - name: Guide
              components:
                - AudioSource
                - AudioPlayer: {{ _audioSource: ., _onFinishedPlaying: [{{ target: asset:Count, call: ModifyValueBy, with: 1 }}], {} }}
                - AudioTranslator: {{ _currentLanguage: asset:Language }}
                - Sequencer: {{ timeline: asset:Intro }}
                - TimelineEvents: {{ _timeline: ., _onTimelineStarted: [{{ target: asset:Count, call: ModifyValueBy, with: 10 }}],
                                    _onTimelineFinished: [{{ target: asset:Count, call: ModifyValueBy, with: 100 }}] }}
        )",
                             playerFields));
        source = app.Get<AudioSource>("Guide");
        player = app.Get<AudioPlayer>("Guide");
    }

    // Both are set by Build and refer to the scene it loaded, so they have to be fetched again
    // after each load.
    Ref<AudioSource> source;
    Ref<AudioPlayer> player;
};

TEST_F(SpeechTest, TheLanguageFallsBackByKindOfBuild) {
    // A language with no clip falls back to English in an ordinary build and to hello_es in a
    // development one. Beep is chosen when the language is its own name, and for en nothing is
    // left to fall back on.
    const std::tuple<OptionalText, bool, std::string, std::string> cases[] = {
        {"es", false, "Hello", "hello_es"},
        {"fr", false, "Hello", "hello_en"},
        {std::nullopt, true, "Hello", "hello_es"},
        {"beep", false, "Beep", "beep"},
        {"en", false, "Beep", ""},
    };
    for (const auto& [language, isDevelopment, asset, heard] : cases) {
        // The kind of build is set through the restart, which is why every case has one and calls
        // Build again.
        app.Restart([&](Settings& settings) { settings.isDevelopment = isDevelopment; });
        Build();
        app.GetAsset<StringVariable>("Language")->SetValue(language);
        app.Get<AudioTranslator>("Guide")->PlayTranslatedAudioAsset(app.GetAsset<AudioAsset>(asset));
        EXPECT_EQ(NameOf(source->Clip()), heard);
    }
    // The second, third and fifth cases miss their language, and the log keeps its messages across
    // restarts.
    EXPECT_EQ(app.Logged("Current language clip not found"), 3);
}

TEST_F(SpeechTest, AssetsPlayInOrderWithTheirSettingsAndFinishOnTimeDespiteAPause) {
    Build("_preloadedAudioList: [asset:Beep, asset:Silence], _finishClipBeforePlayingAnother: true");
    player->PlayInOrder();
    // Refused, because the player is told to finish a clip first and the beep is still playing.
    player->PlayClip(app.GetAsset<AudioClip>("hello_en"));
    EXPECT_EQ(NameOf(source->Clip()), "beep");
    // The tolerance leaves room for a small variation around the asset's volume.
    EXPECT_NEAR(source->Volume(), 0.5f, 0.05f);

    player->PauseObject();
    app.RunFor(2);
    // The finish is timed from the start of the clip, so it is reported after 2 seconds although
    // the sound is paused.
    EXPECT_EQ(Count(), 1);
    player->ResumeObject();
    EXPECT_TRUE(source->IsPlaying());

    app.RunFor(2);
    // The next asset in order is Silence. Having no clip, it adds no finish event, yet the order
    // moves on and returns to Beep.
    player->PlayInOrder();
    app.RunFor(9);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(NameOf(player->GetNextAudioAsset()), "Beep");
}

TEST_F(SpeechTest, AListFinishesOnceAndCountsAMissingClipAsNoTime) {
    Build("_preloadedAudioList: [asset:Beep, asset:Silence, asset:Beep]");
    player->PlayAudioAssetList(0.5f);
    // Two beeps take 4 seconds and three pauses of 0.5 take 1.5, while Silence adds no playing
    // time. The end is due at 5.5 seconds, one frame after this wait.
    app.RunFor(5.25f);
    EXPECT_EQ(Count(), 0);
    app.Step();
    EXPECT_EQ(Count(), 1);
}

TEST_F(SpeechTest, WithNothingPreloadedOnlyThePlayerWarns) {
    Build();
    app.Get<AudioTranslator>("Guide")->PlayInOrder();
    app.Get<AudioTranslator>("Guide")->PlayRandom();
    player->PlayRandom();
    // The whole log is compared, so this also proves that the two calls to the translator logged
    // nothing.
    EXPECT_THAT(app.Messages(), ElementsAre("[AudioPlayer] There are no Audio Assets in Guide"));
}

TEST_F(SpeechTest, AddingAClipReplacesItsNamesake) {
    const auto hello = app.GetAsset<AudioAsset>("Hello");
    const auto retake = CreateAsset<AudioClip>("hello_es", std::vector{0.0f}, 1, 8000);
    hello->AddClip(retake);
    hello->AddClip(app.GetAsset<AudioClip>("beep"));
    // The retake takes over the first place and beep is appended, which makes four entries, the
    // empty one included.
    EXPECT_EQ(std::pair(hello->Clips().front(), hello->Clips().size()), std::pair(retake, std::size_t{4}));
}

TEST_F(SpeechTest, AConfiguredTimelineFitsEveryLanguageAndSpeaks) {
    // The timeline is filled before Build, so the sequencer already has its clips when it plays.
    app.GetAsset<ScriptableAudioTimelineConfigurator>("Setup")->ConfigTimeline();
    const std::vector<TimelineClip>& clips = app.GetAsset<Timeline>("Intro")->FindTrack("AUDIO_LOC")->clips;
    ASSERT_EQ(clips.size(), 2U);
    // Hello is given the longer of its two recordings, 4.2 rather than 3.1 seconds, so that either
    // language fits before the next clip starts.
    EXPECT_EQ(std::tuple(clips[0].displayName, clips[0].duration, clips[1].start), std::tuple("Hello", 4.2f, 4.2f));

    Build();
    app.Get<Sequencer>("Guide")->Play();
    app.Step();
    EXPECT_EQ(std::tuple(Count(), NameOf(source->Clip()), source->IsPlaying()), std::tuple(10, "hello_en", true));
    EXPECT_EQ(app.Logged("Current language clip not found, english enabled"), 1);
    app.RunFor(6);
    // The timeline ends at 4.2 + 2 = 6.2 seconds, and 6.25 have passed. The final 1 is the end of
    // Hello, as Beep has no clip for French or English.
    EXPECT_EQ(Count(), 111);

    // The timeline looks for the translator when it speaks. Without one it logs a message and
    // leaves the source silent.
    DestroyNow(app.Get<AudioTranslator>("Guide"));
    app.Get<Sequencer>("Guide")->Play();
    app.Step();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(app.Logged("Missing audiotranslator in timeline!"), 2);
}

} // namespace
} // namespace Zelvo::Testing
