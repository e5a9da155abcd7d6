#pragma once

#include "engine/xr/interactors/BaseInteractor.h"
#include "state/spatial/TransformVariable.h"

namespace Zelvo::XRInteractionKit::Interaction::Input {

/// Where a mechanism stands in its range.
enum class LimitState { Unknown, Regular, AtMin, AtMax };

/// Each is raised on arriving there.
struct LimitEvents {
    static void Describe(Type<LimitEvents>& type);
    void RaiseChange(LimitState before, LimitState now) const;

    SceneEvent<> minLimitEvent, maxLimitEvent, regularValueEvent;
};

/// Something that is moved by the hand which grips it, and not by physics. The scene wires the SelectEntered and
/// SelectExited of its handle to OnGripped and OnReleased. Only a near-far interactor can grip it.
class HandDrivenMechanism : public Component {
public:
    static void Describe(Type<HandDrivenMechanism>& type);

    void OnGripped(const SelectEnterArgs& args);
    void OnReleased(const SelectExitArgs& args) { Release(args.interactor); }

protected:
    /// Makes it the main interactor.
    virtual void Grip(Ref<BaseInteractor> interactor);
    /// Ignores any but the main interactor.
    virtual void Release(Ref<BaseInteractor> interactor);

    // Both are none while nothing grips it.
    Ref<BaseInteractor> mainInteractor;
    Ref<Transform> mainInteractorTransform;

private:
    Ref<Transform> HandOf(Ref<BaseInteractor> interactor) const;

    Ref<TransformVariable> rightHandTransform, leftHandTransform;
};

} // namespace Zelvo::XRInteractionKit::Interaction::Input
