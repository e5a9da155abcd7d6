#include "ui/paging/IteratorController.h"

namespace Zelvo::Utils::Iterator {

void IteratorController::Describe(Type<IteratorController>& type) {
    type.Base<IteratorBase>()
        .Field("itemsParent", &IteratorController::itemsParent)
        .Field("sceneObjects", &IteratorController::sceneObjects)
        .Operation("HideAll", &IteratorController::HideAll)
        .Operation("AddSceneObject", &IteratorController::AddSceneObject)
        .Operation("ClearSceneObjects", &IteratorController::ClearSceneObjects);
}

void IteratorController::SetUp() {
    if (sceneObjects.empty()) {
        if (!itemsParent) itemsParent = GetTransform();
        for (const Ref<Transform>& child : itemsParent->Children()) sceneObjects.emplace_back(child->Owner());
    }
    if (const auto action = GetComponent<IIteratorAction>()) {
        onSelectedHandler = {action, &IIteratorAction::OnSelected};
        onUnselectedHandler = {action, &IIteratorAction::OnUnselected};
    }
}

void IteratorController::HideAll() {
    for (const Ref<SceneObject>& item : std::vector(sceneObjects)) item->SetActive(false);
}

void IteratorController::Announce(int item, bool isSelected) {
    (isSelected ? onSelectedHandler : onUnselectedHandler)(Ref(sceneObjects.at(item)));
}

} // namespace Zelvo::Utils::Iterator
