#pragma once

#include "engine/animation/Rig.h"
#include "training/transforms/TransformOf.h"

namespace Zelvo::Utils::Animation {

/// Keeps its object at the player's camera, plus an offset, for a rig to aim at.
class LookAtTarget : public Component {
public:
    static void Describe(Type<LookAtTarget>& type);

    void SetOffset(Vector3 offset) { _offset = offset; }

protected:
    void OnFrame() override;

private:
    TransformReference _cameraTransform;
    Vector3 _offset{0, 0, 0};
};

/// Turns a character's head to the player and away again, by fading a rig in and out. A new fade does not stop an
/// earlier one, but it writes last.
class NpcLookAt : public Component {
public:
    static void Describe(Type<NpcLookAt>& type);

    /// At a point so far above the camera.
    void LookAtPlayer(float yOffset);
    void StopLookingAtPlayer();

private:
    Routine Fade(float from, float to);

    Ref<LookAtTarget> _headLookAtTarget;
    Ref<Rig> _rig;
    float _timeToCompleteLookAnimation = 1;
};

} // namespace Zelvo::Utils::Animation
