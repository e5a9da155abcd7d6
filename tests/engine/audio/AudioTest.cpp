/*
 * Plays a sound of 2 seconds through one AudioSource and checks it from two sides: the position
 * and state that the source reports as the app runs, and the samples that AudioListener::Mix puts
 * out. The first needs the app to be stepped; the second moves on with each call to Mix, by as
 * many frames as it is asked for.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/RegisterTypes.h"
#include "support/Sounds.h"
#include "support/Testing.h"

namespace Zelvo::Testing {
namespace {

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        AddSound(app, "Horn", 2);
        app.AddAssets("Effects: { AudioMixerGroup: { volume: 0.5 } }");
        app.Load("- { name: Speaker, components: [AudioSource: { clip: asset:Horn }] }");
        source = app.Get<AudioSource>("Speaker");
    }

    static std::vector<float> Mix(std::size_t frames, int rate) {
        // Left and right alternate, so each frame takes two floats.
        std::vector<float> stereo(2 * frames);
        AudioListener::Mix(stereo, rate);
        return stereo;
    }

    TestApp app{{&RegisterAudioTypes}};
    Ref<AudioSource> source;
};

TEST_F(AudioTest, ASoundFileLoadsAsAClipAndADamagedOneIsRefused) {
    const Ref<AudioClip> clip = source->Clip();
    EXPECT_EQ(std::tuple(clip->Name(), clip->Length(), clip->Channels(), clip->Rate(), clip->Samples()[7]),
              std::tuple("Horn", 2.0f, 1, 1000, 0.5f));

    app.AddFile("assets/Noise.wav", "RIFF....WAVE");
    EXPECT_THROW(LoadAsset<AudioClip>("Noise"), std::runtime_error);
}

TEST_F(AudioTest, ASourceKeepsRealTimeThroughPausesAndChangesOfPitch) {
    App().GetClock().SetTimeScale(0);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    app.RunFor(0.5f);

    source->Pause();
    app.RunFor(5);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    source->SetPitch(2);
    app.RunFor(0.5f);
    // 0.5 seconds at pitch 1 and 0.5 at pitch 2 make 1.5, though the clock's time scale is 0. The
    // next 0.25 adds 0.5 and reaches the end at 2.
    EXPECT_EQ(source->Time(), 1.5f);

    app.RunFor(0.25f);
    EXPECT_FALSE(source->IsPlaying());
    source->SetLoop(true);
    // Looping concerns a sound that is playing; it does not wake one that has ended.
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ALoopThatIsReleasedPlaysItsRoundOut) {
    source->SetLoop(true);
    source->Play();
    app.RunFor(5);
    source->SetLoop(false);
    app.RunFor(0.5f);
    // After 5 seconds the loop is 1 second into its third round, so 0.5 more gives 1.5.
    EXPECT_EQ(source->Time(), 1.5f);
    app.RunFor(0.5f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ASourceThatIsSwitchedOffStopsAndRefusesToPlay) {
    source->Play();
    source->Owner().SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(app.Logged("cannot play"), 1);
}

TEST_F(AudioTest, TheMixResamplesGoesOnWhereItLeftOffAndEndsInSilence) {
    source->SetClip(CreateAsset<AudioClip>("Ramp", std::vector{0.0f, 1.0f, 0.5f, -1.0f}, 2, 32));
    source->Play();
    // Ramp holds two stereo frames, (0, 1) and (0.5, -1). At twice its rate every second frame out
    // is a midpoint: (0.25, 0) lies between them.
    EXPECT_THAT(Mix(2, 64), ElementsAre(0, 1, 0.25f, 0));
    // The last midpoint, (0.25, -0.5), is halfway from the last frame to silence.
    EXPECT_THAT(Mix(3, 64), ElementsAre(0.5f, -1, 0.25f, -0.5f, 0, 0));
    for (int frame = 0; frame < 40; ++frame, app.Step()) EXPECT_THAT(Mix(1, 64), ElementsAre(0, 0));
}

TEST_F(AudioTest, TheMixAddsVoicesAndAppliesEveryVolume) {
    source->Play();
    source->PlayOneShot(source->Clip());
    source->PlayOneShot(source->Clip());
    // Three voices of 0.5 add up to 1.5, which is cut to 1.
    EXPECT_THAT(Mix(1, 1000), ElementsAre(1, 1));

    source->SetVolume(0.5f);
    source->mixerGroup = app.GetAsset<AudioMixerGroup>("Effects");
    AudioListener::SetVolume(0.5f);
    // The volumes of source, group and listener multiply to 0.125, and 1.5 * 0.125 = 0.1875. The
    // sum is cut only after the volumes; cut before, it would give 0.125.
    EXPECT_THAT(Mix(1, 1000), ElementsAre(0.1875f, 0.1875f));

    source->Pause();
    // A pause silences the one-shots along with the source's own clip.
    EXPECT_THAT(Mix(1, 1000), ElementsAre(0, 0));
}

} // namespace
} // namespace Zelvo::Testing
