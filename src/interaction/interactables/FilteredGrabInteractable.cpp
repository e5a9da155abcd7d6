/*
 * Puts a gadget filter in front of the hover and select checks of a grab interactable. The filter
 * is asked first and the base class only if it accepts, so the filter can narrow what the base
 * class allows but never widen it. The accepted tags can be changed while the scene runs, through
 * the operations registered in Describe, and the next check goes by the new list.
 */
#include "interaction/interactables/FilteredGrabInteractable.h"

#include "engine/xr/interactors/BaseInteractor.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactables {

void FilteredGrabInteractable::Describe(Type<FilteredGrabInteractable>& type) {
    using Self = FilteredGrabInteractable;
    DescribeFilter(type.Base<GrabInteractable>());
    type.Operation("AddGadgetToAcceptedList", &Self::AddGadgetToAcceptedList)
        .Operation("RemoveGadgetFromAcceptedList", &Self::RemoveGadgetFromAcceptedList)
        .Operation("ClearAcceptedList", &Self::ClearAcceptedList)
        .Operation("ClearAndAddGadgetToAcceptedList", &Self::ClearAndAddGadgetToAcceptedList);
}

bool FilteredGrabInteractable::IsHoverableBy(Ref<BaseInteractor> interactor) {
    return Accepts(interactor) && GrabInteractable::IsHoverableBy(interactor);
}

bool FilteredGrabInteractable::IsSelectableBy(Ref<BaseInteractor> interactor) {
    return Accepts(interactor) && GrabInteractable::IsSelectableBy(interactor);
}

void FilteredGrabInteractable::ClearAndAddGadgetToAcceptedList(Ref<GadgetTag> tag) {
    // Must come first, or it would remove the new tag along with the old ones.
    ClearAcceptedList();
    AddGadgetToAcceptedList(tag);
}

/// Asks again, as the interactor's own listeners have run since IsHoverableBy.
void FilteredGrabInteractable::OnHoverEntered(const HoverEnterArgs& args) {
    if (Accepts(args.interactor)) GrabInteractable::OnHoverEntered(args);
}

} // namespace Zelvo::XRInteractionKit::Interaction::Interactables
