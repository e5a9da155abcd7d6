/*
 * Loads a door with one moving leaf from text assets, steps the app by hand, and checks the leaf's
 * position, the events heard and the lines logged. Animator and Sequencer play the same Slide
 * clip, whose x equals its time in seconds, so a position tells directly how far the clip has
 * played. Ear gathers the clip events and Line content logs when its clip starts, which gives both
 * a record in order.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/RegisterTypes.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Sequencer.h"
#include "support/Testing.h"

namespace Zelvo::Testing {
namespace {

class Ear : public Component, public AnimationEventReceiver {
public:
    void OnAnimationEvent(const std::string& text) override { heard.push_back(text); }
    std::vector<std::string> heard;
};

/// Logs its line when it starts.
struct Line : ClipContent {
    struct Speech : ClipBehaviour {
        explicit Speech(std::string words) : text(std::move(words)) {}
        void OnClipStart() override { Log::Info(text); }
        std::string text;
    };

    static void Describe(Type<Line>& type) { type.Base<ClipContent>().Field("text", &Line::text); }
    std::unique_ptr<ClipBehaviour> CreateBehaviour(SceneObject&) const override {
        return std::make_unique<Speech>(text);
    }
    std::string text;
};

class AnimationTest : public testing::Test {
protected:
    AnimationTest() {
        // A quarter is exact in binary, so frame times add up without rounding: four frames make
        // exactly 1 second.
        app.frameSeconds = 0.25f;
        app.AddAssets(R"(
            Slide:
              AnimationClip:
                length: 2
                channels: [{ path: Leaf, property: Position, x: [[0, 0, 1, 1], [2, 2, 1, 1]] }]
                events: [{ time: 2, text: end }, { time: 1, text: middle }, { time: 0, text: start }]
            Hum: { AnimationClip: { length: 1, loop: true, events: [{ time: 0, text: beat }] } }
            Door:
              AnimatorController:
                layers:
                  - states: { Shut: null, Open: asset:Slide, Alarm: asset:Hum }
                    transitions: [{ from: Shut, to: Open, flag: isOpen }, { to: Alarm, trigger: Fire }]
            Intro:
              Timeline:
                tracks:
                  - clips: [{ start: 1, duration: 2, content: { AnimationContent: { clip: asset:Slide } } }]
                  - clips:
                      - { start: 0, duration: 1, content: { Line: { text: hello } } }
                      - { start: 1.3, duration: 0.1, content: { Line: { text: brief } } }
                      - { start: 3, duration: 1, content: { Line: { text: bye } } }
        )");
        app.Load(R"(
            - name: Door
              components: [Animator: { controller: asset:Door }, Ear, Sequencer: { timeline: asset:Intro }]
              children: [{ name: Leaf, position: [0, 5, 0] }]
        )");
        animator = app.Get<Animator>("Door");
        sequencer = app.Get<Sequencer>("Door");
    }

    Vector3 Leaf() const { return app.Get<Transform>("Door/Leaf")->Position(); }
    // Empties the list as it reads it, so the next call returns only what was heard since.
    std::vector<std::string> TakeHeard() const { return std::exchange(app.Get<Ear>("Door")->heard, {}); }

    TestApp app{{&RegisterAnimationTypes, [](TypeRegistry& types) { types.Add<Ear, Line>(); }}};
    Ref<Animator> animator;
    Ref<Sequencer> sequencer;
};

TEST_F(AnimationTest, AnAnimatorFollowsItsParametersPosesItsObjectAndSendsEachEventOnce) {
    app.Step();
    EXPECT_EQ(animator->StateName(), "Shut");

    animator->SetBool("isOpen", true);
    app.RunFor(1);
    EXPECT_THAT(Leaf(), IsNear(Vector3(1, 5, 0)));
    app.RunFor(3);
    EXPECT_THAT(TakeHeard(), ElementsAre("start", "middle", "end"));

    animator->SetTrigger("Fire");
    // Hum lasts 1 second and loops, so 2.5 seconds hold its beats at 0, 1 and 2.
    app.RunFor(2.5f);
    EXPECT_THAT(TakeHeard(), ElementsAre("beat", "beat", "beat"));
}

TEST_F(AnimationTest, AnAnimatorPlaysBackwardsAndWarnsOfWhatItDoesNotHave) {
    animator->SetSpeed(-1);
    // The last argument is a share of the length: 1 starts Open at its end, 2 seconds in, and the
    // negative speed runs it back from there.
    animator->Play("Open", 0, 1);
    animator->Play("Open", -1);
    animator->Play("Ajar");
    // A single step of 5 seconds passes the whole clip and must still send all three events, in
    // falling order of time.
    animator->Update(5);
    EXPECT_THAT(TakeHeard(), ElementsAre("end", "middle", "start"));
    // The layer -1 and the state Ajar are warned of once each, and neither disturbs what is
    // playing.
    EXPECT_EQ(app.Logged("has no state"), 2);
}

TEST_F(AnimationTest, ATimelineStartsEachClipOnceEvenOneShorterThanAFrame) {
    const Spy played(sequencer->OnPlayed), stopped(sequencer->OnStopped);
    sequencer->Play();
    app.RunFor(0.5f);
    sequencer->Pause();
    app.RunFor(9);
    sequencer->Resume();
    app.RunFor(3.25f);
    EXPECT_EQ(stopped.Count(), 0);
    // 0.5 and 3.25 seconds make 3.75, as the pause adds nothing; this frame reaches 4, where the
    // last clip ends.
    app.Step();

    // The clip of "brief" lies from 1.3 to 1.4, between the frames at 1.25 and 1.5, so it is found
    // only by looking at the span that a frame covers.
    EXPECT_THAT(app.Messages(), ElementsAre("hello", "brief", "bye"));
    EXPECT_EQ(std::tuple(played.Count(), stopped.Count(), sequencer->Time()), std::tuple(1, 1, 0.0f));
    EXPECT_THAT(Leaf(), IsNear(Vector3(2, 5, 0)));
}

TEST_F(AnimationTest, ScrubbingPosesTheSceneButStartsNoClip) {
    for (const auto& [time, x] : {std::pair(1.5f, 0.5f), {99, 2}, {0, 0}}) {
        // The Slide clip starts at 1, so 1.5 is 0.5 into it; 99 is past the end and holds the last
        // pose.
        sequencer->SetTime(time);
        sequencer->Evaluate();
        EXPECT_THAT(Leaf(), IsNear(Vector3(x, 5, 0))) << time;
    }
    EXPECT_THAT(app.Messages(), IsEmpty());
}

TEST_F(AnimationTest, ARigBlendsOverTheRestPoseWithoutCreeping) {
    app.Load(R"(
        - { name: Head, components: [Rig: { weight: 0.5, aims: [{ bone: ., target: /Player }] }] }
        - { name: Player, position: [3, 0, 0] }
    )");
    app.Step(5);
    // The target is 90 degrees to the right, so half the weight turns the head by 45. Blending
    // from the last frame's result instead of the rest pose would give 67.5 on the second frame
    // and creep on towards 90.
    EXPECT_NEAR(app.Get<Transform>("Head")->EulerAngles().y, 45, 0.01f);
    app.Get<Rig>("Head")->SetWeight(0);
    app.Step();
    EXPECT_THAT(app.Get<Transform>("Head")->Forward(), IsNear(WorldForward));
}

} // namespace
} // namespace Zelvo::Testing
