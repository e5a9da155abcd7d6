/*
 * Spawns an avatar from a list of templates and connects its solver to the head, the hands and a
 * platform. SpawnAvatar is the one path for each change of avatar or gender: it checks the
 * request, replaces the body, then sets the targets and the platform. From then on BodyIKPlatform
 * reports its own movement to that solver after each frame, while changes of the shared hand
 * variables redirect the arms.
 */
#include "xr/avatar/BodyManager.h"

#include "base/ItemAt.h"

namespace Zelvo::BodyAvatar {

void BodyIKPlatform::OnAfterFrame() {
    if (!ik) return;
    const Transform& platform = GetTransform();
    // The rotation is the turn since the last note, in world space: from a yaw of 30 degrees to 50
    // it is 20. The last value is the point about which the platform has turned.
    ik->AddPlatformMotion(
        {platform.Position() - lastPosition, platform.Rotation() * Inverse(lastRotation), platform.Position()});
    // The next report starts from this pose. With x going 2, 2.5, 2.5, the solver hears 0.5 and
    // then 0; without this line it would hear 0.5 twice.
    NotePose();
}

void BodyIKPlatform::NotePose() {
    lastPosition = GetTransform().Position();
    lastRotation = GetTransform().Rotation();
}

void IKTimeStepAdapter::Describe(Type<IKTimeStepAdapter>& type) {
    type.Operation("ChangeDeltaTime", &IKTimeStepAdapter::ChangeDeltaTime);
}

void BodyObject::Describe(Type<BodyObject>& type) {
    type.Field("maleBody", &BodyObject::maleBody).Field("femaleBody", &BodyObject::femaleBody);
}

void BodyManager::Describe(Type<BodyManager>& type) {
    type.Field("headOffset", &BodyManager::headOffset)
        .Field("headRotationOffset", &BodyManager::headRotationOffset)
        .Field("debugHeadDistance", &BodyManager::debugHeadDistance)
        .Field("headReference", &BodyManager::headReference)
        .Field("_leftHandGlobalReference", &BodyManager::_leftHandGlobalReference)
        .Field("_rightHandGlobalReference", &BodyManager::_rightHandGlobalReference)
        .Field("leftHandSceneReference", &BodyManager::leftHandSceneReference)
        .Field("rightHandSceneReference", &BodyManager::rightHandSceneReference)
        .Field("bodyIKPlatform", &BodyManager::bodyIKPlatform)
        .Field("spawnAvatar", &BodyManager::spawnAvatar)
        .Field("defaultBody", &BodyManager::defaultBody)
        .Field("bodies", &BodyManager::bodies)
        .Field("selectedBodyIndex", &BodyManager::selectedBodyIndex)
        .Field("isWoman", &BodyManager::isWoman)
        .Property("BodyIK", &BodyManager::BodyIK, &BodyManager::SetBodyIK)
        .Operation("SpawnAvatar", &BodyManager::SpawnAvatar)
        .Operation("SpawnDefaultAvatar", &BodyManager::SpawnDefaultAvatar)
        .Operation("TryChangeAvatar", &BodyManager::TryChangeAvatar)
        .Operation("TryChangeGender", &BodyManager::TryChangeGender)
        .Operation("AdjustHeadPosition", &BodyManager::AdjustHeadPosition)
        .Operation("SetBodyIKReferences", &BodyManager::SetBodyIKReferences)
        .Operation("SetBodyIKPlatform", &BodyManager::SetBodyIKPlatform)
        .Operation("ChangeLeftHand", &BodyManager::ChangeLeftHand)
        .Operation("ChangeRightHand", &BodyManager::ChangeRightHand);
}

void BodyManager::OnCreate() {
    ListenForHandChanges();
    // With no avatar to spawn there is no body to carry, so the platform is switched off as well.
    bodyIKPlatform->SetEnabled(spawnAvatar);
    if (spawnAvatar) SpawnDefaultAvatar();
}

void BodyManager::OnDrawGizmos(Gizmos&) {
    // Writes the offset again each time gizmos are drawn, so an edit of the field shows without a
    // respawn.
    if (IsEnabled() && debugHeadDistance) headReference->SetLocalPosition(headOffset);
}

void BodyManager::ListenForHandChanges() {
    _leftHandGlobalReference->OnValueChanged.Add(this, &BodyManager::ChangeLeftHand);
    _rightHandGlobalReference->OnValueChanged.Add(this, &BodyManager::ChangeRightHand);
}

bool BodyManager::CheckBodyValidity(int avatarNo, bool isFemale) const {
    const BodyObject* body = ItemAt(bodies, avatarNo);
    // The test of currentBody matters for the first spawn. The selection starts as avatar 0, male,
    // so a default of 0 would otherwise be taken for the one already spawned and be refused.
    if (currentBody && avatarNo == selectedBodyIndex && isFemale == isWoman) {
        Log::Warning("BodyAvatar: El avatar que se quiere instanciar ya se encuentra instanciado");
    } else if (!body) {
        Log::Error(fmt::format("BodyAvatar: No existe avatar instanciable en la posición {}", avatarNo));
    } else if (!body->Form(isFemale)) {
        Log::Error(fmt::format("BodyAvatar: No existe avatar {} instanciable en la posición {}",
                               isFemale ? "femenino" : "masculino", avatarNo));
    } else {
        return true;
    }
    return false;
}

bool BodyManager::SpawnAvatar(int avatarNo, bool isFemale) {
    // Has to come before Destroy, so that a refused request leaves the present body and selection
    // as they are.
    if (!CheckBodyValidity(avatarNo, isFemale)) return false;
    Destroy(currentBody);
    Transform& home = GetTransform();
    currentBody = Instantiate(ItemAt(bodies, avatarNo)->Form(isFemale), home.Position(), home.Rotation(), home);
    AdjustHeadPosition();
    // Finds the solver of the new body. It must precede SetBodyIKPlatform, which passes _bodyIK on
    // to the platform.
    SetBodyIKReferences();
    SetBodyIKPlatform(bodyIKPlatform);
    selectedBodyIndex = avatarNo;
    isWoman = isFemale;
    return true;
}

void BodyManager::AdjustHeadPosition() {
    headReference->SetLocalPosition(headOffset);
    headReference->SetLocalEulerAngles(headRotationOffset);
}

void BodyManager::SetBodyIKReferences() {
    _bodyIK = currentBody->GetComponent<BodySolver>();
    // A template without a solver is allowed: the targets are skipped and the platform is then
    // given an empty solver, for which it does nothing.
    if (!_bodyIK) return;
    _bodyIK->headTarget = headReference;
    _bodyIK->leftArmTarget = leftHandSceneReference;
    _bodyIK->rightArmTarget = rightHandSceneReference;
    _bodyIK->AutoDetectReferences();
}

// Needs a spawned body, as currentBody is used untested. The body leaves the manager's transform
// for the platform's, so it moves along with the platform.
void BodyManager::SetBodyIKPlatform(Ref<BodyIKPlatform> platform) {
    currentBody->GetTransform().SetParent(platform->GetTransform());
    platform->ik = _bodyIK;
}

void BodyManager::ChangeLeftHand() {
    // The variable may change before a body exists, since the manager starts listening before the
    // first spawn.
    if (_bodyIK) _bodyIK->leftArmTarget = _leftHandGlobalReference->Value();
}

void BodyManager::ChangeRightHand() {
    if (_bodyIK) _bodyIK->rightArmTarget = _rightHandGlobalReference->Value();
}

} // namespace Zelvo::BodyAvatar
