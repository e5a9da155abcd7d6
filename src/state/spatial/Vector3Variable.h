#pragma once

#include "state/variables/ScriptableVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

/// A vector, which is often a position. Given no transform, its operations do nothing.
class Vector3Variable : public ScriptableVariableOf<Vector3> {
public:
    static void Describe(Type<Vector3Variable>& type);

    // From the transform into the variable.
    void Set(Ref<Transform> transform) { SetPosition(transform); }
    void SetPosition(Ref<Transform> transform);
    void SetLocalPosition(Ref<Transform> transform);

    // From the variable onto the transform.
    void GetPosition(Ref<Transform> transform) const;
    void GetLocalPosition(Ref<Transform> transform) const;
};

} // namespace Zelvo::Utils::ScriptableVariables
