#include "hub/platform/PlatformBehaviourByHeadset.h"

namespace Zelvo::Hub {

void PlatformBehaviourByHeadset::Describe(Type<PlatformBehaviourByHeadset>& type) {
    using Self = PlatformBehaviourByHeadset;
    type.Field("currentHeadset", &Self::currentHeadset)
        .Field("pico", &Self::pico)
        .Field("picoBusiness", &Self::picoBusiness)
        .Field("quest", &Self::quest)
        .Field("vive", &Self::vive)
        .Field("windows", &Self::windows)
        .Field("OnPlatformIsPico", &Self::OnPlatformIsPico)
        .Field("OnPlatformIsPicoBusiness", &Self::OnPlatformIsPicoBusiness)
        .Field("OnPlatformIsQuest", &Self::OnPlatformIsQuest)
        .Field("OnPlatformIsVive", &Self::OnPlatformIsVive)
        .Field("OnPlatformIsWindows", &Self::OnPlatformIsWindows)
        .Operation("Run", &Self::Run);
}

void PlatformBehaviourByHeadset::Run() {
    const Ref<Asset> headset = currentHeadset->Value();
    if (!headset) return;
    const std::pair<Ref<Asset>, const SceneEvent<>*> kinds[] = {
        {pico, &OnPlatformIsPico}, {picoBusiness, &OnPlatformIsPicoBusiness}, {quest, &OnPlatformIsQuest},
        {vive, &OnPlatformIsVive}, {windows, &OnPlatformIsWindows},
    };
    for (const auto& [kind, event] : kinds) {
        if (kind == headset) return event->Invoke();
    }
}

} // namespace Zelvo::Hub
