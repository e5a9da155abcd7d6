#pragma once

#include "engine/graphics/Gizmos.h"
#include "training/pipeline/TransformModifier.h"

namespace Zelvo::Utils {

/// After each frame's updates, takes the reference's world pose through its enabled modifiers, in order, and gives the
/// result to the target. No frame's result depends on an earlier one, and it allocates nothing.
class TransformModifierPipeline : public Component, public GizmoSource {
public:
    static void Describe(Type<TransformModifierPipeline>& type);

    void SetNewReference(Ref<Transform> newReference) { reference = newReference; }

    /// Shows the pose after each modifier. That runs them, so it does so only while the pipeline itself is disabled.
    void OnDrawGizmos(Gizmos& gizmos) override;

protected:
    void OnAfterFrame() override;
    void OnValuesEdited() override { std::erase(modifiers, nullptr); }

private:
    void DrawAxes(Gizmos& gizmos, Vector3 position, Quaternion rotation) const;
    void DrawTargetConnection(Gizmos& gizmos, Vector3 from) const;

    Ref<Transform> reference, target;
    std::vector<Ref<TransformModifier>> modifiers;
    bool showGizmos = true, showRotationAxes = true, showLabels = true, showTargetConnection = true;
    float axisLength = 0.1f;
};

} // namespace Zelvo::Utils
