/*
 * Adds up frame time and fires once the sum passes the limit, while each change of a watched
 * variable sets it back to zero.
 */
#include "state/listeners/VariableStableInTimeChecker.h"

namespace Zelvo::Utils {

void VariableStableInTimeChecker::Describe(Type<VariableStableInTimeChecker>& type) {
    using Self = VariableStableInTimeChecker;
    type.Field("variables", &Self::variables)
        .Field("timeToCheck", &Self::timeToCheck)
        .Field("OnVariableStableDuringTime", &Self::OnVariableStableDuringTime)
        .Operation("HandleVariableChanged", &Self::HandleVariableChanged);
}

void VariableStableInTimeChecker::OnFrame() {
    timer += DeltaTime();
    // Firing leaves the timer alone, which is why the event repeats until a change.
    if (timer > timeToCheck) OnVariableStableDuringTime.Invoke(variables);
}

} // namespace Zelvo::Utils
