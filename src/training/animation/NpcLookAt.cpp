/*
 * Works in two halves: one component keeps a target object at the camera, while the other fades
 * the weight of the rig.
 */
#include "training/animation/NpcLookAt.h"

namespace Zelvo::Utils::Animation {

void LookAtTarget::Describe(Type<LookAtTarget>& type) {
    type.Field("_cameraTransform", &LookAtTarget::_cameraTransform)
        .Field("_offset", &LookAtTarget::_offset)
        .Operation("SetOffset", &LookAtTarget::SetOffset);
}

void LookAtTarget::OnFrame() {
    if (const Ref<Transform> camera = TransformOf(_cameraTransform))
        GetTransform().SetPosition(camera->Position() + _offset);
}

void NpcLookAt::Describe(Type<NpcLookAt>& type) {
    type.Field("_headLookAtTarget", &NpcLookAt::_headLookAtTarget)
        .Field("_rig", &NpcLookAt::_rig)
        .Field("_timeToCompleteLookAnimation", &NpcLookAt::_timeToCompleteLookAnimation)
        .Operation("LookAtPlayer", &NpcLookAt::LookAtPlayer)
        .Operation("StopLookingAtPlayer", &NpcLookAt::StopLookingAtPlayer);
}

void NpcLookAt::LookAtPlayer(float yOffset) {
    if (!_headLookAtTarget || !_rig) return;
    _headLookAtTarget->SetOffset({0, yOffset, 0});
    // Starting from the present weight avoids a jump in mid-fade: at 0.4, it goes from 0.4 to 1,
    // over the full time.
    StartRoutine(Fade(_rig->Weight(), 1));
}

void NpcLookAt::StopLookingAtPlayer() {
    if (_rig) StartRoutine(Fade(_rig->Weight(), 0));
}

Routine NpcLookAt::Fade(float from, float to) {
    // The rig is tested again after each wait, as it may be gone by then. A duration of zero skips
    // the loop, and with it the division.
    for (float time = 0; _rig && time < _timeToCompleteLookAnimation; time += DeltaTime()) {
        _rig->SetWeight(Lerp(from, to, time / _timeToCompleteLookAnimation));
        co_await NextFrame();
    }
    // The loop ends before its factor is sure to have reached 1, so the exact end weight is
    // written here.
    if (_rig) _rig->SetWeight(to);
}

} // namespace Zelvo::Utils::Animation
