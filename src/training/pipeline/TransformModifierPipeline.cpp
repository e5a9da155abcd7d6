/*
 * Carries a pose from the reference through the modifiers to the target, once after each frame.
 * OnAfterFrame does the real work and writes the target; OnDrawGizmos walks the same list while
 * the pipeline is disabled, draws each stage and leaves writing the target out. Both start from
 * the reference's current pose and pass one position and rotation along, so each modifier sees
 * what the earlier ones made of it.
 */
#include "training/pipeline/TransformModifierPipeline.h"

namespace Zelvo::Utils {

void TransformModifierPipeline::Describe(Type<TransformModifierPipeline>& type) {
    using Self = TransformModifierPipeline;
    type.Field("reference", &Self::reference)
        .Field("target", &Self::target)
        .Field("modifiers", &Self::modifiers)
        .Field("showGizmos", &Self::showGizmos)
        .Field("showRotationAxes", &Self::showRotationAxes)
        .Field("showLabels", &Self::showLabels)
        .Field("showTargetConnection", &Self::showTargetConnection)
        .Field("axisLength", &Self::axisLength)
        .Operation("SetNewReference", &Self::SetNewReference);
}

void TransformModifierPipeline::OnAfterFrame() {
    // Each modifier's wait for memory would otherwise begin only when the one before it is done. The hint reads
    // nothing, so that each modifier's handle is read once a frame, where it is applied.
    for (const Ref<TransformModifier>& modifier : modifiers) modifier.Prefetch();
    if (!reference || !target) return;
    Vector3 position = reference->Position();
    Quaternion rotation = reference->Rotation();
    // A modifier may end another, edit the list, or anything else, on the way: each step reads the list as it is now.
    for (std::size_t step = 0; step < modifiers.size(); ++step) {
        // Empty once the modifier is gone; such an entry is skipped, as is a disabled modifier,
        // and the pose goes on unchanged.
        TransformModifier* const modifier = modifiers[step].Get();
        if (modifier && modifier->IsEnabled())
            modifier->Apply(position, rotation, modifier->ResolveReference(reference));
    }
    // Checked again, because a modifier may have ended the target since the check at the top.
    if (target) target->SetPositionAndRotation(position, rotation);
}

void TransformModifierPipeline::OnDrawGizmos(Gizmos& gizmos) {
    // DebugApply falls back to Apply, which may change state: drawing beside a running pipeline
    // would advance a PositionSmoothTransitionModifier twice in a frame.
    if (!showGizmos || !reference || IsEnabled()) return;
    Vector3 position = reference->Position();
    Quaternion rotation = reference->Rotation();
    gizmos.SetColor(Color::Green);
    gizmos.DrawSphere(position, 0.04f);
    DrawAxes(gizmos, position, rotation);

    for (const Ref<TransformModifier>& modifier : modifiers) {
        if (!modifier || !modifier->IsEnabled()) continue;
        const Vector3 before = position;
        modifier->DebugApply(position, rotation, modifier->ResolveReference(reference));
        // Set anew for each modifier, since DrawAxes leaves its last color behind.
        gizmos.SetColor(modifier->gizmoColor);
        gizmos.DrawSphere(position, 0.03f);
        gizmos.DrawLine(before, position);
        DrawAxes(gizmos, position, rotation);
    }

    gizmos.SetColor(Color::Blue);
    gizmos.DrawCube(position, Vector3(0.06f));
    DrawAxes(gizmos, position, rotation);
    if (showTargetConnection && target) DrawTargetConnection(gizmos, position);
}

void TransformModifierPipeline::DrawAxes(Gizmos& gizmos, Vector3 position, Quaternion rotation) const {
    if (!showRotationAxes) return;
    for (const auto& [axis, color] :
         {std::pair(WorldRight, Color::Red), {WorldUp, Color::Green}, {WorldForward, Color::Blue}}) {
        gizmos.SetColor(color);
        // The axis is rotated first and then scaled, so every ray is `axisLength` long whatever
        // the rotation.
        gizmos.DrawRay(position, rotation * axis * axisLength);
    }
}

// Needs a target, which the caller checks.
void TransformModifierPipeline::DrawTargetConnection(Gizmos& gizmos, Vector3 from) const {
    constexpr float Dash = 0.05f;
    constexpr int MostDashes = 10'000;
    const Vector3 to = target->Position();
    const float distance = glm::distance(from, to);
    if (distance <= 0.001f) return;

    gizmos.SetColor(distance <= 0.1f ? Color::Yellow : Color::Red);
    // A dash and its gap take 0.1 together, so a distance of 0.32 gives four dashes, starting at
    // 0, 0.1, 0.2 and 0.3. MoveTowards stops at the target, which shortens the last one. The cap
    // covers a distance of 1000; beyond that the line ends early, but the cube still marks the
    // target.
    const int dashes = std::min(CeilToInt(distance / (2 * Dash)), MostDashes);
    for (int dash = 0; dash < dashes; ++dash) {
        const float start = 2 * Dash * static_cast<float>(dash);
        gizmos.DrawLine(MoveTowards(from, to, start), MoveTowards(from, to, start + Dash));
    }
    gizmos.DrawWireCube(to, Vector3(0.08f));
}

} // namespace Zelvo::Utils
