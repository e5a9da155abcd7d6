/*
 * Steps the alpha of a list of canvas groups each frame until all have reached 0 or 1. The public
 * routines differ in how they treat a fade in progress, which they learn from m_Fading: ignore it,
 * wait for it or stop it. They all end in Fade, which raises the completion event.
 */
#include "ui/fading/UIFader.h"

namespace Zelvo::Utils::UI {

void UIFader::Describe(Type<UIFader>& type) {
    type.Field("m_FadeSpeed", &UIFader::m_FadeSpeed)
        .Field("m_GroupsToFade", &UIFader::m_GroupsToFade)
        .Operation("FadeIn", &UIFader::FadeIn)
        .Operation("FadeOut", &UIFader::FadeOut)
        .Operation("CheckAndFadeIn", &UIFader::CheckAndFadeIn)
        .Operation("CheckAndFadeOut", &UIFader::CheckAndFadeOut)
        .Operation("WaitForFadeIn", &UIFader::WaitForFadeIn)
        .Operation("WaitForFadeOut", &UIFader::WaitForFadeOut)
        .Operation("InteruptAndFadeIn", &UIFader::InteruptAndFadeIn)
        .Operation("InteruptAndFadeOut", &UIFader::InteruptAndFadeOut)
        .Operation("SetVisible", &UIFader::SetVisible)
        .Operation("SetInvisible", &UIFader::SetInvisible);
}

Routine UIFader::Fade(bool isIn) {
    m_Fading = true;
    const float goal = isIn ? 1 : 0;
    for (bool isThere = false; !isThere;) {
        // Assumed anew each frame; one group short of the goal keeps the loop going. An empty list
        // finishes after one frame.
        isThere = true;
        for (const Ref<CanvasGroup>& group : m_GroupsToFade) {
            group->SetAlpha(group->Alpha() + (isIn ? m_FadeSpeed : -m_FadeSpeed) * DeltaTime());
            // The exact comparison relies on SetAlpha holding the value within 0 to 1, since a
            // step can overshoot.
            isThere &= group->Alpha() == goal;
        }
        co_await NextFrame();
    }
    (isIn ? OnFadeInComplete : OnFadeOutComplete).Invoke();
    // Cleared after the event, so during its handlers a fade still counts as running and Visible
    // has its former value.
    m_Fading = false;
    Visible = isIn;
}

Routine UIFader::CheckAndFade(bool isIn) {
    if (!m_Fading) co_await StartRoutine(Fade(isIn));
}

Routine UIFader::WaitAndFade(bool isIn) {
    // This may run on another component, and so outlive the fader.
    const Ref self(this);
    while (self && m_Fading) co_await NextFrame();
    if (self) co_await StartRoutine(Fade(isIn));
}

Routine UIFader::InterruptAndFade(bool isIn) {
    // The stopped fade raises no completion event and leaves Visible as it was.
    StopAllRoutines();
    if (isIn || IsActiveAndEnabled()) co_await StartRoutine(Fade(isIn));
}

void UIFader::Show(bool isVisible) {
    for (const Ref<CanvasGroup>& group : m_GroupsToFade) group->SetAlpha(isVisible ? 1 : 0);
    Visible = isVisible;
}

} // namespace Zelvo::Utils::UI
