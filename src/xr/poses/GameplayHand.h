#pragma once

#include "xr/poses/BaseHand.h"

namespace Zelvo::ExternalPackages::HandsPoser {

/// Geometry for placing hands.
struct Extensions {
    static Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Quaternion rotation) {
        return pivot + rotation * (point - pivot);
    }
    static Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles) {
        return RotatePointAroundPivot(point, pivot, FromEuler(angles));
    }
};

/// Shows either the mesh that hand tracking drives, as it does at first, or the one that takes poses. Either may be
/// unset.
class HandFixedVisualSwitcher : public Component {
public:
    static void Describe(Type<HandFixedVisualSwitcher>& type);

    void SwitchToFixedVisualMesh() { Show(true); }
    void SwitchToHandTrackingVisualMesh() { Show(false); }

private:
    void OnCreate() override { Show(false); }
    void Show(bool showsFixed) const;

    Ref<SceneObject> handTrackingVisualMesh, handFixedVisualMesh;
};

/// The model of a controller's or a tracked hand during training. For an ordinary grip it stays on its controller, and
/// moves the interactor's attach point so that the object comes to lie in it; for a fixed grip it goes to the object.
/// The Apply functions hide those of the base. Each new pose stops the interpolations of the last.
class GameplayHand : public BaseHand {
public:
    static void Describe(Type<GameplayHand>& type);

    /// Those below the parent of the interactor's object, in hierarchy order. None without an interactor or a parent.
    static std::vector<Ref<GameplayHand>> Beside(Ref<BaseInteractor> interactor, Include include);

    // As the two below, but nothing while the object is inactive.
    void ChangePose(Ref<Pose> newPose);
    void ChangePoseLerping(Ref<Pose> newPose);

    /// The offset at once, and the fingers over time.
    void ApplyPose(Ref<Pose> pose);
    /// The offset over time too, unless the grip is fixed. Shows the posed mesh.
    void ApplyPoseLerping(Ref<Pose> pose);
    void ApplyDefaultPose() { ApplyPose(defaultPose); }

    // A list of the wrong length is skipped.
    void ApplyFingerPositions(std::vector<Vector3> positions, float duration);
    void ApplyFingerRotations(std::vector<Quaternion> rotations, float duration);

    /// Back to its parent, with the tracking mesh. The attach point stays where the last pose put it.
    void RestoreHandTracking();
    void SwitchToHandTrackingVisualIfSwitcherExists();
    void SwitchToFixedVisualIfSwitcherExists();

protected:
    void OnCreate() override;
    void ApplyOffset(Ref<Pose> pose, Vector3 position, Quaternion rotation) override;

private:
    void ApplyOffsetLerping(const Pose& pose, Vector3 position, Quaternion rotation, float duration);
    void ApplyFingers(const HandInfo& info, float duration);
    void StopInterpolations() const;
    void ReturnToParent();

    Ref<BaseInteractor> targetInteractor; ///< None for the nearest on or above its object.
    bool isController = false;
    Ref<Transform> originalParent;
    Ref<HandFixedVisualSwitcher> handFixedVisualSwitcher; ///< May be none.

    RoutineHandle lerpPositionRoutine, lerpRotationRoutine, lerpPositionsRoutine, lerpRotationsRoutine;
};

} // namespace Zelvo::ExternalPackages::HandsPoser
