#pragma once

#include "engine/Engine.h"

namespace Zelvo {

/// The T on the same scene object as `component`, which may be that component itself. None for none.
template <class T>
Ref<T> ComponentBeside(Ref<const Component> component) {
    return component ? component->GetComponent<T>() : nullptr;
}

/// For markers, and other components whose mere presence counts.
template <class T>
bool Carries(Ref<const Component> component) {
    return static_cast<bool>(ComponentBeside<T>(component));
}

} // namespace Zelvo
