/*
 * Matches an object's single tag against lists of tags, and switches a gadget's graphics on and
 * off. CanInteract settles the case of a missing list and leaves the rest to IsAnyOf, which looks
 * up the gadget beside the other component.
 */
#include "interaction/gadgets/Gadget.h"

#include "interaction/ComponentBeside.h"

namespace Zelvo::XRInteractionSystem::Gadgets {

void Gadget::Describe(Type<Gadget>& type) {
    type.Field("_gadgetTag", &Gadget::_gadgetTag)
        .Field("_manageVisibility", &Gadget::_manageVisibility)
        .Field("_graphics", &Gadget::_graphics)
        .Property("GadgetTag", &Gadget::GetGadgetTag, &Gadget::SetGadgetTag)
        .Operation("EnableGraphics", &Gadget::EnableGraphics)
        .Operation("DisableGraphics", &Gadget::DisableGraphics);
}

bool Gadget::CanInteract(const OptionalTags& tags, Ref<const Component> other) {
    // A missing list also lets through an object without a gadget, which a given list rejects.
    return !tags || IsAnyOf(*tags, other);
}

bool Gadget::IsAnyOf(const GadgetTags& tags, Ref<const Component> other) {
    const Ref<Gadget> gadget = ComponentBeside<Gadget>(other);
    return gadget && gadget->HasTagIn(tags);
}

void Gadget::EnableGraphics() {
    if (!_manageVisibility) return;
    Log::Info("enable gadget " + Name());
    _graphics->Owner().SetActive(true);
}

void Gadget::DisableGraphics() {
    if (!_manageVisibility) return;
    Log::Info("disable gadget " + Name());
    _graphics->Owner().SetActive(false);
    // Moves the gadget's own transform, not that of _graphics.
    GetTransform().SetPosition({0, -10, 0});
}

} // namespace Zelvo::XRInteractionSystem::Gadgets
