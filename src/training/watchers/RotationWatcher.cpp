#include "training/watchers/RotationWatcher.h"

namespace Zelvo::Utils {

void RotationWatcher::Describe(Type<RotationWatcher>& type) {
    using Self = RotationWatcher;
    type.Base<PairWatcher>()
        .Field("errorMargin", &Self::errorMargin)
        .Field("oppositeAlignment", &Self::oppositeAlignment)
        .Field("OnEqualRotationEvent", &Self::OnEqualRotationEvent)
        .Field("OnNotEqualRotationEvent", &Self::OnNotEqualRotationEvent)
        .Field("_currentlyAligned", &Self::_currentlyAligned)
        .Field("_dotProduct", &Self::_dotProduct)
        .Field("_dotProductVariable", &Self::_dotProductVariable);
}

void RotationWatcher::OnFrame() {
    if (!FirstTarget() || !SecondTarget()) return;
    _dotProduct = glm::dot(FirstTarget()->Forward(), SecondTarget()->Forward());
    if (_dotProductVariable) _dotProductVariable->SetValue(_dotProduct);
    _currentlyAligned = oppositeAlignment ? _dotProduct < errorMargin - 1 : _dotProduct > 1 - errorMargin;
    Report(_currentlyAligned, OnEqualRotationEvent, OnNotEqualRotationEvent);
}

} // namespace Zelvo::Utils
