/*
 * Poses the avatar's bones from the targets after each frame. The bones and the torso height come
 * from AutoDetectReferences, and until it has run nothing is moved. The stance carries the hips'
 * position from one frame to the next, and platform motion shifts it between solves.
 */
#include "engine/xr/rig/BodySolver.h"

#include "engine/xr/rig/Bones.h"

namespace Zelvo::Engine {
namespace {

void Follow(Ref<Transform> bone, Ref<Transform> target) {
    if (bone && target) bone->SetPositionAndRotation(target->Position(), target->Rotation());
}

} // namespace

void BodySolver::Describe(Type<BodySolver>& type) {
    type.FrameOrder(FrameOrder)
        .Field("headTarget", &BodySolver::headTarget)
        .Field("leftArmTarget", &BodySolver::leftArmTarget)
        .Field("rightArmTarget", &BodySolver::rightArmTarget)
        .Field("walkSpeed", &BodySolver::walkSpeed)
        .Operation("AutoDetectReferences", &BodySolver::AutoDetectReferences);
}

float& BodySolver::TimeStep() {
    struct Statics {
        float timeStep = 0;
    };
    return App().Shared<Statics>().timeStep;
}

void BodySolver::AutoDetectReferences() {
    _hips = FindBone(GetTransform(), "Hips");
    _head = FindBone(GetTransform(), "Head");
    _leftHand = FindBone(GetTransform(), "LeftHand");
    _rightHand = FindBone(GetTransform(), "RightHand");
    // Measured in the pose of the moment, and 0 if either bone is missing.
    _torsoHeight = _hips && _head ? glm::distance(_hips->Position(), _head->Position()) : 0;
}

void BodySolver::AddPlatformMotion(const PlatformMotion& motion) {
    _lastMotion = motion;
    // Shifts first, then turns about the pivot. On one axis, stance 3, shift 1, pivot 5 and a half
    // turn give 5 - (3 + 1 - 5) = 6.
    if (_stance) _stance = motion.pivot + motion.deltaRotation * (*_stance + motion.deltaPosition - motion.pivot);
}

void BodySolver::OnAfterFrame() {
    // The hips go first: moving them later would drag along a head or hands that hang below them.
    if (_hips && headTarget) Walk();
    Follow(_head, headTarget);
    Follow(_leftHand, leftArmTarget);
    Follow(_rightHand, rightArmTarget);
}

void BodySolver::Walk() {
    // Further than this is a teleport, which nobody should be seen walking.
    constexpr float LongestWalk = 1;
    const Vector3 goal = headTarget->Position() - WorldUp * _torsoHeight;
    const float seconds = TimeStep() > 0 ? TimeStep() : DeltaTime();
    const bool walks = _stance && glm::distance(*_stance, goal) <= LongestWalk;
    // At 1.5 metres a second, a step of 0.02 seconds covers at most 0.03 metres. The first solve
    // goes straight to the goal.
    _stance = walks ? MoveTowards(*_stance, goal, walkSpeed * seconds) : goal;
    _hips->SetPosition(*_stance);
}

} // namespace Zelvo::Engine
