/*
 * Creates, finds, activates and tears down scene objects. Activity flows down the transforms:
 * PropagateActivity updates the flags and collects the components affected, and only then does
 * Settle let these react. Teardown likewise marks the whole subtree before it runs a hook. Both
 * work on collected lists, since hooks may change the objects' own.
 */
#include "engine/scene/objects/SceneObject.h"

#include "engine/scene/application/Application.h"
#include "engine/scene/description/Type.h"
#include "engine/scene/objects/ObjectTree.h"
#include "engine/scene/objects/Transform.h"
#include "engine/scene/objects/World.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zelvo::Engine {
namespace {

/// The first transform of the loaded scenes, in the order of FindComponents, that `fits` accepts.
template <class Fits>
Ref<Transform> FirstTransform(Include include, const Fits& fits) {
    return ComponentSearch{ComponentSearch::Reach::Scenes, nullptr, include}.FirstWhere<Transform>(fits);
}

} // namespace

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Property("Tag", &SceneObject::Tag, &SceneObject::SetTag)
        .Property("Layer", &SceneObject::Layer, &SceneObject::SetLayer)
        .Operation("SetActive", &SceneObject::SetActive);
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    ObjectTree tree;
    SceneObject& object = tree.AddObject(nullptr);
    // Named before planting, so that hooks run by Plant see the name.
    object.SetName(std::move(name));
    tree.Plant(parent);
    return object;
}

// Without a slash, an object at any depth matches by name. For "Car/Wheel/Bolt", a candidate must
// be a root named "Car" under which "Wheel/Bolt" is found; if that fails, the search goes on to
// the next root named "Car".
Ref<SceneObject> SceneObject::Find(std::string_view path, Include include) {
    const std::size_t slash = path.find('/');
    Ref<Transform> found;
    const auto fits = [&](const Transform& candidate) {
        if (candidate.Name() != path.substr(0, slash)) return false;
        if (slash == std::string_view::npos) return true;
        if (candidate.Parent()) return false;
        found = candidate.Find(path.substr(slash + 1), include);
        return bool(found);
    };
    const Ref<Transform> candidate = FirstTransform(include, fits);
    if (!candidate) return {};
    return found ? found->Owner() : candidate->Owner();
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    const auto fits = [&](const Transform& candidate) { return candidate.Owner().Tag() == tag; };
    const Ref<Transform> candidate = FirstTransform(Include::ActiveOnly, fits);
    return candidate ? candidate->Owner() : Ref<SceneObject>();
}

Ref<Scene> SceneObject::GetScene() const { return _transform->Root()._scene; }
bool SceneObject::IsTemplate() const { return !GetScene(); }

void SceneObject::KeepAcrossLoads() {
    if (_isEnding || IsTemplate()) return;
    // Made a root first, because GetScene reads the scene from the root alone; the descendants
    // then follow without being touched.
    _transform->SetParent(nullptr);
    _transform->Link(nullptr, &App().Scenes().Kept());
}

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    UpdateActivity();
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range(fmt::format("Layer {} is not between 0 and 31.", layer));
    _layer = layer;
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type) {
    if (_isEnding) throw std::logic_error(fmt::format("'{}' is being destroyed, and takes no component.", Name()));
    const std::size_t first = _components.size();
    AttachRequired(type);
    const Ref<Component> component = Attach(type);

    // Covers the required siblings too, which come before the component that needs them. Settle
    // gets a copy of the pointers because a hook may add to _components and move its storage.
    std::vector<Component*> added;
    for (std::size_t i = first; i < _components.size(); ++i) added.push_back(_components[i].get());
    Settle(added);
    return component;
}

Component& SceneObject::Attach(const TypeInfo& type) {
    if (_transform && &type == &TypeOf<Transform>()) return *_transform;
    Component& component = *_components.emplace_back(type.New<Component>());
    // Set only after construction, so a component's constructor cannot rely on its owner or type.
    component._owner = this;
    component._type = &type;
    return component;
}

void SceneObject::AttachRequired(const TypeInfo& type) {
    for (const TypeInfo* required : type.RequiredSiblings()) {
        if (std::ranges::any_of(_components, [&](const auto& c) { return c->_type->IsA(*required); })) continue;
        // Attached before its own requirements are looked up, so that types which require each
        // other do not recurse forever.
        Attach(*required);
        AttachRequired(*required);
    }
}

// The component must belong to this object, since the search result is used unchecked. The World
// takes it over before the emptied slot is erased.
void SceneObject::Release(Component& component) {
    const auto place = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    App().GetWorld().Bury(std::move(*place));
    _components.erase(place);
}

void SceneObject::UpdateActivity() {
    std::vector<Component*> affected;
    PropagateActivity(affected);
    Settle(affected);
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    const Transform* parent = _transform->_parent;
    const bool placeIsActive = parent ? parent->Owner()._activeInScene : _transform->_scene != nullptr;
    const bool active = _activeSelf && placeIsActive && !_isEnding;
    // Nothing below can change either, as children depend on this flag alone from above. Switching
    // off the parent of an already inactive object therefore stops at that object.
    if (active == _activeInScene) return;

    _activeInScene = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const Transform* child : _transform->ChildList().Items()) child->Owner().PropagateActivity(affected);
}

void SceneObject::Settle(const std::vector<Component*>& components) {
    // Each step checks the flags afresh, since any hook may have changed them.
    for (Component* component : components) component->CreateIfDue();
    // A second pass, so that every component in the list has had its chance to be created before
    // the first one is refreshed.
    for (Component* component : components) component->Refresh();
}

void SceneObject::TearDown() {
    // Lets a hook destroy an object whose teardown is already running without starting it again.
    if (_isEnding) return;

    World& world = App().GetWorld();
    World::Scratch ending = world.TakeScratch();
    MarkEnding(ending.objects, ending.components);
    const std::vector<Component*>& components = ending.components;

    for (Component* component : components) component->Refresh();
    for (Component* component : components) component->RunDestroyHook();

    // Expired only after all the hooks have run, so that during them Refs between the parts of the
    // subtree still work.
    for (Component* component : components) component->Expire();
    for (SceneObject* object : ending.objects) {
        object->_transform->Link(nullptr, nullptr);
        object->Expire();
        world.Remove(*object);
    }
    world.KeepScratch(std::move(ending));
}

void SceneObject::MarkEnding(std::vector<SceneObject*>& objects, std::vector<Component*>& components) {
    // One that ends already is left to the teardown under way, but what is below it is not.
    if (!std::exchange(_isEnding, true)) {
        _activeInScene = false;
        objects.push_back(this);
        for (const auto& component : _components) {
            // The exchange collects a component once only; one that is already ending is left out,
            // and its destroy hook is not run from here.
            if (!std::exchange(component->_isEnding, true)) components.push_back(component.get());
        }
    }
    for (const Transform* child : _transform->ChildList().Items()) child->Owner().MarkEnding(objects, components);
}

} // namespace Zelvo::Engine
