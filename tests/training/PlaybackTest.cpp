/*
 * Plays one ten-second slide through timelines and animators and reads the playback position from
 * the door's x. Since x equals the clip time in seconds, a pause, a change of direction or a
 * different speed shows directly in the number XAfter returns. Build puts the player under test on
 * the door, and the assets from the constructor serve the tests that use it. The last two tests
 * cover flags, staggered waking and a character's gaze in scenes of their own.
 */
#include "training/TrainingTest.h"
#include "training/animation/ActivateAnimationInChildren.h"
#include "training/animation/AnimationEventHandler.h"
#include "training/animation/AnimatorBoolSetter.h"
#include "training/animation/FullControlAnimatorPlayer.h"
#include "training/animation/NpcLookAt.h"
#include "training/animation/TimelineController.h"
#include "training/animation/TimelinePlayer.h"

namespace Zelvo::Testing {
namespace {

using namespace Utils::Animation;
class PlaybackTest : public TrainingTest {
protected:
    /// Both the timeline and the state "Open" take their object from x = 0 to x = 10 in 10 seconds.
    PlaybackTest() {
        app.AddAssets(R"(
            Slide:
              AnimationClip:
                length: 10
                channels: [{ x: [[0, 0, 1, 1], [10, 10, 1, 1]] }]
                events: [{ time: 4, text: Creak }, { time: 6, text: Unheard }]
            Run: { Timeline: { tracks: [{ clips: [{ duration: 10, content: { AnimationContent: { clip: asset:Slide } } }] }] } }
            Door: { AnimatorController: { layers: [{ states: { Shut: null, Open: asset:Slide } }] } }
        )");
    }

    void Build(std::string_view components) {
        app.Load(fmt::format("- {{ name: Door, components: [{}] }}", components));
    }

