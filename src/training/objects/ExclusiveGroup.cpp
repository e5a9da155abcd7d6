/*
 * Switches a list of entries so that the chosen one is on, and lets an asset pass the same
 * requests on from elsewhere. The component registers with its asset on creation and then selects
 * its default; on destruction it withdraws. Next, Previous and ForceDefaultState all work out an
 * index and end in ActivateByIndex, which alone changes currentIndex.
 */
#include "training/objects/ExclusiveGroup.h"

#include "training/objects/SetActiveIfAny.h"

namespace ZelvoXRLibrarySubmodule::Utils::SceneObjects {

void ExclusiveGroupAsset::Describe(Type<ExclusiveGroupAsset>& type) {
    type.Operation("Register", &ExclusiveGroupAsset::Register)
        .Operation("Unregister", &ExclusiveGroupAsset::Unregister)
        .Operation("ActivateByIndex", &ExclusiveGroupAsset::ActivateByIndex)
        .Operation("Next", &ExclusiveGroupAsset::Next)
        .Operation("Previous", &ExclusiveGroupAsset::Previous)
        .Operation("ForceDefaultState", &ExclusiveGroupAsset::ForceDefaultState);
}

void ExclusiveGroupAsset::Unregister(Ref<IExclusiveGroup> group) {
    // The comparison matters when a new group registers before the old one is destroyed: the late
    // withdrawal must not cut off the newcomer.
    if (registeredGroup == group) registeredGroup = nullptr;
}

void ExclusiveComponentGroupEntry::Describe(Type<ExclusiveComponentGroupEntry>& type) {
    type.Field("label", &ExclusiveComponentGroupEntry::label)
        .Field("components", &ExclusiveComponentGroupEntry::components)
        .Field("sceneObjects", &ExclusiveComponentGroupEntry::sceneObjects)
        .Field("onSelected", &ExclusiveComponentGroupEntry::onSelected);
}

void ExclusiveComponentGroupEntry::SetActive(bool value) const {
    for (const Ref<Component>& component : components) {
        // Empty slots, in this list and the next, are skipped and do not stop the rest from being
        // switched.
        if (component) component->SetEnabled(value);
    }
    for (const Ref<SceneObject>& object : sceneObjects) Zelvo::Utils::SetActiveIfAny(object, value);
}

void ExclusiveGroupComponent::Describe(Type<ExclusiveGroupComponent>& type) {
    type.Field("groups", &ExclusiveGroupComponent::groups)
        .Field("defaultIndex", &ExclusiveGroupComponent::defaultIndex)
        .Field("loop", &ExclusiveGroupComponent::loop)
        .Field("groupAsset", &ExclusiveGroupComponent::groupAsset)
        .Operation("ActivateByIndex", &ExclusiveGroupComponent::ActivateByIndex)
        .Operation("ActivateByIndexWrapper", &ExclusiveGroupComponent::ActivateByIndexWrapper)
        .Operation("Next", &ExclusiveGroupComponent::Next)
        .Operation("Previous", &ExclusiveGroupComponent::Previous)
        .Operation("ForceDefaultState", &ExclusiveGroupComponent::ForceDefaultState);
}

void ExclusiveGroupComponent::ActivateByIndex(int index) {
    // Comes before the range check, so an empty group stays silent, and the index that the callers
    // derive from a LastIndex of -1 is never used.
    if (groups.empty()) return;
    if (index < 0 || index > LastIndex()) {
        return Log::Warning(fmt::format("ActivateByIndex: index {} out of range (0..{})", index, LastIndex()), this);
    }
    for (int i = 0; i <= LastIndex(); ++i) {
        const auto& entry = groups[static_cast<std::size_t>(i)];
        // An entry without a value is passed over, but its index can still be chosen: the others
        // go off, no event is raised, and the index becomes current.
        if (!entry) continue;
        entry->SetActive(i == index);
        // Raised inside the loop, so listeners run before the later entries are switched and while
        // currentIndex still holds the former choice. Choosing the current index again raises it
        // again.
        if (i == index) entry->onSelected.Invoke();
    }
    currentIndex = index;
}

void ExclusiveGroupComponent::Next() {
    // With three entries and index 2 current, the next is 0 when looping; otherwise it is 2 again,
    // which repeats the selection and its event.
    const int pastTheEnd = loop ? 0 : LastIndex();
    ActivateByIndex(StartIndex() < LastIndex() ? StartIndex() + 1 : pastTheEnd);
}

void ExclusiveGroupComponent::Previous() {
    const int pastTheStart = loop ? LastIndex() : 0;
    ActivateByIndex(StartIndex() > 0 ? StartIndex() - 1 : pastTheStart);
}

void ExclusiveGroupComponent::OnCreate() {
    // Registering first means that listeners of the default entry's event can already reach this
    // group through the asset.
    if (groupAsset) groupAsset->Register(this);
    ForceDefaultState();
}

void ExclusiveGroupComponent::OnDestroy() {
    if (groupAsset) groupAsset->Unregister(this);
}

} // namespace ZelvoXRLibrarySubmodule::Utils::SceneObjects
