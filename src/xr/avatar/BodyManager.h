#pragma once

#include "engine/graphics/Gizmos.h"
#include "engine/xr/rig/BodySolver.h"
#include "state/spatial/TransformVariable.h"

namespace Zelvo::BodyAvatar {

/// Lets a body stand on something that moves: after each frame it tells the solver how it has moved itself.
class BodyIKPlatform : public Component {
public:
    static void Describe(Type<BodyIKPlatform>& type) { type.Field("ik", &BodyIKPlatform::ik); }

    Ref<BodySolver> ik;

private:
    void OnEnable() override { NotePose(); }
    void OnAfterFrame() override;
    void NotePose();

    Vector3 lastPosition;
    Quaternion lastRotation;
};

/// Chooses the time step of the body solvers. It copies the value when asked, and does not follow it.
class IKTimeStepAdapter : public Component {
public:
    static void Describe(Type<IKTimeStepAdapter>& type);

    void ChangeDeltaTime(bool useFixed) {
        BodySolver::TimeStep() = useFixed ? App().GetClock().FixedStep() : DeltaTime();
    }

private:
    void OnCreate() override { ChangeDeltaTime(false); }
};

/// The templates of one avatar. Either may be none.
struct BodyObject {
    static void Describe(Type<BodyObject>& type);

    Ref<SceneObject> Form(bool isFemale) const { return isFemale ? femaleBody : maleBody; }

    Ref<SceneObject> maleBody, femaleBody;
};

/// Keeps one avatar out of a list spawned, and its solver aimed at the player's head and hands.
class BodyManager : public Component, public GizmoSource {
public:
    static void Describe(Type<BodyManager>& type);

    Ref<BodySolver> BodyIK() const { return _bodyIK; }
    void SetBodyIK(Ref<BodySolver> solver) { _bodyIK = solver; }

    /// Logs why, when there is no such avatar or it is the one that is spawned.
    bool CheckBodyValidity(int avatarNo, bool isFemale) const;
    /// Replaces the body, unless that check fails. The arms aim at the scene's references until a shared one changes.
    bool SpawnAvatar(int avatarNo, bool isFemale);
    void SpawnDefaultAvatar() { SpawnAvatar(defaultBody, false); }
    bool TryChangeAvatar(int avatarNo, bool isFemale) { return SpawnAvatar(avatarNo, isFemale); }
    bool TryChangeGender(bool isFemale) { return SpawnAvatar(selectedBodyIndex, isFemale); }

    void AdjustHeadPosition();
    void SetBodyIKReferences();
    void SetBodyIKPlatform(Ref<BodyIKPlatform> platform);
    void ChangeLeftHand();
    void ChangeRightHand();

private:
    void OnCreate() override;
    void OnDrawGizmos(Gizmos& gizmos) override;
    void ListenForHandChanges();

    Vector3 headOffset, headRotationOffset;
    bool debugHeadDistance = false; ///< Lets an author try out `headOffset` while the scene plays.
    Ref<Transform> headReference;   ///< The solver's target, below the rig's head.
    Ref<TransformVariable> _leftHandGlobalReference, _rightHandGlobalReference;
    Ref<Transform> leftHandSceneReference, rightHandSceneReference;
    Ref<BodyIKPlatform> bodyIKPlatform;
    bool spawnAvatar = true;
    int defaultBody = 0;
    std::vector<BodyObject> bodies;
    int selectedBodyIndex = 0;
    bool isWoman = false;

    Ref<SceneObject> currentBody;
    Ref<BodySolver> _bodyIK;
};

} // namespace Zelvo::BodyAvatar
