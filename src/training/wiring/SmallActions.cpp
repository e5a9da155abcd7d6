#include "training/wiring/SmallActions.h"

#include "device/Device.h"
#include "device/SystemServices.h"
#include "engine/graphics/Camera.h"

namespace Zelvo::Utils {

void DisableOnStart::Describe(Type<DisableOnStart>& type) {
    type.Field("secondsOfWaiting", &DisableOnStart::secondsOfWaiting);
}

Routine DisableOnStart::DeactivateAfterWait() {
    co_await Seconds(secondsOfWaiting);
    Owner().SetActive(false);
}

void BrowserOpener::Describe(Type<BrowserOpener>& type) {
    type.Field("useStringVariable", &BrowserOpener::useStringVariable)
        .Field("url", &BrowserOpener::url)
        .Field("urlVariable", &BrowserOpener::urlVariable)
        .Operation("Open", Overload<>(&BrowserOpener::Open))
        .Operation("Open", Overload<Ref<StringVariable>>(&BrowserOpener::Open))
        .Operation("Open", Overload<const std::string&>(&BrowserOpener::Open));
}

void BrowserOpener::Open(const std::string& targetUrl) { App().GetDevice().GetBrowser().Open(targetUrl); }

void CameraClearFlagsSetter::Describe(Type<CameraClearFlagsSetter>& type) {
    type.Field("cameraTransform", &CameraClearFlagsSetter::cameraTransform)
        .Operation("SetPassthroughFlagsTo", &CameraClearFlagsSetter::SetPassthroughFlagsTo);
}

void CameraClearFlagsSetter::SetPassthroughFlagsTo(bool toState) {
    Camera& camera = *cameraTransform->Value()->GetComponent<Camera>();
    camera.clearMode = toState ? CameraClearMode::SolidColor : CameraClearMode::Skybox;
    camera.backgroundColor = toState ? Color::Clear : Color::Black;
}

} // namespace Zelvo::Utils
