#pragma once

#include "engine/Engine.h"

namespace Zelvo::Engine {

/// A shape. Nothing is drawn in 3D, so all that is kept of it is the box that it fills, in its own space.
class Mesh : public Asset {
public:
    static void Describe(Type<Mesh>& type) { type.Field("center", &Mesh::center).Field("size", &Mesh::size); }

    Bounds GetBounds() const { return {center, size}; }

    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};
};

} // namespace Zelvo::Engine
