#pragma once

#include "state/variables/ScriptableVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

/// A pose and a scale, apart from any transform.
struct TransformData {
    static void Describe(Type<TransformData>& type);

    Vector3 position{0, 0, 0};
    Quaternion rotation{0, 0, 0, 0}; ///< All zero, not the identity.
    Vector3 scale{1, 1, 1};
};

/// Remembers a transform's pose and puts it back. The held record is changed in place, which no lock prevents.
class TransformDataVariable : public ScriptableVariableOf<std::shared_ptr<TransformData>> {
public:
    static void Describe(Type<TransformDataVariable>& type);

    /// Makes the held record the identity and tells nobody. It hides the base's reset, which drops the record.
    void ResetValue();

    void SetToTransformAsGlobal(Ref<Transform> target) const { SetToTransform(target, false); }
    void SetToTransformAsLocal(Ref<Transform> target) const { SetToTransform(target, true); }

    void GetFromTransform(Ref<Transform> target, bool isLocal);
    void GetFromTransformAsLocal(Ref<Transform> target) { GetFromTransform(target, true); }
    void GetFromTransformAsGlobal(Ref<Transform> target) { GetFromTransform(target, false); }

private:
    void SetToTransform(Ref<Transform> target, bool isLocal) const;
};

} // namespace Zelvo::Utils::ScriptableVariables
