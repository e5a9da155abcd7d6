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
    const std::size_t count = modifiers.size();
    const bool isTaken = TakeSteps();
    if (isTaken) {
        // Each modifier's wait for memory would otherwise begin only when the one before it is done.
        for (const TransformModifier* modifier : std::span(_steps.modifiers).first(count)) {
            if (modifier) modifier->Prefetch();
        }
    }
    if (!reference || !target) return;
    Vector3 position = reference->Position();
    Quaternion rotation = reference->Rotation();
    for (std::size_t step = 0; step < count; ++step) {
        // A modifier may end another, or anything else, on the way.
        TransformModifier* const modifier =
            isTaken && _steps.ends == Component::Ends() ? _steps.modifiers[step] : modifiers[step].Get();
        if (modifier && modifier->IsEnabled())
            modifier->Apply(position, rotation, modifier->ResolveReference(reference));
    }
    if (target) target->SetPositionAndRotation(position, rotation);
}

bool TransformModifierPipeline::TakeSteps() {
    const Ref<TransformModifier>* const first = modifiers.data();
    const Ref<TransformModifier>* const last = first + modifiers.size();
    if (_steps.ends == Component::Ends() && _steps.first == first && _steps.last == last) return true;
    if (modifiers.size() > Steps::Most) return false;
    _steps.ends = Component::Ends();
    _steps.first = first;
    _steps.last = last;
    std::ranges::transform(modifiers, _steps.modifiers.begin(), &Ref<TransformModifier>::Get);
    return true;
}

void TransformModifierPipeline::OnDrawGizmos(Gizmos& gizmos) {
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
        gizmos.DrawRay(position, rotation * axis * axisLength);
    }
}

void TransformModifierPipeline::DrawTargetConnection(Gizmos& gizmos, Vector3 from) const {
    constexpr float Dash = 0.05f;
    constexpr int MostDashes = 10'000;
    const Vector3 to = target->Position();
    const float distance = glm::distance(from, to);
    if (distance <= 0.001f) return;

    gizmos.SetColor(distance <= 0.1f ? Color::Yellow : Color::Red);
    const int dashes = std::min(CeilToInt(distance / (2 * Dash)), MostDashes);
    for (int dash = 0; dash < dashes; ++dash) {
        const float start = 2 * Dash * static_cast<float>(dash);
        gizmos.DrawLine(MoveTowards(from, to, start), MoveTowards(from, to, start + Dash));
    }
    gizmos.DrawWireCube(to, Vector3(0.08f));
}

} // namespace Zelvo::Utils
