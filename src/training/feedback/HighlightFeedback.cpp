/*
 * Carries a message's highlight from the action through the display to the setters on the objects.
 * A setter keeps two independent wishes, tint and outline, and works out the state of its effect
 * afresh whenever one of them changes.
 */
#include "training/feedback/HighlightFeedback.h"

namespace Zelvo::Utils::Feedback {

void HighlightSetter::Describe(Type<HighlightSetter>& type) {
    type.Field("outlineOnStateValue", &HighlightSetter::outlineOnStateValue)
        .Field("outlineOffStateValue", &HighlightSetter::outlineOffStateValue)
        .Field("overlayOnStateValue", &HighlightSetter::overlayOnStateValue)
        .Field("overlayOffStateValue", &HighlightSetter::overlayOffStateValue)
        .Operation("SetHighlightTo", &HighlightSetter::SetHighlightTo)
        .Operation("SetOutlineTo", &HighlightSetter::SetOutlineTo);
}

void HighlightSetter::SetHighlightTo(bool toState) {
    _highlighted = toState;
    RefreshState();
}

void HighlightSetter::SetOutlineTo(bool toState) {
    _outlined = toState;
    RefreshState();
}

void HighlightSetter::RefreshState() {
    if (!_effect) return;
    // The effect has to be on for either wish, and the strengths then tell them apart. With the
    // default values, a highlight without an outline gives effect on, outline 0 and overlay 0.5.
    _effect->SetHighlighted(_highlighted || _outlined);
    _effect->outline = _outlined ? outlineOnStateValue : outlineOffStateValue;
    _effect->overlay = _highlighted ? overlayOnStateValue : overlayOffStateValue;
}

void HighlightFeedbackAction::Describe(Type<HighlightFeedbackAction>& type) {
    type.Field("highlightSetters", &HighlightFeedbackAction::highlightSetters)
        .Field("highlightMinTimeNeeded", &HighlightFeedbackAction::highlightMinTimeNeeded)
        .Field("doNotSwitchOff", &HighlightFeedbackAction::doNotSwitchOff);
}

void HighlightFeedbackDisplay::Describe(Type<HighlightFeedbackDisplay>& type) {
    // The empty Overload picks the version without arguments, which ends the highlight as an
    // unforced stop.
    type.Operation("StopFeedback", Overload<>(&HighlightFeedbackDisplay::StopFeedback));
}

void HighlightFeedbackDisplay::Show(HighlightFeedbackAction& action, FeedbackTiming) {
    // Copied from the action, so that Stop can still reach the setters if the action is destroyed
    // in mid-message.
    highlightSetters = action.highlightSetters;
    doNotSwitchOff = action.doNotSwitchOff;
    Highlight(true);
}

void HighlightFeedbackDisplay::Stop(bool) {
    // Applies to a forced stop as well.
    if (!doNotSwitchOff) Highlight(false);
}

void HighlightFeedbackDisplay::Highlight(bool toState) const {
    for (const Ref<HighlightSetter>& setter : highlightSetters) {
        if (setter) setter->SetHighlightTo(toState);
    }
}

} // namespace Zelvo::Utils::Feedback
