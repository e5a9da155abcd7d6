#pragma once

#include "state/spatial/TransformVariable.h"

namespace Zelvo::XRInteractionSystem {

/// Switches the video see-through of a Pico headset.
class PicoPassthrough : public Component {
public:
    static void Describe(Type<PicoPassthrough>& type);

    void SetPassthroughTo(bool toValue);
    void EnablePassthrough() { SetPassthroughTo(true); }
    void DisablePassthrough() { SetPassthroughTo(false); }
};

/// Its counterpart in scenes for a Quest headset. It checks for its camera, but switches nothing.
class QuestPassthrough : public Component {
public:
    static void Describe(Type<QuestPassthrough>& type);

    void SetPassthroughTo(bool toValue);

private:
    Ref<TransformVariable> cameraVariable;
};

} // namespace Zelvo::XRInteractionSystem
