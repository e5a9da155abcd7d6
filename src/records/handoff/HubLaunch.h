#pragma once

#include "engine/Engine.h"

namespace Zelvo::ProjectConfiguration::HubApp {

/// What a simulation may change about the way back to the hub.
struct HubAppSettings {
    static HubAppSettings& Current() { return App().Shared<HubAppSettings>(); }

    bool LaunchOnQuit = true;
};

namespace Quit {

/// Takes the user back to the hub when a simulation quits.
class QuitEvents {
public:
    /// Runs before the first scene.
    static void RunOnStart();
    /// Launches the hub, if the settings and the asset "IsProduct" say so and this is not the hub itself.
    /// Throws when that asset is missing, or the hub is not installed.
    static void OnQuit();
};

} // namespace Quit

/// Takes the user back to the hub when the simulation is paused after it has been out of focus for a moment.
class HubExecOnPause : public Component {
public:
    static void Describe(Type<HubExecOnPause>& type);

    bool IsFocused() const { return isFocused; }
    void SetIsFocused(bool value) { isFocused = value; }
    bool IsPaused() const { return isPaused; }
    void SetIsPaused(bool value);

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override { SetIsPaused(paused); }

private:
    void GainFocus() { isFocused = true; }
    void LoseFocus() { isFocused = false; }

    float delayToApplicationFocusEvent = 0.3f; ///< Scaled seconds before a change of focus counts.
    bool isFocused = true;
    bool isPaused = false;
};

/// Starts the Windows program that uploads sessions. Nothing calls it: the hub does the uploading.
class DataSynchronizer {
public:
    /// The key of the setting that holds the program's path.
    static constexpr std::string_view ProgramSetting = "programs.sessionUploader";

    static void StartSyncSessionsProcess();
};

} // namespace Zelvo::ProjectConfiguration::HubApp
