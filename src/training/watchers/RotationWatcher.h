#pragma once

#include "state/variables/FloatVariable.h"
#include "training/watchers/PairWatcher.h"

namespace Zelvo::Utils {

/// Watches whether two transforms face the same way, or opposite ways.
class RotationWatcher : public PairWatcher {
public:
    static void Describe(Type<RotationWatcher>& type);

    SceneEvent<> OnEqualRotationEvent, OnNotEqualRotationEvent;

protected:
    void OnFrame() override;

private:
    float errorMargin = 0.01f; ///< On the dot product: 0.01 is a cone of about 16 degrees, 0.05 of about 36.
    bool oppositeAlignment = false;
    bool _currentlyAligned = false;
    float _dotProduct = 0;
    Ref<FloatVariable> _dotProductVariable; ///< Optional.
};

} // namespace Zelvo::Utils
