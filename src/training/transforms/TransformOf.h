#pragma once

#include "state/references/ScriptableReference.h"

namespace Zelvo::Utils {

/// The transform that a reference yields: none also where it is set to use a variable and has not been given one.
inline Ref<Transform> TransformOf(const TransformReference& reference) {
    return reference.UseValue() || reference.assetReference ? reference.Value() : nullptr;
}

} // namespace Zelvo::Utils
