#pragma once

#include "engine/ui/drawing/Canvas.h"

namespace Zelvo::Utils::UI {

/// Fades some canvas groups in or out at a fixed speed. Each routine ends when its fade does; the fade itself runs on
/// this component, wherever the routine was started.
class UIFader : public Component {
public:
    static void Describe(Type<UIFader>& type);

    Routine FadeIn() { return Fade(true); }
    Routine FadeOut() { return Fade(false); }
    /// These do nothing while a fade is running.
    Routine CheckAndFadeIn() { return CheckAndFade(true); }
    Routine CheckAndFadeOut() { return CheckAndFade(false); }
    /// These wait for a running fade to end.
    Routine WaitForFadeIn() { return WaitAndFade(true); }
    Routine WaitForFadeOut() { return WaitAndFade(false); }
    /// These stop a running fade where it is. Start them on another component: they stop all routines of this one.
    Routine InteruptAndFadeIn() { return InterruptAndFade(true); }
    Routine InteruptAndFadeOut() { return InterruptAndFade(false); }

    /// At once. A running fade goes on.
    void SetVisible() { Show(true); }
    void SetInvisible() { Show(false); }

    bool Visible = false; ///< The last end that was reached.
    Event<> OnFadeInComplete, OnFadeOutComplete;

private:
    Routine Fade(bool isIn);
    Routine CheckAndFade(bool isIn);
    Routine WaitAndFade(bool isIn);
    Routine InterruptAndFade(bool isIn);
    void Show(bool isVisible);

    float m_FadeSpeed = 1; ///< Opacity a second.
    std::vector<Ref<CanvasGroup>> m_GroupsToFade;
    bool m_Fading = false;
};

} // namespace Zelvo::Utils::UI
