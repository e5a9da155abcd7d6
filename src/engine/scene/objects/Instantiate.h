#pragma once

#include "engine/scene/objects/Transform.h"

#include <optional>

namespace Zelvo::Engine {

/// Where Instantiate puts a copy. Without a position or rotation it keeps the original's local ones.
struct Placement {
    Ref<Transform> parent;              ///< None is the top of the active scene.
    std::optional<Vector3> position;    ///< In the world.
    std::optional<Quaternion> rotation; ///< In the world.
};

/// Copies the scene object that `original` is or sits on, and gives the counterpart of `original` in the copy.
Ref<Object> InstantiateObject(Object& original, const Placement& placement);

/// Copies a template or a live object, named by itself or by one of its components, with all that is below it.
/// Stored fields are copied deeply; references and wired calls that point inside the original then point inside the
/// copy, and all others are shared. The root's name gains "(Clone)". The copy is created and enabled on return.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Ref<Transform> parent = {}) {
    return InstantiateObject(*original, {parent}).template As<T>();
}

template <class T>
Ref<T> Instantiate(const Ref<T>& original, Vector3 position, Quaternion rotation, Ref<Transform> parent = {}) {
    return InstantiateObject(*original, {parent, position, rotation}).template As<T>();
}

} // namespace Zelvo::Engine
