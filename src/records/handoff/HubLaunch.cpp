/*
 * Brings the user back to the hub application on Android, either when the simulation quits or when
 * it is paused while out of focus. Both ways end in OnQuit, which decides whether to launch. A
 * separate helper starts the session upload program and logs its failures.
 */
#include "records/handoff/HubLaunch.h"

#include "device/Device.h"
#include "state/variables/BoolVariable.h"

namespace Zelvo::ProjectConfiguration::HubApp {
namespace {

constexpr const char* HubPackage = "com.Zelvo.ZelvoPlatform";
constexpr const char* FinalHubPackage = "com.Zelvo.ZelvoPlatformFinal";

void LaunchHub() {
    Devices::Device& device = App().GetDevice();
    for (const char* attempt : {"", "Second try. "}) {
        Log::Info(fmt::format("[ZelvoHubXR] {}bundle of app to execute: {}", attempt, HubPackage));
        std::optional<Devices::Intent> intent;
        try {
            intent = device.GetPackageManager().LaunchIntentFor(HubPackage);
        } catch (const Devices::DeviceError&) {
            // Only a failed lookup of the intent leads to the second try. An error from
            // StartActivity, outside the try block, goes straight to the caller.
            continue;
        }
        return device.GetActivities().StartActivity(intent);
    }
}

} // namespace

void Quit::QuitEvents::RunOnStart() { App().OnQuitting.Add(&OnQuit); }

void Quit::QuitEvents::OnQuit() {
    // The setting is tested first, so with LaunchOnQuit off the asset is not even loaded and
    // cannot throw.
    if (!HubAppSettings::Current().LaunchOnQuit || !LoadAsset<BoolVariable>("IsProduct")->Value()) return;
    const std::string& self = App().GetSettings().identifier;
    // Either hub package would otherwise launch the hub again while quitting. The final package is
    // only compared here; the one launched is HubPackage.
    if (self != HubPackage && self != FinalHubPackage) LaunchHub();
}

void HubExecOnPause::Describe(Type<HubExecOnPause>& type) {
    type.Field("delayToApplicationFocusEvent", &HubExecOnPause::delayToApplicationFocusEvent)
        .Field("isFocused", &HubExecOnPause::isFocused)
        .Field("isPaused", &HubExecOnPause::isPaused)
        .Property("IsFocused", &HubExecOnPause::IsFocused, &HubExecOnPause::SetIsFocused)
        .Property("IsPaused", &HubExecOnPause::IsPaused, &HubExecOnPause::SetIsPaused);
}

void HubExecOnPause::SetIsPaused(bool value) {
    isPaused = value;
    // Focus is looked at only at the moment of pausing. With a delay of 0.3, focus lost at 1.0
    // counts from 1.3 on: a pause at 1.1 does nothing, one at 1.5 launches the hub.
    if (isPaused && !isFocused) Quit::QuitEvents::OnQuit();
}

void HubExecOnPause::OnApplicationFocus(bool hasFocus) {
    CallAfter(delayToApplicationFocusEvent, hasFocus ? &HubExecOnPause::GainFocus : &HubExecOnPause::LoseFocus);
}

void DataSynchronizer::StartSyncSessionsProcess() {
    try {
        const Json* program = App().GetSettings().Find(ProgramSetting);
        App().GetDevice().GetProcesses().Start(
            {.program = program ? program->AsText() : "", .isHidden = true, .redirectsOutput = true}, {});
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[DataSynchronizer] Exception: {}", error.what()));
    }
}

} // namespace Zelvo::ProjectConfiguration::HubApp
