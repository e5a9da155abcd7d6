#pragma once

#include "engine/Engine.h"

namespace Zelvo::Engine {

/// How what a body stands on has moved in one frame.
struct PlatformMotion {
    Vector3 deltaPosition;
    Quaternion deltaRotation;
    Vector3 pivot;
};

/// Makes an avatar follow the player, after each frame: its head and hands take the poses of their targets, and its
/// hips walk to below the head. It stands in for full-body inverse kinematics, and bends no limbs.
class BodySolver : public Component {
public:
    /// After the components that move its targets and its platform.
    static constexpr int FrameOrder = 100;

    static void Describe(Type<BodySolver>& type);

    /// The seconds that each solve stands for, in every solver. While it is 0, that is the frame's time.
    static float& TimeStep();

    /// Finds the bones below it whose names end in "Hips", "Head", "LeftHand" and "RightHand". Any may be missing.
    void AutoDetectReferences();
    /// Carries the body along, so that it need not walk after a head that is only being driven.
    void AddPlatformMotion(const PlatformMotion& motion);
    const PlatformMotion& LastPlatformMotion() const { return _lastMotion; }

    Ref<Transform> headTarget, leftArmTarget, rightArmTarget;
    float walkSpeed = 1.5f; ///< Metres a second.

protected:
    void OnAfterFrame() override;

private:
    void Walk();

    Ref<Transform> _hips, _head, _leftHand, _rightHand;

    float _torsoHeight = 0;
    std::optional<Vector3> _stance; ///< Where the hips are in the world; none before the first solve.
    PlatformMotion _lastMotion;
};

} // namespace Zelvo::Engine
