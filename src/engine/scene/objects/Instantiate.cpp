#include "engine/scene/objects/Instantiate.h"

#include "engine/scene/description/TypeInfo.h"
#include "engine/scene/objects/ObjectTree.h"

#include <memory_resource>
#include <ranges>
#include <unordered_map>

namespace Zelvo::Engine {
namespace {

class Copier final : public ReferenceVisitor {
public:
    explicit Copier(ObjectTree& tree) : _tree(tree) {}

    SceneObject& Copy(const SceneObject& original) {
        SceneObject& copy = CopyObject(original, nullptr);
        // Last copied first: what the copy has just written is still in the cache, and the walk ends where the
        // activation that follows begins. The order is not seen, as visiting runs no hook.
        for (Component* component : _components | std::views::reverse) {
            component->GetType().Visit(MostDerived(*component), *this);
        }
        return copy;
    }

    Object* Visit(Object* target) override {
        const auto* component = dynamic_cast<const Component*>(target);
        const auto found = _copies.find(component ? &component->Owner() : target);
        if (found == _copies.end()) return target;
        if (!component) return found->second;

        // A component's twin stands at the same place on the copy.
        const auto& siblings = component->Owner().Components();
        const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        return found->second->Components().at(place - siblings.begin()).get();
    }

private:
    SceneObject& CopyObject(const SceneObject& original, SceneObject* parent) {
        SceneObject& copy = _tree.AddObject(parent, &original);
        _copies[&original] = &copy;
        copy.SetName(original.Name());
        copy.SetTag(original.Tag());
        copy.SetLayer(original.Layer());
        copy.SetActive(original.IsActiveSelf());
        for (const auto& component : original.Components()) {
            const TypeInfo& type = component->GetType();
            Component& twin = ObjectTree::AddComponent(copy, type);
            type.Copy(MostDerived(twin), MostDerived(*component));
            if (&twin != &copy.GetTransform()) _components.push_back(&twin);
        }
        for (const Transform* child : original.GetTransform().ChildList().Items()) CopyObject(child->Owner(), &copy);
        return copy;
    }

    ObjectTree& _tree;
    /// Keeps the table's nodes out from between the copies, where they would spread those out and leave holes.
    std::pmr::monotonic_buffer_resource _scratch;
    std::pmr::unordered_map<const Object*, SceneObject*> _copies{&_scratch};
    std::vector<Component*> _components; ///< Those that may hold references.
};

} // namespace

Ref<Object> InstantiateObject(Object& original, const Placement& placement) {
    const auto* component = dynamic_cast<Component*>(&original);
    const SceneObject& source = component ? component->Owner() : dynamic_cast<SceneObject&>(original);

    ObjectTree tree;
    Copier copier(tree);
    Transform& root = copier.Copy(source).GetTransform();
    root.SetName(source.Name() + "(Clone)");

    const Ref<Transform>& parent = placement.parent;
    if (const auto& position = placement.position) {
        root.SetLocalPosition(parent ? parent->InverseTransformPoint(*position) : *position);
    }
    if (const auto& rotation = placement.rotation) {
        root.SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * *rotation : *rotation);
    }

    const Ref<Object> copy = copier.Visit(&original);
    tree.Plant(parent);
    return copy;
}

} // namespace Zelvo::Engine
