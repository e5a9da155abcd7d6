/*
 * Decides by tag which gadgets a component deals with, and lets the list of tags change at run
 * time. Accepts finds the gadget and AcceptsGadget judges its tag.
 */
#include "interaction/gadgets/GadgetFilter.h"

#include "interaction/ComponentBeside.h"
#include "state/variables/VariableValues.h"

namespace Zelvo::XRInteractionSystem::Gadgets {

using Zelvo::Utils::ScriptableVariables::ValueText;

bool GadgetFilter::Accepts(Ref<const Component> other) const {
    const Ref<Gadget> gadget = ComponentBeside<Gadget>(other);
    return gadget && AcceptsGadget(*gadget);
}

bool GadgetFilter::AcceptsGadget(const Gadget& gadget) const {
    // The flag counts only while the list is empty. With the default flag, removing the last tag
    // therefore widens the filter from one tag to every gadget.
    return _acceptedGadgets.empty() ? _emptyListIsAcceptedGadget : gadget.HasTagIn(_acceptedGadgets);
}

void GadgetFilter::AddTag(Ref<GadgetTag> tag, const Object& owner) {
    if (std::ranges::count(_acceptedGadgets, tag) > 0) {
        return Log::Warning(fmt::format("{} already exists in accepted gadgets of {}", ValueText(tag), owner.Name()));
    }
    _acceptedGadgets.push_back(tag);
    Log::Info(fmt::format("Added {} to accepted gadgets in {}", ValueText(tag), owner.Name()));
}

void GadgetFilter::RemoveTag(Ref<GadgetTag> tag, const Object& owner) {
    // Erases every entry equal to the tag, so one call also clears duplicates.
    if (std::erase(_acceptedGadgets, tag) == 0) {
        return Log::Warning(fmt::format("{} not found in accepted gadgets of {}", ValueText(tag), owner.Name()));
    }
    Log::Info(fmt::format("Removed {} from accepted gadgets in {}", ValueText(tag), owner.Name()));
}

} // namespace Zelvo::XRInteractionSystem::Gadgets
