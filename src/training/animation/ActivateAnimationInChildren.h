#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils::Animation {

/// Enables the animators of an object's children, one after another.
class ActivateAnimationInChildren : public Component {
public:
    static void Describe(Type<ActivateAnimationInChildren>& type);

    /// The first at once, and the others `time` seconds apart.
    void ActiveAnimationsWithTime(float time) { StartRoutine(EnableInTurn(time)); }

private:
    Routine EnableInTurn(float seconds);

    Ref<Transform> parentToCheck;
};

} // namespace Zelvo::Utils::Animation
