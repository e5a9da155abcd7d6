#pragma once

#include "training/transforms/TransformOf.h"

namespace Zelvo::Utils {

/// One step of a TransformModifierPipeline: it changes a world pose on its way from the reference to the target.
class TransformModifier : public Component {
public:
    static void Describe(Type<TransformModifier>& type) {
        type.Field("gizmoColor", &TransformModifier::gizmoColor)
            .Field("referenceOverride", &TransformModifier::referenceOverride);
    }

    /// `reference` is what ResolveReference gave.
    virtual void Apply(Vector3& pos, Quaternion& rot, Ref<Transform> reference) = 0;
    /// Apply, for the pipeline's overlay.
    virtual void DebugApply(Vector3& pos, Quaternion& rot, Ref<Transform> reference) { Apply(pos, rot, reference); }

    Ref<Transform> ResolveReference(Ref<Transform> pipelineReference) const {
        const Ref<Transform> own = TransformOf(referenceOverride);
        return own ? own : pipelineReference;
    }

    Color gizmoColor;

protected:
    explicit TransformModifier(Color color = Color::White) : gizmoColor(color) {}

private:
    /// Last, beside the fields of the modifier itself, since the pipeline reads both every frame.
    TransformReference referenceOverride;
};

/// The world axes that a modifier writes.
struct AxisMask {
    static void Describe(Type<AxisMask>& type) {
        type.Field("x", &AxisMask::x).Field("y", &AxisMask::y).Field("z", &AxisMask::z);
    }

    /// `chosen` on these axes, `others` on the rest.
    Vector3 Select(Vector3 chosen, Vector3 others) const { return glm::mix(others, chosen, glm::bvec3(x, y, z)); }

    bool x = false, y = false, z = true;
};

} // namespace Zelvo::Utils
