/*
 * Adds the animation folder's components to the type registry.
 */
#include "training/RegisterTypes.h"

#include "training/animation/ActivateAnimationInChildren.h"
#include "training/animation/AnimationEventHandler.h"
#include "training/animation/AnimatorBoolSetter.h"
#include "training/animation/FullControlAnimatorPlayer.h"
#include "training/animation/NpcLookAt.h"
#include "training/animation/SimpleAnimatorPlayer.h"
#include "training/animation/TimelineController.h"
#include "training/animation/TimelineEvents.h"
#include "training/animation/TimelinePlayer.h"

namespace Zelvo::Training {

// AnimatorPlayer is abstract and is not added itself; its two players take in its fields and
// operations through Base in their Describe. A new component of this folder has to be added to one
// of these lists.
void RegisterPlaybackTypes(TypeRegistry& types) {
    using namespace Utils::Animation;

    types.Add<TimelineController, TimelinePlayer, TimelineEvents>();
    types.Add<SimpleAnimatorPlayer, FullControlAnimatorPlayer, ActivateAnimationInChildren, AnimationEventHandler>();
    types.Add<XRInteractionToolkit::Interaction::Managers::Utils::AnimatorBoolSetter, NpcLookAt, LookAtTarget>();
}

} // namespace Zelvo::Training
