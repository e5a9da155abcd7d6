#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils {

/// For an object that a scene may leave out, or that may have been destroyed.
inline void SetActiveIfAny(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace Zelvo::Utils
