/*
 * Blends each listed bone from its animated rotation towards facing its target, by the weight.
 */
#include "engine/animation/Rig.h"

namespace Zelvo::Engine {

void Rig::Describe(Type<Rig>& type) {
    type.Field("weight", &Rig::_weight).Field("aims", &Rig::_aims).Operation("SetWeight", &Rig::SetWeight);
}

void Rig::OnAfterFrame() {
    for (Aim& aim : _aims) {
        if (!aim.bone || !aim.target) continue;
        Transform& bone = *aim.bone;
        // A rotation other than the rig's own last result came from elsewhere, such as the
        // animation. Otherwise the kept one is restored, so that the turn does not build up frame
        // by frame.
        if (bone.LocalRotation() != aim.written) aim.animated = bone.LocalRotation();
        bone.SetLocalRotation(aim.animated);
        bone.SetRotation(Slerp(bone.Rotation(), LookRotation(aim.target->Position() - bone.Position()), _weight));
        aim.written = bone.LocalRotation();
    }
}

} // namespace Zelvo::Engine
