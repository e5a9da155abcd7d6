/*
 * Runs the chance check and raises the passed or the failed event to match.
 */
#include "training/math/PercentageCheckBehaviour.h"

namespace Zelvo::Utils::Math {

void PercentageCheckBehaviour::Describe(Type<PercentageCheckBehaviour>& type) {
    using Self = PercentageCheckBehaviour;
    // Both overloads share one operation name, so the argument type has to tell them apart.
    type.Field("_onCheckPassed", &Self::_onCheckPassed)
        .Field("_onCheckFailed", &Self::_onCheckFailed)
        .Operation("CheckPercentage", Overload<float>(&Self::CheckPercentage))
        .Operation("CheckPercentage", Overload<Ref<FloatVariable>>(&Self::CheckPercentage));
}

void PercentageCheckBehaviour::CheckPercentage(float percentage) {
    // Kept in a variable because each check makes a new draw: asking twice could log one outcome
    // and raise the event of the other.
    const bool passed = _percentageCheck->CheckPercentage(percentage);
    DebugManager::Log(passed ? "Percentage check passed" : "Percentage check failed", Owner());
    (passed ? _onCheckPassed : _onCheckFailed).Invoke();
}

} // namespace Zelvo::Utils::Math
