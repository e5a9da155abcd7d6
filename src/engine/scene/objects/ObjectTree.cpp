/*
 * Builds scene objects apart from any scene, then links their roots into place and wakes them
 * together. Planting the tree or keeping it as a template empties _roots, so the destructor
 * destroys only roots that were never placed.
 */
#include "engine/scene/objects/ObjectTree.h"

#include "engine/scene/application/Application.h"
#include "engine/scene/description/Type.h"
#include "engine/scene/objects/World.h"

namespace Zelvo::Engine {

ObjectTree::~ObjectTree() {
    for (const Ref<SceneObject>& root : _roots) DestroyNow(root);
}

SceneObject& ObjectTree::AddObject(SceneObject* parent, const SceneObject* model) {
    SceneObject& object = App().GetWorld().Add(std::unique_ptr<SceneObject>(new SceneObject));
    if (model) object._components.reserve(model->_components.size());
    // Attach hands back the existing transform once _transform is set; it is still null here, so
    // this call makes one.
    object._transform = &static_cast<Transform&>(object.Attach(TypeOf<Transform>()));
    if (model) object._transform->_children.Reserve(model->_transform->_children.Items().size());
    if (parent) {
        object._transform->Link(parent->_transform, nullptr);
    } else {
        _roots.emplace_back(object);
    }
    return object;
}

void ObjectTree::AddRequiredSiblings(SceneObject& object) {
    // Counted beforehand because AttachRequired appends to this list; what it appends has already
    // had its own requirements met by the recursion there.
    const std::size_t count = object._components.size();
    for (std::size_t i = 0; i < count; ++i) object.AttachRequired(object._components[i]->GetType());
}

void ObjectTree::Plant(Ref<Transform> parent) {
    if (parent && parent->Owner()._isEnding) {
        throw std::logic_error("Nothing can be placed under '" + parent->Name() + "', which is being destroyed.");
    }
    Plant(parent.Get(), parent ? nullptr : &App().Scenes().Active());
}

void ObjectTree::Plant(Scene& scene) { Plant(nullptr, &scene); }

void ObjectTree::Plant(Transform* parent, Scene* scene) {
    World& world = App().GetWorld();
    World::Scratch scratch = world.TakeScratch();
    std::vector<Component*>& affected = scratch.components;
    for (const Ref<SceneObject>& root : std::exchange(_roots, {})) {
        root->_transform->Link(parent, scene);
        root->PropagateActivity(affected);
    }
    // Settled once for all roots, so that a hook on the first root already finds the last one
    // linked.
    SceneObject::Settle(affected);
    world.KeepScratch(std::move(scratch));
}

Ref<SceneObject> ObjectTree::KeepAsTemplate() { return std::exchange(_roots, {}).at(0); }

} // namespace Zelvo::Engine
