#include "hub/platform/PlatformSetter.h"

#include "hub/platform/EnterpriseBinding.h"

namespace Zelvo::Hub {

void PlatformSetter::Describe(Type<PlatformSetter>& type) {
    using Self = PlatformSetter;
    type.Field("currentHeadset", &Self::currentHeadset)
        .Field("platformSetToPico", &Self::platformSetToPico)
        .Field("platformSetToPicoBusiness", &Self::platformSetToPicoBusiness)
        .Field("platformSetToQuest", &Self::platformSetToQuest)
        .Field("platformSetToVive", &Self::platformSetToVive)
        .Field("platformSetToWindows", &Self::platformSetToWindows)
        .Operation("Set", &Self::Set)
        .Operation("SetPico", &Self::SetPico)
        .Operation("SetPicoBusiness", &Self::SetPicoBusiness)
        .Operation("SetQuest", &Self::SetQuest)
        .Operation("SetVive", &Self::SetVive)
        .Operation("SetWindows", &Self::SetWindows);
}

void PlatformSetter::OnFrame() {
    if (_isPicoBusinessChecked) return;
    const EnterpriseBinding& binding = EnterpriseBinding::Current();
    _isPicoBusinessChecked = binding.IsBusinessChecked();
    if (_isPicoBusinessChecked && binding.IsBusinessHeadset()) SetPicoBusiness();
}

} // namespace Zelvo::Hub
