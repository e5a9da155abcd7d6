#pragma once

#include "state/flags/GadgetTag.h"

namespace Zelvo::XRInteractionSystem::Gadgets {

using GadgetTags = std::vector<Ref<GadgetTag>>;
/// For Gadget::CanInteract: a missing list accepts everything, and an empty one nothing.
using OptionalTags = std::optional<GadgetTags>;

/// Says what kind of thing its object is, by one tag. Only that very object counts, not its parents or children.
class Gadget : public Component {
public:
    static void Describe(Type<Gadget>& type);

    static bool CanInteract(const OptionalTags& tags, Ref<const Component> other);
    /// Whether the object of `other` carries a gadget with one of the tags.
    static bool IsAnyOf(const GadgetTags& tags, Ref<const Component> other);

    Ref<GadgetTag> GetGadgetTag() const { return _gadgetTag; }
    void SetGadgetTag(Ref<GadgetTag> tag) { _gadgetTag = tag; }
    bool HasTagIn(const GadgetTags& tags) const { return std::ranges::count(tags, _gadgetTag) > 0; }

    // Both do nothing unless it manages its visibility.
    void EnableGraphics();
    /// Also parks it under the floor, from where EnableGraphics does not bring it back.
    void DisableGraphics();

private:
    Ref<GadgetTag> _gadgetTag;
    bool _manageVisibility = false;
    Ref<Transform> _graphics;
};

} // namespace Zelvo::XRInteractionSystem::Gadgets

namespace Zelvo {
using namespace XRInteractionSystem::Gadgets;
}
