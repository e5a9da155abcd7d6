#pragma once

#include "interaction/gadgets/Gadget.h"

namespace Zelvo::XRInteractionSystem::Gadgets {

/// A second base for a component that deals only with gadgets, and only with those whose tags it lists.
class GadgetFilter {
protected:
    template <class T>
    static void DescribeFilter(Type<T>& type) {
        type.Field("_acceptedGadgets", &GadgetFilter::_acceptedGadgets)
            .Field("_emptyListIsAcceptedGadget", &GadgetFilter::_emptyListIsAcceptedGadget);
    }

    /// False when the object of `other` carries no gadget.
    bool Accepts(Ref<const Component> other) const;
    /// Whether the tag of this gadget passes.
    bool AcceptsGadget(const Gadget& gadget) const;
    // Each logs what it did, or warns that there was nothing to do.
    void AddTag(Ref<GadgetTag> tag, const Object& owner);
    void RemoveTag(Ref<GadgetTag> tag, const Object& owner);

    GadgetTags _acceptedGadgets;
    bool _emptyListIsAcceptedGadget = true;
};

} // namespace Zelvo::XRInteractionSystem::Gadgets
