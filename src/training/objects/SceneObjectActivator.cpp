/*
 * Switches all listed objects to one state, or turns on a random selection of them without
 * touching the others.
 */
#include "training/objects/SceneObjectActivator.h"

namespace Zelvo::Utils::SceneObjects {

void SceneObjectActivator::Describe(Type<SceneObjectActivator>& type) {
    type.Field("_sceneObjects", &SceneObjectActivator::_sceneObjects)
        .Operation("ActivateAll", &SceneObjectActivator::ActivateAll)
        .Operation("ActivateRandom", Overload<int>(&SceneObjectActivator::ActivateRandom))
        .Operation("ActivateRandom", Overload<Ref<IntVariable>>(&SceneObjectActivator::ActivateRandom));
}

void SceneObjectActivator::ActivateAll(bool value) {
    for (const Ref<SceneObject>& object : _sceneObjects) object->SetActive(value);
}

void SceneObjectActivator::ActivateRandom(int quantity) {
    // Draws from a copy, so the scene's list stays whole for the next call.
    std::vector<Ref<SceneObject>> undrawn = _sceneObjects;
    for (; quantity > 0 && !undrawn.empty(); --quantity) {
        const auto drawn = undrawn.begin() + App().GetRandom().Index(undrawn.size());
        (*drawn)->SetActive(true);
        // Taking out what was drawn prevents repeats: asking for 5 of 3 objects ends after three
        // draws. Zero or a negative quantity draws nothing.
        undrawn.erase(drawn);
    }
}

} // namespace Zelvo::Utils::SceneObjects
