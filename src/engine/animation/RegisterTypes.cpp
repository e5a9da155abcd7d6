/*
 * Adds the animation assets, components and timeline classes to the given registry. Nested records
 * such as Channel are not listed.
 */
#include "engine/animation/RegisterTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Sequencer.h"

namespace Zelvo::Engine {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<AnimationClip, AnimatorController, Animator, Rig>();
    types.Add<Timeline, TimelineTrack, AnimationContent, Sequencer>();
}

} // namespace Zelvo::Engine
