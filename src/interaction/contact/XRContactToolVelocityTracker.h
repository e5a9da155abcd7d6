#pragma once

#include "engine/Engine.h"

namespace Zelvo::XRInteractionKit::ContactTool {

/// Measures how a tool moves from frame to frame, in metres a scaled second, for the companions that judge impacts.
class XRContactToolVelocityTracker : public Component {
public:
    static void Describe(Type<XRContactToolVelocityTracker>& type);

    Vector3 CurrentVelocity() const { return currentVelocity; }
    float CurrentSpeed() const { return glm::length(currentVelocity); }

private:
    void OnStart() override { Remember(); }
    void OnFrame() override;
    void Remember();

    Vector3 currentVelocity, lastPosition;
    double lastTime = 0;
};

} // namespace Zelvo::XRInteractionKit::ContactTool
