#pragma once

#include "engine/Engine.h"

/// What the hub and the simulations have in common as programs of a desktop: the command line, the settings, the device
/// and the window.
namespace Zelvo::Shell {

/// All that sets one program apart.
struct Program {
    std::string name;  ///< Of the executable, and of its tour.
    std::string title; ///< Of the window.
    std::string description;
    /// Its package id when it is started by hand. One that the device launches takes its package's.
    std::string identifier;
    /// Folders of `../share/zelvo`, seen from the executable; the first that has a name wins. Each may hold a
    /// `settings.json` with defaults, and the first a folder `streaming`.
    std::vector<std::string> content;
    std::string firstScene;
    /// See Settings::serverNamedFolders.
    std::vector<std::string> serverNamedFolders;
    std::vector<void (*)(TypeRegistry&)> libraries;
    /// Checked before anything starts; see CheckSettings.
    std::vector<std::string> requiredSettings;
};

/// Runs the program until it quits, and gives its exit code. What keeps it from starting is told in one line.
/// The product name is the last part of the package id, the setting "device.headset" the kind of headset, and the asset
/// "MachineID" has its value before anything starts. The log is echoed when the variable ZELVO_LOG is set.
int Run(const Program& program, int argc, char** argv);

} // namespace Zelvo::Shell
