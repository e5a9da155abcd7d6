/*
 * Puts the training hand into a pose, at once or over time. A pose is split in two: the offset
 * goes to the interactor's attach point or, for a fixed grip, to the hand itself, and the fingers
 * go to the joints. Up to four routines do the gradual part, two for the attach point and two for
 * the joints, and their handles are kept so that the next pose can stop them. ChangePose and
 * ChangePoseLerping are the guarded ways in, and RestoreHandTracking brings the hand home and
 * shows the tracking mesh.
 */
#include "xr/poses/GameplayHand.h"

#include "training/objects/SetActiveIfAny.h"

namespace Zelvo::ExternalPackages::HandsPoser {
namespace {

// Both parts are needed: a pose whose transform lacks the behaviour is treated as an ordinary
// grip.
bool IsFixedGrip(const Pose& pose) {
    return pose.fixedPoseTransform && pose.fixedPoseTransform->GetComponent<FixedHandGripBehaviour>();
}

/// The local pose that an attach point needs for the hand to be at that offset in the frame of what it holds.
std::pair<Vector3, Quaternion> AttachPoseFor(Vector3 position, Quaternion rotation) {
    // This inverts the offset, since the pose says where the hand is relative to the object, while
    // the attach point says where the object is relative to the hand. Without rotation, (0, 0,
    // 0.1) becomes (0, 0, -0.1). With a half turn about Y, the negated point is turned back to (0,
    // 0, 0.1).
    return {Extensions::RotatePointAroundPivot(-position, Vector3(), Inverse(rotation)), Inverse(rotation)};
}

/// Takes one local value of each transform from what it is now to its end. Those that are destroyed drop out.
template <class T>
Routine Interpolate(Transforms transforms, std::vector<T> ends, float duration, T (Transform::*get)() const,
                    void (Transform::*set)(T), T (*blend)(T, T, float)) {
    // The lists are parameters by value because the routine lives on after its caller has
    // returned. A transform that is already gone still gets a placeholder here, which keeps the
    // indexes of starts, ends and transforms in step.
    std::vector<T> starts;
    for (const Ref<Transform>& transform : transforms) starts.push_back(transform ? (*transform.*get)() : T());

    for (float time = 0;; time += DeltaTime()) {
        // A duration of zero is over on the first pass, so the ends are written and nothing is
        // divided by zero. With a duration of 0.25 and frames of 0.1, the blend factors are 0, 0.4
        // and 0.8, and the fourth pass writes the exact ends.
        const bool isOver = !(duration > time);
        for (std::size_t i = 0; i < transforms.size(); ++i) {
            // Checked again on every pass, because a transform can be destroyed between two
            // frames.
            if (transforms[i]) (*transforms[i].*set)(isOver ? ends[i] : blend(starts[i], ends[i], time / duration));
        }
        if (isOver) co_return;
        co_await NextFrame();
    }
}

Routine Move(Transforms transforms, std::vector<Vector3> ends, float duration) {
    return Interpolate<Vector3>(std::move(transforms), std::move(ends), duration, &Transform::LocalPosition,
                                &Transform::SetLocalPosition, &Lerp);
}

Routine Turn(Transforms transforms, std::vector<Quaternion> ends, float duration) {
    return Interpolate<Quaternion>(std::move(transforms), std::move(ends), duration, &Transform::LocalRotation,
                                   &Transform::SetLocalRotation, &Slerp);
}

} // namespace

void HandFixedVisualSwitcher::Describe(Type<HandFixedVisualSwitcher>& type) {
    using Self = HandFixedVisualSwitcher;
    type.Field("handTrackingVisualMesh", &Self::handTrackingVisualMesh)
        .Field("handFixedVisualMesh", &Self::handFixedVisualMesh)
        .Operation("SwitchToFixedVisualMesh", &Self::SwitchToFixedVisualMesh)
        .Operation("SwitchToHandTrackingVisualMesh", &Self::SwitchToHandTrackingVisualMesh);
}

void HandFixedVisualSwitcher::Show(bool showsFixed) const {
    Utils::SetActiveIfAny(handTrackingVisualMesh, !showsFixed);
    Utils::SetActiveIfAny(handFixedVisualMesh, showsFixed);
}

void GameplayHand::Describe(Type<GameplayHand>& type) {
    type.Base<BaseHand>()
        .Field("targetInteractor", &GameplayHand::targetInteractor)
        .Field("isController", &GameplayHand::isController)
        .Field("originalParent", &GameplayHand::originalParent)
        .Field("handFixedVisualSwitcher", &GameplayHand::handFixedVisualSwitcher)
        .Operation("ChangePose", &GameplayHand::ChangePose)
        .Operation("ChangePoseLerping", &GameplayHand::ChangePoseLerping)
        .Operation("ApplyPose", &GameplayHand::ApplyPose)
        .Operation("ApplyPoseLerping", &GameplayHand::ApplyPoseLerping)
        .Operation("ApplyDefaultPose", &GameplayHand::ApplyDefaultPose)
        .Operation("RestoreHandTracking", &GameplayHand::RestoreHandTracking)
        .Operation("SwitchToHandTrackingVisualIfSwitcherExists",
                   &GameplayHand::SwitchToHandTrackingVisualIfSwitcherExists)
        .Operation("SwitchToFixedVisualIfSwitcherExists", &GameplayHand::SwitchToFixedVisualIfSwitcherExists);
}

std::vector<Ref<GameplayHand>> GameplayHand::Beside(Ref<BaseInteractor> interactor, Include include) {
    // The search starts at the parent, so it also finds hands that are siblings of the interactor
    // and not only those below it.
    const Ref<Transform> parent = interactor ? interactor->GetTransform().Parent() : nullptr;
    if (!parent) return {};
    return parent->GetComponentsInChildren<GameplayHand>(include);
}

void GameplayHand::OnCreate() {
    BaseHand::OnCreate();
    // Searched for now, while the hand is still in its first place. A fixed grip later moves it
    // below another object, where the search would take a different path.
    if (!targetInteractor) targetInteractor = GetComponentInParents<BaseInteractor>();
}

void GameplayHand::ChangePose(Ref<Pose> newPose) {
    if (Owner().IsActiveInScene()) ApplyPose(newPose);
}

void GameplayHand::ChangePoseLerping(Ref<Pose> newPose) {
    if (Owner().IsActiveInScene()) ApplyPoseLerping(newPose);
}

void GameplayHand::ApplyPose(Ref<Pose> pose) {
    // Routines left from the last pose would go on writing to the same joints and attach point,
    // and overwrite the new pose frame by frame.
    StopInterpolations();
    const HandInfo info = pose->GetHandInfo(GetHandType());
    ApplyOffset(pose, info.attachPosition, info.attachRotation);
    ApplyFingers(info, pose->fingersRotationDuration);
}

void GameplayHand::ApplyPoseLerping(Ref<Pose> pose) {
    StopInterpolations();
    const HandInfo info = pose->GetHandInfo(GetHandType());
    const Ref<Transform> parent = GetTransform().Parent();
    // For a controller, the turn of the hand's parent is taken out of the offset. AttachPoseFor
    // then inverts the product, so with no rotation in the pose and a parent turned by 30 degrees,
    // the attach point ends up turned by the same 30 degrees. A fixed grip isn't affected, as
    // FixTo reads the offset from the pose again.
    const Quaternion correction = isController && parent ? Inverse(parent->LocalRotation()) : Quaternion();
    ApplyOffsetLerping(*pose, info.attachPosition, info.attachRotation * correction, pose->handTranslationDuration);
    ApplyFingers(info, pose->fingersRotationDuration);
}

void GameplayHand::ApplyOffset(Ref<Pose> pose, Vector3 position, Quaternion rotation) {
    if (IsFixedGrip(*pose)) return FixTo(*pose->fixedPoseTransform, *pose);
    // The hand may still hang on an object from an earlier fixed grip, so it goes home before the
    // attach point is set.
    ReturnToParent();
    if (!targetInteractor) return;
    const auto [attachPosition, attachRotation] = AttachPoseFor(position, rotation);
    targetInteractor->AttachTransform().SetLocalPosition(attachPosition);
    targetInteractor->AttachTransform().SetLocalRotation(attachRotation);
}

void GameplayHand::ApplyOffsetLerping(const Pose& pose, Vector3 position, Quaternion rotation, float duration) {
    // Comes before the branch, so that both kinds of grip show the posed mesh.
    SwitchToFixedVisualIfSwitcherExists();
    if (IsFixedGrip(pose)) return FixTo(*pose.fixedPoseTransform, pose);
    ReturnToParent();
    if (!targetInteractor) return;
    const auto [attachPosition, attachRotation] = AttachPoseFor(position, rotation);
    // A list of one lets the attach point use the same routines as the joints.
    const Transforms attachPoint{targetInteractor->AttachTransform()};
    lerpPositionRoutine = StartRoutine(Move(attachPoint, {attachPosition}, duration));
    lerpRotationRoutine = StartRoutine(Turn(attachPoint, {attachRotation}, duration));
}

void GameplayHand::ApplyFingers(const HandInfo& info, float duration) {
    ApplyFingerPositions(info.fingerPositions, duration);
    ApplyFingerRotations(info.fingerRotations, duration);
}

void GameplayHand::ApplyFingerPositions(std::vector<Vector3> positions, float duration) {
    // Positions and rotations are checked separately, so a pose whose positions don't fit can
    // still turn the fingers.
    if (HasProperCount(positions)) lerpPositionsRoutine = StartRoutine(Move(Joints(), std::move(positions), duration));
}

void GameplayHand::ApplyFingerRotations(std::vector<Quaternion> rotations, float duration) {
    if (HasProperCount(rotations)) lerpRotationsRoutine = StartRoutine(Turn(Joints(), std::move(rotations), duration));
}

void GameplayHand::StopInterpolations() const {
    for (const RoutineHandle& routine :
         {lerpPositionRoutine, lerpRotationRoutine, lerpPositionsRoutine, lerpRotationsRoutine}) {
        // Before the first pose these are default handles, and Stop is called on them as well.
        routine.Stop();
    }
}

void GameplayHand::ReturnToParent() {
    GetTransform().SetParent(originalParent);
    // Reset after the change of parent, because the local pose is relative to the new one.
    SetLocalPose(Vector3(), Quaternion());
}

void GameplayHand::RestoreHandTracking() {
    ReturnToParent();
    SwitchToHandTrackingVisualIfSwitcherExists();
}

void GameplayHand::SwitchToHandTrackingVisualIfSwitcherExists() {
    if (handFixedVisualSwitcher) handFixedVisualSwitcher->SwitchToHandTrackingVisualMesh();
}

void GameplayHand::SwitchToFixedVisualIfSwitcherExists() {
    if (handFixedVisualSwitcher) handFixedVisualSwitcher->SwitchToFixedVisualMesh();
}

} // namespace Zelvo::ExternalPackages::HandsPoser
