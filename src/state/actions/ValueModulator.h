#pragma once

#include "base/geometry/Curve.h"
#include "state/variables/FloatVariable.h"

namespace Zelvo::Utils {

/// Shapes a variable through a curve each frame, and reports the result whenever it has moved far enough.
class ValueModulator : public Component {
public:
    static void Describe(Type<ValueModulator>& type);

    Ref<FloatVariable> inputVariable;
    bool invertMapping = false; ///< Reads the curve at one minus the value.
    /// The outputs that count as the two ends. They neither scale nor clamp the curve.
    float minOutputValue = 0, maxOutputValue = 1;
    Curve responseCurve = Curve::Linear();
    float changeThreshold = 0.001f;
    SceneEvent<float> onValueChanged;
    SceneEvent<> onReachedMinimum, onReachedMaximum;

private:
    void OnFrame() override;

    float lastOutputValue = std::numeric_limits<float>::lowest();
};

} // namespace Zelvo::Utils
