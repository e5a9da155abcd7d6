/*
 * Samples a quadratic curve between three shared transforms into a line renderer and places a
 * reticle at the curve's destination. Each frame draws the line, shows the reticle at the stored
 * pose and then stores the current pose for the next frame. m_ReticleToUse remembers which reticle
 * is showing, so that a change or a disabling can hide it.
 */
#include "xr/pointer/BezierPointerLine.h"

#include "training/graphics/QuadraticBezier.h"

namespace Zelvo::Utils::Graphics {
namespace {

// Only a template is copied, so running the setup again on an object already in the scene just
// hides it. None passes through.
Ref<SceneObject> Prepared(Ref<SceneObject> reticle) {
    if (reticle && reticle->IsTemplate()) reticle = Instantiate(reticle);
    if (reticle) reticle->SetActive(false);
    return reticle;
}

} // namespace

void BezierPointerLine::Describe(Type<BezierPointerLine>& type) {
    using Self = BezierPointerLine;
    type.Field("m_ValidColorGradient", &Self::m_ValidColorGradient)
        .Field("_line", &Self::_line)
        .Field("_originTransform", &Self::_originTransform)
        .Field("_destinyTransform", &Self::_destinyTransform)
        .Field("_controlTransform", &Self::_controlTransform)
        .Field("_pointsAmount", &Self::_pointsAmount)
        .Field("m_Reticle", &Self::m_Reticle)
        .Field("m_BlockedReticle", &Self::m_BlockedReticle)
        .Property("reticle", &Self::Reticle, &Self::SetReticle)
        .Property("blockedReticle", &Self::BlockedReticle, &Self::SetBlockedReticle)
        .Operation("SetupReticle", &Self::SetupReticle)
        .Operation("SetupBlockedReticle", &Self::SetupBlockedReticle)
        .Operation("AssignReticle", &Self::AssignReticle)
        .Operation("AdjustLineAndReticle", &Self::AdjustLineAndReticle)
        .Operation("ClearReticle", &Self::ClearReticle);
}

void BezierPointerLine::SetReticle(Ref<SceneObject> reticle) { m_Reticle = Prepared(reticle); }
void BezierPointerLine::SetBlockedReticle(Ref<SceneObject> reticle) { m_BlockedReticle = Prepared(reticle); }

void BezierPointerLine::OnStart() {
    if (!_line) _line = GetComponent<LineRenderer>();
    SetupReticle();
    SetupBlockedReticle();
}

void BezierPointerLine::OnFrame() {
    for (const Ref<TransformVariable>& point : {_originTransform, _destinyTransform, _controlTransform}) {
        // With a point missing, the frame ends before anything changes, so the line and reticle
        // stay as last shown.
        if (!point || !point->Value()) return;
    }
    DrawLine();
    AssignReticle(false);
    AdjustLineAndReticle();
}

void BezierPointerLine::DrawLine() {
    _line->SetEnabled(true);
    _line->SetPositions(GetBezierPoints());
    _line->colorGradient = m_ValidColorGradient;
}

std::vector<Vector3> BezierPointerLine::GetBezierPoints() const {
    std::vector<Vector3> points;
    // A negative amount would become a huge size when converted, so it is raised to 0.
    points.reserve(std::max(_pointsAmount, 0));
    for (int i = 0; i < _pointsAmount; ++i) {
        // With 4 points, t is 0, 0.25, 0.5 and 0.75. With none, the loop and its division never
        // run.
        points.push_back(GetQuadraticBezierCurvePoint(static_cast<float>(i) * (1 / static_cast<float>(_pointsAmount))));
    }
    return points;
}

Vector3 BezierPointerLine::GetQuadraticBezierCurvePoint(float t) const {
    return QuadraticBezierPoint(_originTransform->Value()->Position(), _controlTransform->Value()->Position(),
                                _destinyTransform->Value()->Position(), t);
}

void BezierPointerLine::AssignReticle(bool useBlockedVisuals) {
    const Ref<SceneObject> reticle = useBlockedVisuals ? m_BlockedReticle : m_Reticle;
    // This also hides the old reticle after SetReticle has replaced it while it was showing.
    if (reticle != m_ReticleToUse) ClearReticle();
    m_ReticleToUse = reticle;
    if (!reticle) return;
    reticle->GetTransform().SetPosition(m_ReticlePos);
    // The reticle faces against the destination's forward: (0, 0, 1) becomes (0, 0, -1).
    reticle->GetTransform().SetForward(-m_ReticleNormal);
    reticle->SetActive(true);
}

void BezierPointerLine::AdjustLineAndReticle() {
    // Needs a destination with a value, which OnFrame has checked by then.
    const Transform& destination = *_destinyTransform->Value();
    m_ReticlePos = destination.Position();
    m_ReticleNormal = Normalized(destination.Forward());
}

void BezierPointerLine::ClearReticle() {
    // The exchange forgets the reticle as it hides it, so a second call does nothing.
    if (const Ref<SceneObject> shown = std::exchange(m_ReticleToUse, nullptr)) shown->SetActive(false);
}

} // namespace Zelvo::Utils::Graphics
