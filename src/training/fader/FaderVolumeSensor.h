#pragma once

#include "engine/physics/Physics.h"
#include "training/fader/PlayerViewFaderActions.h"

namespace Zelvo::Utils::Fader {

/// A zone that tints the view, the more the nearer a target comes to its centre, and clears it when the target leaves.
/// The colour and the timing that it gives `faderActions` stay there, so that should be a component of its own.
class FaderVolumeSensor : public Component, public ITriggerListener {
public:
    static void Describe(Type<FaderVolumeSensor>& type);

    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

private:
    void OnFrame() override;
    bool IsTarget(const Collider& other) const { return targetName.empty() || other.Name() == targetName; }

    std::string targetName; ///< Empty for any object.
    Color color;
    float blendDistance = 0;
    Curve blendCurve; ///< The opacity, from `blendDistance` away (0) to the centre (1).
    Ref<SceneObjectRuntimeSet> subscribedSet;
    Ref<PlayerViewFaderActions> faderActions;
    Ref<SceneObject> currentTarget;
};

} // namespace Zelvo::Utils::Fader
