/*
 * Offers three operations that write one named flag of an animator: the event's argument gives the
 * name, and the choice of operation gives the value.
 */
#pragma once

#include "engine/animation/Animator.h"

namespace Zelvo::XRInteractionToolkit::Interaction::Managers::Utils {

/// Lets scene events, which carry one argument, set an animator's flags.
class AnimatorBoolSetter : public Component {
public:
    static void Describe(Type<AnimatorBoolSetter>& type) {
        type.Field("_animator", &AnimatorBoolSetter::_animator)
            .Operation("SetTrue", &AnimatorBoolSetter::SetTrue)
            .Operation("SetFalse", &AnimatorBoolSetter::SetFalse)
            .Operation("SwitchValue", &AnimatorBoolSetter::SwitchValue);
    }

    void SetTrue(const std::string& boolName) { _animator->SetBool(boolName, true); }
    void SetFalse(const std::string& boolName) { _animator->SetBool(boolName, false); }
    // The present value is read from the animator and not from a copy kept here, so the switch is
    // right even after something else has changed the flag.
    void SwitchValue(const std::string& boolName) { _animator->SetBool(boolName, !_animator->GetBool(boolName)); }

private:
    Ref<Animator> _animator;
};

} // namespace Zelvo::XRInteractionToolkit::Interaction::Managers::Utils
