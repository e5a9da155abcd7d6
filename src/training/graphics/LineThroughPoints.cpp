/*
 * Collects the current positions of the points in every frame and hands them to the line in list
 * order.
 */
#include "training/graphics/LineThroughPoints.h"

namespace Zelvo::Utils::Graphics {

void LineThroughPoints::Describe(Type<LineThroughPoints>& type) {
    type.Field("_line", &LineThroughPoints::_line).Field("_points", &LineThroughPoints::_points);
}

void LineThroughPoints::OnStart() {
    if (!_line) _line = GetComponent<LineRenderer>();
}

void LineThroughPoints::OnFrame() {
    // An empty list leaves the line as it is, neither hidden nor cleared.
    if (_points.empty()) return;
    _vP.clear();
    for (const Ref<TransformVariable>& point : _points) {
        if (!point->Value()) return _line->SetEnabled(false);
        _vP.push_back(point->Value()->Position());
    }
    _line->SetEnabled(true);
    _line->SetPositions(_vP);
}

} // namespace Zelvo::Utils::Graphics
