#pragma once

#include "engine/Engine.h"

namespace Zelvo::Engine {

/// The place and size of an object on a canvas.
class Rectangle final : public Component {
public:
    Vector2 AnchoredPosition() const { return Vector2(GetTransform().LocalPosition()); }
    void SetAnchoredPosition(Vector2 position) {
        GetTransform().SetLocalPosition({position, GetTransform().LocalPosition().z});
    }
};

} // namespace Zelvo::Engine
