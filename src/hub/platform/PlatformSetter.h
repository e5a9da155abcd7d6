#pragma once

#include "hub/Namespaces.h"
#include "state/variables/ObjectVariables.h"

namespace Zelvo::Hub {

/// Settles which kind of headset this is. Each Set<kind> only raises its event, which the scene wires to Set with that
/// kind's tag. A Pico business headset announces itself, in the first frame after its enterprise service has answered.
class PlatformSetter : public Component {
public:
    static void Describe(Type<PlatformSetter>& type);

    void Set(Ref<Asset> asset) { currentHeadset->SetValue(asset); }
    void SetPico() { platformSetToPico.Invoke(); }
    void SetPicoBusiness() { platformSetToPicoBusiness.Invoke(); }
    void SetQuest() { platformSetToQuest.Invoke(); }
    void SetVive() { platformSetToVive.Invoke(); }
    void SetWindows() { platformSetToWindows.Invoke(); }

    SceneEvent<> platformSetToPico, platformSetToPicoBusiness, platformSetToQuest, platformSetToVive,
        platformSetToWindows;

protected:
    void OnFrame() override;

private:
    Ref<AssetObjectVariable> currentHeadset;
    bool _isPicoBusinessChecked = false;
};

} // namespace Zelvo::Hub