    float XAfter(float seconds) {
        app.RunFor(seconds);
        // Rounding to hundredths removes the error that adds up over frames, so the tests can
        // compare exactly.
        return std::round(At("Door").Position().x * 100) / 100;
    }
};

TEST_F(PlaybackTest, AControllerScrubsPlaysEitherWayAndPausesOnlyWhatPlays) {
    Build("Sequencer: { timeline: asset:Run }, TimelineController: { _timeline: . }");
    const auto controller = app.Get<TimelineController>("Door");
    // 0.3 is a share of the whole length, hence x = 3. Nothing is playing, so the pause and resume
    // that follow must not start it.
    controller->LerpAnimationWithInterpolation(0.3f);
    controller->PauseObject();
    controller->ResumeObject();
    EXPECT_EQ(XAfter(1), 3);

    controller->PlayFromCurrentTime(false);
    EXPECT_EQ(XAfter(1), 4);
    controller->PauseObject();
    EXPECT_EQ(XAfter(1), 4);
    controller->ResumeObject();
    EXPECT_EQ(XAfter(1), 5);
    // Reversed play begins at the end, 10 - 1 = 9, and normal play at the start, wherever the door
    // was.
    controller->PlayReversed();
    EXPECT_EQ(XAfter(1), 9);
    controller->PlayNormal();
    EXPECT_EQ(XAfter(1), 1);

    // Beyond the length of 10 the call complains but still plays, from the end.
    controller->PlayBackwardsFromPoint(12);
    EXPECT_EQ(app.Logged("Starting point exceeds the timeline duration."), 1);
    // A quarter-second frame more than the second that was run has been played: 10 - 1.25.
    EXPECT_EQ(XAfter(1), 8.75f);
    EXPECT_EQ(XAfter(20), 0);
    EXPECT_FALSE(app.Get<Sequencer>("Door")->IsPlaying());
}

TEST_F(PlaybackTest, APlayerHoldsThePointUntilItIsGivenASpeed) {
    Build("Sequencer: { timeline: asset:Run }, TimelinePlayer: { _timeline: . }");
    const auto player = app.Get<TimelinePlayer>("Door");
    // Without a speed the timeline shows the point and stays there. After SlowFactor(0.5) a second
    // moves it by half a unit, from 4 to 4.5.
    player->PlayAtPoint(2);
    EXPECT_EQ(XAfter(1), 2);
    player->SlowFactor(0.5f);
    player->PlayAtPoint(4);
    EXPECT_EQ(XAfter(1), 4.5f);
    player->Pause();
    EXPECT_EQ(XAfter(1), 4.5f);
}

TEST_F(PlaybackTest, ASimplePlayerRunsAtTheClipsOwnPace) {
    Build("Animator: { controller: asset:Door }, SimpleAnimatorPlayer: { animator: ., clipName: Open }");
    const auto player = app.Get<AnimatorPlayer>("Door");
    // The clip lasts ten seconds, so one second covers a tenth of it, backwards from 10 or
    // forwards from 0.
    player->PlayReverse();
    EXPECT_EQ(XAfter(1), 9);
    player->PlayForward();
    EXPECT_EQ(XAfter(1), 1);

    DestroyNow(app.Get<Animator>("Door"));
    player->PlayForward();
    EXPECT_EQ(app.Logged("[SimpleAnimatorPlayer] Animator reference is missing on Door."), 1);
}

TEST_F(PlaybackTest, AFullControlPlayerKeepsItsOwnTimeAndPassesTheClipsEvents) {
    Build("Animator: { controller: asset:Door }, "
          "FullControlAnimatorPlayer: { animator: ., stateName: Open, playbackSpeed: 2 }, "
          "AnimationEventHandler: { animationEvents: [{ eventName: Creak, onTriggered: [{ target: asset:Count, call: "
          "ModifyValueBy, with: 1 }] }] }");
    const auto player = app.Get<FullControlAnimatorPlayer>("Door");
    const Spy opened(player->onPlaybackFinishedForward), shut(player->onPlaybackFinishedReverse);
    player->PlayForward();
    // playbackSpeed counts clip lengths per second: 0.25 * 2 is half the clip, so x = 5 and the
    // event at 4 has been passed.
    EXPECT_EQ(XAfter(0.25f), 5);
    EXPECT_EQ(XAfter(2), 10);
    EXPECT_EQ(app.Logged("AnimationEventHandler: No event found with name 'Unheard'"), 1);

    // With the handler off, passing the event at 4 on the way back is not counted, which keeps
    // Count at 1.
    app.Get<AnimationEventHandler>("Door")->SetEnabled(false);
    player->PlayReverse();
    app.Step();
    player->Stop();
    // Stop holds the pose where it is and does not report an end; shut is raised once, when the
    // second reverse run gets to 0.
    EXPECT_EQ(XAfter(2), 5);
    player->PlayReverse();
    EXPECT_EQ(XAfter(2), 0);
    EXPECT_EQ(std::tuple(opened.Count(), shut.Count(), Count()), std::tuple(1, 1, 1));
}

TEST_F(PlaybackTest, FlagsAreSwitchedAndChildrenWakeInTurn) {
    app.Load(R"(
        - name: Row
          components: [ActivateAnimationInChildren: { parentToCheck: . }, AnimatorBoolSetter: { _animator: First }]
          children:
            - { name: First, components: [Animator: { enabled: false }] }
            - { name: Plain }
            - { name: Second, components: [Animator: { enabled: false }] }
    )");
    const auto first = app.Get<Animator>("First"), second = app.Get<Animator>("Second");
    app.Get<ActivateAnimationInChildren>("Row")->ActiveAnimationsWithTime(1);
    // Plain has no Animator and takes no turn: Second wakes after one interval of 1 second, not
    // two.
    app.RunFor(0.75f);
    EXPECT_TRUE(first->IsEnabled() && !second->IsEnabled());
    app.Step();
    EXPECT_TRUE(second->IsEnabled());

    for (const bool expected : {true, false}) {
        app.Get<XRInteractionToolkit::Interaction::Managers::Utils::AnimatorBoolSetter>("Row")->SwitchValue("isOpen");
        EXPECT_EQ(first->GetBool("isOpen"), expected);
    }
}

TEST_F(PlaybackTest, ACharacterTurnsToThePlayerAndTheLaterFadeWins) {
    app.Load(R"(
        - { name: Eye, position: [2, 0.2, 0] }
        - { name: Mark, components: [LookAtTarget: { _cameraTransform: /Eye }] }
        - name: Head
          components: [Rig: { weight: 0, aims: [{ bone: ., target: /Mark }] }, NpcLookAt: { _headLookAtTarget: /Mark, _rig: . }]
    )");
    // The offset lowers the mark from the eye's 0.2 to the height of the head, so the full turn is
    // a level 90 degrees.
    app.Get<NpcLookAt>("Head")->LookAtPlayer(-0.2f);
    app.RunFor(0.5f);
    // Half of the one-second fade gives a weight of 0.5 and half the turn.
    EXPECT_THAT(At("Head"), IsTurned(0, 45, 0));

    app.Get<NpcLookAt>("Head")->StopLookingAtPlayer();
    app.RunFor(0.5f);
    // The fade out starts from the 0.5 reached so far and takes its own full second, so halfway it
    // is at 0.25. A fade in still running would push it up again.
    EXPECT_EQ(app.Get<Rig>("Head")->Weight(), 0.25f);
    app.RunFor(0.5f);
    EXPECT_THAT(At("Head"), IsTurned(0, 0, 0));
}

} // namespace
} // namespace Zelvo::Testing
