#include "ui/displays/AutoScrollText.h"

#include "engine/ui/text/Text.h"
#include "services/camera/CameraUtils.h"

namespace Zelvo::Utils::UI {

void AutoScrollText::Describe(Type<AutoScrollText>& type) {
    type.Field("myScrollRect", &AutoScrollText::myScrollRect)
        .Field("contentFitter", &AutoScrollText::contentFitter)
        .Field("availableVisibleSpace", &AutoScrollText::availableVisibleSpace)
        .Field("resetOnEnable", &AutoScrollText::resetOnEnable)
        .Field("loopScrolling", &AutoScrollText::loopScrolling)
        .Field("scrollSpeed", &AutoScrollText::scrollSpeed)
        .Field("scrollSeconds", &AutoScrollText::scrollSeconds)
        .Field("waitTimeToStart", &AutoScrollText::waitTimeToStart)
        .Field("waitTimeAtFinish", &AutoScrollText::waitTimeAtFinish)
        .Field("isScrolleable", &AutoScrollText::isScrolleable)
        .Field("mustRenderOnCamera", &AutoScrollText::mustRenderOnCamera)
        .Field("textCamera", &AutoScrollText::textCamera)
        .Operation("ResetScrollView", &AutoScrollText::ResetScrollView)
        .Operation("ResetTextHeight", &AutoScrollText::ResetTextHeight)
        .Operation("ResetScrollTime", &AutoScrollText::ResetScrollTime)
        .Operation("PauseScroll", &AutoScrollText::PauseScroll)
        .Operation("SetAvailableVisibleSpace", &AutoScrollText::SetAvailableVisibleSpace);
}

void AutoScrollText::ResetScrollView() {
    ResetTextHeight();
    scrolledTargetRT = contentFitter->GetRectangle();
    scrolledTargetRT->Height() > availableVisibleSpace ? SetScrolleableText() : SetNonScrolleableText();
    myScrollRect->SetVerticalNormalizedPosition(1);
}

void AutoScrollText::ResetTextHeight() { contentFitter->GetRectangle().ForceLayout(); }
void AutoScrollText::SetAvailableVisibleSpace() {
    availableVisibleSpace = myScrollRect->GetRectangle().Parent()->Height();
}

void AutoScrollText::OnEnable() {
    if (resetOnEnable) ResetScrollView();
}

void AutoScrollText::OnStart() {
    if (mustRenderOnCamera && !textCamera) textCamera = Camera::Main();
    StartRoutine(ResetOnceLaidOut());
}

void AutoScrollText::OnFrame() {
    if (!isScrolleable) return;
    if (!mustRenderOnCamera || CameraUtils::IsRenderingObjectInCamera(Owner(), textCamera)) {
        scrollSeconds == BySpeed ? ScrollText() : ScrollTextWithTime();
    }
    if (loopScrolling) ResetCurrentScrollerAtEnd();
}

Routine AutoScrollText::ResetOnceLaidOut() {
    co_await EndOfFrame();
    ResetScrollView();
}

void AutoScrollText::SetScrolleableText() {
    waitingSeconds = startSeconds = currentLerpTime = 0;
    waitingForReset = false;
    isScrolleable = true;
    lerpDuration = scrollSeconds - waitTimeToStart - waitTimeAtFinish;
    scrolledTargetRT->SetPivot({0.5f, 1});
    SetTextAnchor(Anchor::Top);
}

void AutoScrollText::SetNonScrolleableText() {
    isScrolleable = false;
    scrolledTargetRT->SetPivot({0.5f, 0.5f});
    SetTextAnchor(Anchor::Center);
}

void AutoScrollText::SetTextAnchor(Anchor anchor) {
    if (const auto text = contentFitter->GetComponent<PlainText>()) text->SetAnchor(anchor);
}

void AutoScrollText::ScrollText() {
    if (startSeconds < waitTimeToStart) {
        startSeconds += DeltaTime();
    } else if (const float position = myScrollRect->VerticalNormalizedPosition(); position > 0) {
        const float height = std::max(1.0f, myScrollRect->Content()->Height());
        myScrollRect->SetVerticalNormalizedPosition(position - DeltaTime() * scrollSpeed * 10 / height);
    }
}

void AutoScrollText::ScrollTextWithTime() {
    if (startSeconds <= waitTimeToStart) {
        startTime = App().GetClock().Time();
        startSeconds += DeltaTime();
        return;
    }
    currentLerpTime = static_cast<float>(App().GetClock().Time() - startTime);
    if (myScrollRect->VerticalNormalizedPosition() <= 0) return;
    myScrollRect->SetVerticalNormalizedPosition(lerpDuration > 0 ? 1 - Clamp01(currentLerpTime / lerpDuration) : 0);
}

void AutoScrollText::ResetCurrentScrollerAtEnd() {
    if (myScrollRect->VerticalNormalizedPosition() > 0) return;
    waitingSeconds += DeltaTime();
    if (waitingForReset || waitingSeconds <= waitTimeAtFinish) return;
    waitingForReset = true;
    ResetScrollView();
}

} // namespace Zelvo::Utils::UI
