#pragma once

#include "engine/xr/interactables/GrabInteractable.h"
#include "interaction/gadgets/GadgetFilter.h"

namespace Zelvo::XRInteractionKit::Interaction::Interactables {

/// Something that only an interactor which is a gadget with an accepted tag can hover or grab.
class FilteredGrabInteractable : public GrabInteractable, public GadgetFilter {
public:
    static void Describe(Type<FilteredGrabInteractable>& type);

    bool IsHoverableBy(Ref<BaseInteractor> interactor) override;
    bool IsSelectableBy(Ref<BaseInteractor> interactor) override;

    void AddGadgetToAcceptedList(Ref<GadgetTag> tag) { AddTag(tag, *this); }
    void RemoveGadgetFromAcceptedList(Ref<GadgetTag> tag) { RemoveTag(tag, *this); }
    void ClearAcceptedList() { _acceptedGadgets.clear(); }
    void ClearAndAddGadgetToAcceptedList(Ref<GadgetTag> tag);

protected:
    void OnHoverEntered(const HoverEnterArgs& args) override;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Interactables
