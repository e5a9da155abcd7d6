#pragma once

#include "engine/scene/objects/Transform.h"

namespace Zelvo::Engine {

/// Scene objects under construction. No hook runs until they are planted; if they never are, they are destroyed,
/// so a failure leaves nothing half built. For the engine's own use.
class ObjectTree {
public:
    ObjectTree() = default;
    ObjectTree(ObjectTree&&) = default;
    ~ObjectTree();

    /// `parent` is an object of this tree, or null for a new root. A copy of `model` is given room for as many
    /// components and children as that has.
    SceneObject& AddObject(SceneObject* parent, const SceneObject* model = nullptr);
    static Component& AddComponent(SceneObject& object, const TypeInfo& type) { return object.Attach(type); }
    static void AddRequiredSiblings(SceneObject& object);

    /// Brings the roots to life under `parent`, or else at the top of the active scene.
    void Plant(Ref<Transform> parent);
    void Plant(Scene& scene);
    /// Leaves the one root outside every scene, for good.
    Ref<SceneObject> KeepAsTemplate();

private:
    void Plant(Transform* parent, Scene* scene);

    std::vector<Ref<SceneObject>> _roots;
};

} // namespace Zelvo::Engine
