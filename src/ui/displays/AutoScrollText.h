#pragma once

#include "engine/graphics/Camera.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/LayoutGroups.h"

namespace Zelvo::Utils::UI {

/// Scrolls a text that is taller than its view: waits at the top, scrolls down, waits, and starts again. A text that
/// fits is centred instead.
class AutoScrollText : public Component {
public:
    /// The value of `scrollSeconds` that lets `scrollSpeed` set the pace.
    static constexpr float BySpeed = -1;

    static void Describe(Type<AutoScrollText>& type);

    /// Call it after changing the text or the timing: measures again, and goes back to the top.
    void ResetScrollView();
    void ResetTextHeight();
    void ResetScrollTime() { scrollSeconds = BySpeed; }
    void PauseScroll(bool pause) { isScrolleable = !pause; }
    /// Takes the height of the scroll view's parent.
    void SetAvailableVisibleSpace();

    float scrollSeconds = BySpeed; ///< A whole pass, with both waits.
    float waitTimeToStart = 0, waitTimeAtFinish = 0;
    bool isScrolleable = false;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Routine ResetOnceLaidOut();
    void SetScrolleableText();
    void SetNonScrolleableText();
    void SetTextAnchor(Anchor anchor);
    void ScrollText();
    void ScrollTextWithTime();
    void ResetCurrentScrollerAtEnd();

    Ref<ScrollView> myScrollRect;
    Ref<ContentFitter> contentFitter;
    float availableVisibleSpace = 0; ///< The height above which the text scrolls.
    bool resetOnEnable = false;
    bool loopScrolling = true;
    float scrollSpeed = 1;
    bool mustRenderOnCamera = true; ///< Scroll only while in the view of `textCamera`, or else the main camera.
    Ref<Camera> textCamera;

    Ref<Rectangle> scrolledTargetRT;
    bool waitingForReset = false;
    float waitingSeconds = 0, startSeconds = 0;
    float currentLerpTime = 0, lerpDuration = 0;
    double startTime = 0;
};

} // namespace Zelvo::Utils::UI
