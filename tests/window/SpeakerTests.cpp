/*
 * Checks that playing sources reach the audio device, and that they keep time without one. SDL's
 * driver is chosen through environment variables, which must be set before the Speaker is
 * constructed.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/RegisterTypes.h"
#include "support/Sounds.h"
#include "support/Testing.h"
#include "window/Speaker.h"

namespace Zelvo::Testing {
namespace {

class SpeakerTest : public testing::Test {
protected:
    SpeakerTest() { AddSound(app, "Horn", 1); }
    // The environment belongs to the process, so a driver left set would carry over into later
    // tests.
    ~SpeakerTest() override { unsetenv("SDL_AUDIODRIVER"); }

    Ref<AudioSource> Sound() {
        app.Load("- { name: Horn, components: [AudioSource: { clip: asset:Horn, volume: 0.5, playOnCreate: true }] }");
        return app.Get<AudioSource>("Horn");
    }

    TestApp app{{&RegisterAudioTypes}};
};

TEST_F(SpeakerTest, WhatASourcePlaysReachesTheDevice) {
    const std::string recording = app.Folder() / "sound.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const Windowing::Speaker speaker;
    ASSERT_TRUE(speaker.HasDevice());

    Sound()->SetLoop(true);
    // At volume 0.5 the recording must hold 2000 samples of 0.25 in a row, 8000 bytes, so a gap or
    // a wavering level within the stretch fails the search.
    const std::vector<float> steady(2000, 0.25f);
    const std::string bytes(reinterpret_cast<const char*>(steady.data()), steady.size() * sizeof(float));
    EXPECT_TRUE(app.Await([&] { return Files::ReadBytes(recording).find(bytes) != std::string::npos; }));
}

TEST_F(SpeakerTest, WithoutADeviceSourcesStillKeepTime) {
    setenv("SDL_AUDIODRIVER", "absent", 1);
    const Windowing::Speaker speaker;
    EXPECT_FALSE(speaker.HasDevice());

    const Ref<AudioSource> source = Sound();
    app.RunFor(0.5f);
    EXPECT_EQ(source->Time(), 0.5f);
}

} // namespace
} // namespace Zelvo::Testing
