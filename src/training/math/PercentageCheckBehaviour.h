/*
 * Opens a percentage check to scenes, with the chance given as a plain number or read from a
 * variable at the time of the call; both ways end in the float overload.
 */
#pragma once

#include "state/variables/FloatVariable.h"
#include "training/math/PercentageCheck.h"

namespace Zelvo::Utils::Math {

/// Lets a scene branch by chance.
class PercentageCheckBehaviour : public Component {
public:
    static void Describe(Type<PercentageCheckBehaviour>& type);

    void CheckPercentage(float percentage);
    void CheckPercentage(Ref<FloatVariable> percentage) { CheckPercentage(percentage->Value()); }

private:
    // Made together with the component, so it is there before any operation can run.
    std::unique_ptr<IPercentageCheck> _percentageCheck =
        std::make_unique<PercentageCheck>(std::make_shared<RandomGenerator>());
    SceneEvent<> _onCheckPassed, _onCheckFailed;
};

} // namespace Zelvo::Utils::Math
