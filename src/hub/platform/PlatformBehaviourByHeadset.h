#pragma once

#include "hub/Namespaces.h"
#include "state/flags/GadgetTag.h"
#include "state/variables/ObjectVariables.h"

namespace Zelvo::Hub {

/// Lets a scene do something different on each kind of headset.
class PlatformBehaviourByHeadset : public Component {
public:
    static void Describe(Type<PlatformBehaviourByHeadset>& type);

    /// Raises the event of the current kind, if that is one of the five.
    void Run();

    SceneEvent<> OnPlatformIsPico, OnPlatformIsPicoBusiness, OnPlatformIsQuest, OnPlatformIsVive, OnPlatformIsWindows;

private:
    Ref<AssetObjectVariable> currentHeadset;
    Ref<GadgetTag> pico, picoBusiness, quest, vive, windows;
};

} // namespace Zelvo::Hub
