/*
 * Plays interface fades in a simulated app and checks what ends up on screen and which events were
 * raised. The fixture builds one scene from inline YAML; a test starts a routine on the canvas or
 * calls a component, lets simulated time pass, then reads back alpha, scale or event counts.
 * Checks in mid-fade allow a tolerance, since values move in steps of a frame.
 */
#include "UiKitTest.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/drawing/Image.h"
#include "ui/fading/CanvasGroupAlphaModifier.h"
#include "ui/fading/UIFader.h"
#include "ui/fading/UIMethods.h"

namespace Zelvo::Testing {
namespace {

using namespace Utils;
using namespace Utils::UI;

class Fading : public UiKitTest {
protected:
    // The material is added first because the scene refers to it. Its alpha 0x80 is 128/255, about
    // 0.5, which the menu must fade back to. The modifier starts disabled, leaving the panel's
    // CanvasGroup to the fader until a test calls the modifier.
    Fading() {
        app.AddAssets("Glass: { Material: { color: '#ff000080' } }");
        Show(R"(
            - name: Panel
              components:
                - CanvasGroup
                - UIFader: { m_GroupsToFade: [.] }
                - CanvasGroupAlphaModifier: { enabled: false, appearTimeToReachTarget: 1, dissapearTimeToReachTarget: 0 }
            - { name: Hide, template: Button, components: [Button: { OnClick: [{ target: ../Panel, call: UIFader.InteruptAndFadeOut }] }] }
            - { name: Menu, scale: [2, 2, 2], position: [0, 0, 5], components: [Image, MeshRenderer: { materials: [asset:Glass] }] }
            - { name: Eye, tag: MainCamera, position: [5, 0, 5], components: [Camera] }
            - { name: Host, components: [StaticRoutineHost] }
        )");
    }

    // Hosted by the canvas, a routine can outlive the object it animates.
    void Run(Routine routine) { app.Get<Canvas>("Canvas")->StartRoutine(std::move(routine)); }
    float Alpha() const { return app.Get<CanvasGroup>("Panel")->Alpha(); }
};

TEST(LerpCurves, AllRunFromZeroToOne) {
    // A quarter tells the curves apart; halfway, Linear and both in-out curves would give 0.5.
    // EaseInOut, for example, is 0.25² × (3 − 2 × 0.25) = 0.15625.
    for (const auto& [curve, atAQuarter] : {std::pair{LerpCurve::Linear, 0.25f},
                                            {LerpCurve::EaseOut, 0.38268f},
                                            {LerpCurve::EaseIn, 0.07612f},
                                            {LerpCurve::Exponential, 0.0625f},
                                            {LerpCurve::EaseInOut, 0.15625f},
                                            {LerpCurve::EaserInOut, 0.10352f}}) {
        EXPECT_EQ(MyLerpCurve::GetTimeValue(0, curve), 0);
        EXPECT_NEAR(MyLerpCurve::GetTimeValue(0.25f, curve), atAQuarter, 1e-5f);
        EXPECT_NEAR(MyLerpCurve::GetTimeValue(1, curve), 1, 1e-6f);
    }
}

TEST_F(Fading, ALerpOvershootsByAFrameAndWithoutADurationJumps) {
    app.frameSeconds = 0.25f;
    // Frames of 0.25 s over 0.5 s give 0, 0.5 and 1, then one more update at 0.75/0.5 = 1.5, so
    // listeners must cope with values above 1.
    for (const auto& [seconds, expected] :
         {std::pair<float, std::vector<float>>{0.5f, {0, 0.5f, 1, 1.5f}}, {0, {1}}, {-1, {1}}}) {
        std::string ends;
        const auto lerp = std::make_shared<MyLerpObject>(seconds, LerpCurve::Linear, [&] { ends += "callback"; });
        Spy updates(lerp->OnLerpUpdate);
        Spy finished(lerp->OnLerpFinish, [&] { ends += "event, "; });
        Run(lerp->C_StartLerp());
        app.Step(8);
        EXPECT_EQ(updates.Values(), expected);
        EXPECT_EQ(ends, "event, callback");
    }
}

TEST_F(Fading, ARunningFadeIsLeftAloneAwaitedOrInterrupted) {
    const auto fader = app.Get<UIFader>("Panel");
    Spy in(fader->OnFadeInComplete), out(fader->OnFadeOutComplete);
    UiDriver::Click("Hide");
    Run(fader->CheckAndFadeIn());
    app.RunFor(0.5f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.03f);

    Run(fader->InteruptAndFadeIn());
    // Started during the fade-in, this has to let it finish before fading out, hence one
    // completion of each kind at the end.
    Run(fader->WaitForFadeOut());
    ASSERT_TRUE(app.RunUntil([&] { return fader->Visible; }, 0.6f));
    // The fade-out begun by the click was interrupted, and an interrupted fade reports no
    // completion.
    EXPECT_EQ(out.Count(), 0);
    app.RunFor(1.1f);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(fader->Visible);
    EXPECT_EQ(in.Count(), 1);
    EXPECT_EQ(out.Count(), 1);
}

TEST_F(Fading, TheModifierEasesToEachTargetInTurn) {
    const auto modifier = app.Get<CanvasGroupAlphaModifier>("Panel");
    modifier->SetCanvasAlphaTo(0);
    EXPECT_EQ(Alpha(), 0);
    app.Step();

    modifier->SetCanvasAlphaTo(0.5f);
    app.RunFor(0.5f);
    // The appear time covers the whole change, whatever its size: half of one second brings half
    // of 0.5.
    EXPECT_NEAR(Alpha(), 0.25f, 0.02f);
    app.RunFor(0.6f);
    EXPECT_EQ(Alpha(), 0.5f);
    EXPECT_FALSE(modifier->IsActiveAndEnabled());
}

TEST_F(Fading, AMenuGrowsInFacesThePlayerAndIsGoneOnceFadedOut) {
    const Ref<SceneObject> menu = app.Find("Menu");
    const auto glass = [&] { return app.Get<MeshRenderer>("Menu")->GetMaterial()->GetColor(); };
    Run(UIMethods::FadeInCanvasScale(1, menu, 0.5f));
    Run(UIMethods::FadeInMaterialOpacity(1, menu));
    // Only x and y start at half size; z keeps its 2.
    EXPECT_THAT(menu->GetTransform().LocalScale(), IsNear(Vector3(1, 1, 2)));
    EXPECT_EQ(glass().a, 0);
    app.RunFor(2);
    EXPECT_THAT(menu->GetTransform().LocalScale(), IsNear(Vector3(2)));
    EXPECT_NEAR(glass().a, 0.5f, 0.01f);

    UIMethods::LookingAtPlayer(menu);
    // Forward points away from the eye: (0, 0, 5) − (5, 0, 5), normalised.
    EXPECT_THAT(menu->GetTransform().Forward(), IsNear(Vector3(-1, 0, 0)));

    Run(UIMethods::HideMenuDelayed(menu, 1, 1, 0, 0));
    Run(UIMethods::FadeOutCanvasScale(5, menu, 0.5f)); // outlasts the menu
    app.RunFor(1.5f);
    // One second of waiting and half of a one-second fade have passed.
    EXPECT_NEAR(app.Get<Image>("Menu")->RenderedAlpha(), 0.5f, 0.05f);
    app.RunFor(0.6f);
    EXPECT_FALSE(menu);
}

} // namespace
} // namespace Zelvo::Testing
