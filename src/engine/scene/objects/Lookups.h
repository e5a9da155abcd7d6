#pragma once

#include "engine/scene/objects/Ref.h"

#include <vector>

namespace Zelvo::Engine {

class Component;
class SceneObject;

/// Whether a search enters scene objects that are switched off. A component's own enabled flag never matters.
enum class Include { ActiveOnly, Inactive };

/// A walk over components in hierarchy order: an object's own first, then each child's, depth first.
struct ComponentSearch {
    enum class Reach { Own, Children, Parents, Scenes };

    Reach reach;
    const SceneObject* start;
    Include include;

    template <class T>
    Ref<T> First() const {
        return As<T>(Run(&Is<T>, nullptr, nullptr));
    }

    /// The first that All would list for which `accepts(const T&)` is true; the walk ends there.
    template <class T, class Accepts>
    Ref<T> FirstWhere(const Accepts& accepts) const {
        const auto matches = [](Component* component, const void* context) {
            const T* found = As<T>(component);
            return found && (*static_cast<const Accepts*>(context))(*found);
        };
        return As<T>(Run(matches, &accepts, nullptr));
    }

    template <class T>
    std::vector<Ref<T>> All() const {
        std::vector<Component*> found;
        Run(&Is<T>, nullptr, &found);
        std::vector<Ref<T>> refs;
        refs.reserve(found.size());
        for (Component* component : found) refs.push_back(As<T>(component));
        return refs;
    }

    /// Gives the first match; or, given `all`, collects every match there. `context` is passed on to `matches`.
    Component* Run(bool (*matches)(Component*, const void* context), const void* context,
                   std::vector<Component*>* all) const;

    template <class T, class C>
    static T* As(C* component) {
        return dynamic_cast<T*>(component);
    }

    template <class T>
    static bool Is(Component* component, const void* /*context*/) {
        return As<T>(component) != nullptr;
    }
};

/// Component lookups by class or interface, for scene objects and components alike.
/// Those in children and parents begin with the object itself, whether or not it is active.
template <class Self>
class Lookups {
public:
    template <class T>
    Ref<T> GetComponent() const {
        return Search(Reach::Own, Include::Inactive).template First<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Search(Reach::Own, Include::Inactive).template All<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Include include = Include::ActiveOnly) const {
        return Search(Reach::Children, include).template First<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::ActiveOnly) const {
        return Search(Reach::Children, include).template All<T>();
    }
    template <class T>
    Ref<T> GetComponentInParents(Include include = Include::ActiveOnly) const {
        return Search(Reach::Parents, include).template First<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParents(Include include = Include::ActiveOnly) const {
        return Search(Reach::Parents, include).template All<T>();
    }

private:
    friend Self;
    using Reach = ComponentSearch::Reach;

    Lookups() = default;

    ComponentSearch Search(Reach reach, Include include) const {
        return {reach, &static_cast<const Self*>(this)->SearchStart(), include};
    }
};

/// The first component of a class or interface in any loaded scene.
template <class T>
Ref<T> FindComponent(Include include = Include::ActiveOnly) {
    return ComponentSearch{ComponentSearch::Reach::Scenes, nullptr, include}.First<T>();
}

template <class T>
std::vector<Ref<T>> FindComponents(Include include = Include::ActiveOnly) {
    return ComponentSearch{ComponentSearch::Reach::Scenes, nullptr, include}.All<T>();
}

} // namespace Zelvo::Engine
