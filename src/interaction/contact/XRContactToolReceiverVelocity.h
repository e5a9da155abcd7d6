#pragma once

#include "interaction/contact/XRContactToolReceiver.h"

namespace Zelvo::XRInteractionKit::ContactTool {

/// Activates its receiver when a tool arrives fast enough. Speeds are in metres a second.
class XRContactToolReceiverVelocity : public ReceiverCompanion {
public:
    static void Describe(Type<XRContactToolReceiverVelocity>& type);

    float MinimumVelocity() const { return _minimumVelocity; }
    void SetMinimumVelocity(float speed) { _minimumVelocity = std::max(0.0f, speed); }
    float LastContactVelocity() const { return _lastContactVelocity; }

    /// 0, with a warning, for a tool that has no XRContactToolVelocityTracker.
    float GetContactToolVelocity(const XRContactTool& tool) const;
    void HandleContactEnter(const XRActionEventArgs& args) override;

private:
    void OnCreate() override;

    float _minimumVelocity = 1;
    float _lastContactVelocity = 0;
};

} // namespace Zelvo::XRInteractionKit::ContactTool
