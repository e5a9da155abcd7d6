#pragma once

#include "ui/paging/IteratorBase.h"

namespace Zelvo::Utils::Iterator {

/// What the IteratorController of the same object does with its items.
class IIteratorAction {
public:
    virtual ~IIteratorAction() = default;
    virtual void OnSelected(Ref<SceneObject> item) = 0;
    virtual void OnUnselected(Ref<SceneObject> item) = 0;
};

class IteratorSceneObjectEnablerAction : public Component, public IIteratorAction {
public:
    void OnSelected(Ref<SceneObject> item) override { item->SetActive(true); }
    void OnUnselected(Ref<SceneObject> item) override { item->SetActive(false); }
};

/// Steps through scene objects: those listed, or else the children of `itemsParent`, or else its own.
class IteratorController : public IteratorBase {
public:
    using OnSelectionObject = Callback<Ref<SceneObject>>;

    static void Describe(Type<IteratorController>& type);

    void SetUp() override;
    int GetIterationCount() const override { return static_cast<int>(sceneObjects.size()); }
    void HideAll();
    void AddSceneObject(Ref<SceneObject> item) { sceneObjects.push_back(item); }
    void ClearSceneObjects() { sceneObjects.clear(); }

private:
    void UnselectAll() override { HideAll(); }
    void Announce(int item, bool isSelected) override;

    Ref<Transform> itemsParent;
    std::vector<Ref<SceneObject>> sceneObjects;
    OnSelectionObject onSelectedHandler, onUnselectedHandler;
};

} // namespace Zelvo::Utils::Iterator
