/*
 * Turns select events into coloured log lines. OnEnable subscribes to the interactors and the
 * interactables it finds, so one grab between two of them gives two lines, one told from either
 * side. The four handlers differ only in colour, verb and which party comes first, and Line builds
 * the text. CurrentStateAllInteractors needs no events: it asks the interactors at the moment of
 * the call.
 */
#include "interaction/debug/XRRuntimeDebugger.h"

#include "engine/xr/interaction/InteractionManager.h"

namespace Zelvo::XRInteractionKit {
namespace {

std::string Named(Ref<const Object> object) { return "<color=yellow>" + NameOf(object) + "</color>"; }

std::string Line(std::string_view color, std::string_view kind, Ref<const Object> subject, std::string_view verb,
                 Ref<const Object> other) {
    // For example green, Interactor, a hand, selected and a cup read as the time, then Interactor
    // Hand selected Cup. Argument 1 is used twice, so the kind and the verb share a colour, while
    // both names stay yellow.
    return fmt::format("{0} <color={1}><b>{2}</b></color> {3} <color={1}>{4}</color> {5}\n",
                       XRRuntimeDebugger::GetCurrentTimeString(), color, kind, Named(subject), verb, Named(other));
}

} // namespace

void XRRuntimeDebugger::Describe(Type<XRRuntimeDebugger>& type) {
    type.Field("logger", &XRRuntimeDebugger::logger)
        .Operation("CurrentStateAllInteractors", &XRRuntimeDebugger::CurrentStateAllInteractors);
}

std::string XRRuntimeDebugger::GetCurrentTimeString() {
    const DateTime now = App().GetClock().Now();
    // The padding makes the stamp 14 characters wide at any time of day.
    return fmt::format("[{:02}:{:02}:{:02}:{:03}]", now.Hour(), now.Minute(), now.Second(), now.Millisecond());
}

void XRRuntimeDebugger::CurrentStateAllInteractors() const {
    if (!logger) return;
    for (const Ref<BaseInteractor>& interactor : FindComponents<BaseInteractor>()) {
        const std::string subject = "<color=green><b>INTERACTOR</b></color> " + Named(interactor);
        // Only the first held object is named, even if the interactor holds more.
        if (const Ref<BaseInteractable> held = interactor->FirstSelected()) {
            logger->AddItem(GetCurrentTimeString() + " " + subject + " has SELECTED object " + Named(held));
        } else {
            logger->AddItem(subject + " <color=yellow> has NO INTERACTABLE SELECTED</color>");
        }
    }
}

void XRRuntimeDebugger::OnEnable() {
    using Self = XRRuntimeDebugger;
    // The handlers use the list unchecked; leaving here without subscribing is what keeps them
    // from being called when there is none.
    if (!logger) return;
    for (const Ref<BaseInteractor>& interactor : FindComponents<BaseInteractor>()) {
        _subscriptions.Add(interactor, &BaseInteractor::SelectEntered, this, &Self::OnInteractorSelectEntered);
        _subscriptions.Add(interactor, &BaseInteractor::SelectExited, this, &Self::OnInteractorSelectExited);
    }
    for (const Ref<BaseInteractable>& interactable : FindComponents<BaseInteractable>()) {
        _subscriptions.Add(interactable, &BaseInteractable::SelectEntered, this, &Self::OnInteractableSelectEntered);
        _subscriptions.Add(interactable, &BaseInteractable::SelectExited, this, &Self::OnInteractableSelectExited);
    }
}

void XRRuntimeDebugger::OnInteractorSelectEntered(const SelectEnterArgs& args) const {
    logger->AddItem(Line("green", "Interactor", args.interactor, "selected", args.interactable));
}

void XRRuntimeDebugger::OnInteractorSelectExited(const SelectExitArgs& args) const {
    logger->AddItem(Line("red", "Interactor", args.interactor, "deselected", args.interactable));
}

void XRRuntimeDebugger::OnInteractableSelectEntered(const SelectEnterArgs& args) const {
    logger->AddItem(Line("green", "Interactable", args.interactable, "selected by", args.interactor));
}

void XRRuntimeDebugger::OnInteractableSelectExited(const SelectExitArgs& args) const {
    logger->AddItem(Line("red", "Interactable", args.interactable, "deselected by", args.interactor));
}

} // namespace Zelvo::XRInteractionKit
