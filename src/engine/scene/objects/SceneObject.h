#pragma once

#include "engine/scene/objects/Component.h"
#include "engine/scene/objects/ObjectMemory.h"

#include <memory>

namespace Zelvo::Engine {

class Scene;

/// A node of a scene or of a template: a name, a Transform and components.
class SceneObject final : public Object, public Lookups<SceneObject> {
public:
    static void Describe(Type<SceneObject>& type);

    using ComponentList = std::vector<std::unique_ptr<Component>, ObjectMemory::Allocator<std::unique_ptr<Component>>>;

    /// An empty, active object: under `parent`, or else at the top of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {});
    /// An active object by its path from a scene's top ("Menu/Start"), or at any depth by a plain name. Objects that
    /// share a name are tried in turn, as Transform::Find does below the top.
    static Ref<SceneObject> Find(std::string_view path, Include include = Include::ActiveOnly);
    static Ref<SceneObject> FindWithTag(std::string_view tag);

    Transform& GetTransform() const { return *_transform; }
    /// None for a template.
    Ref<Scene> GetScene() const;
    bool IsTemplate() const;
    /// Moves this object to the top of the scene that no load unloads.
    void KeepAcrossLoads();

    bool IsActiveSelf() const { return _activeSelf; }
    /// Whether it and all its ancestors are active, in a loaded scene.
    bool IsActiveInScene() const { return _activeInScene; }
    /// Runs the hooks of the components below at once.
    void SetActive(bool active);

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    /// Throws unless 0 to 31.
    void SetLayer(int layer);

    /// Adds the component after any siblings that it requires, and brings it to life if the object is active.
    template <class T>
    Ref<T> AddComponent() {
        return AddComponent(TypeOf<T>()).template As<T>();
    }
    Ref<Component> AddComponent(const TypeInfo& type);

    /// In the order they were added, the Transform first. Do not add or destroy one while walking this.
    const ComponentList& Components() const { return _components; }

private:
    friend class Component;
    friend class Lookups<SceneObject>;
    friend class ObjectTree;
    friend class Transform;
    friend class World;

    SceneObject() = default;

    const SceneObject& SearchStart() const { return *this; }
    Component& Attach(const TypeInfo& type);
    void AttachRequired(const TypeInfo& type);
    void Release(Component& component);

    void UpdateActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    static void Settle(const std::vector<Component*>& components);
    void TearDown() override;
    /// Marks it and all below it as ending, and lists, in hierarchy order, those that were not yet.
    void MarkEnding(std::vector<SceneObject*>& objects, std::vector<Component*>& components);

    // What activation and a teardown read of each object together, ahead of the tag, which neither reads.
    ComponentList _components;
    Transform* _transform = nullptr;
    std::size_t _slot = 0; ///< Where the World holds it.
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInScene = false;
    bool _isEnding = false;
    std::string _tag = "Untagged";
};

} // namespace Zelvo::Engine
