/*
 * Goes through a parent's children in a routine, enabling each animator it finds and pausing
 * before it looks for the next.
 */
#include "training/animation/ActivateAnimationInChildren.h"

#include "engine/animation/Animator.h"

namespace Zelvo::Utils::Animation {

void ActivateAnimationInChildren::Describe(Type<ActivateAnimationInChildren>& type) {
    type.Field("parentToCheck", &ActivateAnimationInChildren::parentToCheck)
        .Operation("ActiveAnimationsWithTime", &ActivateAnimationInChildren::ActiveAnimationsWithTime);
}

Routine ActivateAnimationInChildren::EnableInTurn(float seconds) {
    for (const Ref<Transform>& child : parentToCheck->Children()) {
        const Ref<Animator> animator = child ? child->GetComponent<Animator>() : nullptr;
        // Skipping comes before the wait, so a child without an animator costs no time: with
        // animators on children one and three and 2 seconds between, they start at 0 and 2.
        if (!animator) continue;
        animator->SetEnabled(true);
        co_await Seconds(seconds);
    }
}

} // namespace Zelvo::Utils::Animation
