#pragma once

#include "engine/graphics/Effects.h"
#include "training/feedback/FeedbackChannels.h"

namespace Zelvo::Utils::Feedback {

/// Switches the tint and the outline of the HighlightEffect beside it apart from each other. Without one it is idle.
class HighlightSetter : public Component {
public:
    static void Describe(Type<HighlightSetter>& type);

    void SetHighlightTo(bool toState);
    void SetOutlineTo(bool toState);

private:
    void OnCreate() override { _effect = GetComponent<HighlightEffect>(); }
    void RefreshState();

    float outlineOnStateValue = 1, outlineOffStateValue = 0;
    float overlayOnStateValue = 0.5f, overlayOffStateValue = 0;
    Ref<HighlightEffect> _effect;
    bool _highlighted = false, _outlined = false;
};

/// The objects that a message points out.
class HighlightFeedbackAction : public Component, public IFeedbackAction {
public:
    static void Describe(Type<HighlightFeedbackAction>& type);

    float GetDuration() override { return highlightMinTimeNeeded; }

    std::vector<Ref<HighlightSetter>> highlightSetters;
    float highlightMinTimeNeeded = 0;
    bool doNotSwitchOff = false; ///< Leaves them highlighted after the message.
};

/// Highlights a message's objects while it lasts.
class HighlightFeedbackDisplay : public FeedbackDisplayOf<HighlightFeedbackAction> {
public:
    static void Describe(Type<HighlightFeedbackDisplay>& type);

    using FeedbackDisplayOf::StopFeedback;
    void StopFeedback() { StopFeedback(false); }

private:
    void Show(HighlightFeedbackAction& action, FeedbackTiming timing) override;
    void Stop(bool isForced) override;
    void Highlight(bool toState) const;

    std::vector<Ref<HighlightSetter>> highlightSetters;
    bool doNotSwitchOff = false;
};

} // namespace Zelvo::Utils::Feedback
