#pragma once

#include "device/desktop/processes/ChildProcess.h"
#include "engine/graphics/Texture.h"
#include "support/TemporaryFolder.h"

namespace Zelvo::Testing {

/// An X server of the test's own, without a window manager, on a display number that was free. While it lives it is
/// the DISPLAY of this process and of the programs that it starts. Its keyboard is Spanish, so "ñ" can be typed.
class VirtualDisplay {
public:
    /// Returns when the server takes connections. Throws when it cannot be started.
    explicit VirtualDisplay(int width = 1280, int height = 800);
    ~VirtualDisplay();

    /// ":7"
    const std::string& Name() const { return _name; }

    // Real input. Each returns when the server has it, and throws when the tool fails.
    void MoveMouse(Vector2 position) const;
    void Click(Vector2 position) const;
    void Type(const std::string& text) const;
    /// As xdotool names it: "Tab", "Return", "ctrl+a".
    void Press(const std::string& keys) const { Xdotool({"key", keys}); }
    /// Gives what it prints.
    std::string Xdotool(std::vector<std::string> arguments) const { return Run("xdotool", std::move(arguments)); }

    /// What the screen shows, the mouse cursor aside.
    Bitmap Capture() const;

private:
    /// A shell script with its output going to the pipe. The arguments are not read by the shell.
    Devices::Command ToPipe(const std::string& script, std::vector<std::string> arguments) const;
    std::string Run(const std::string& program, std::vector<std::string> arguments) const;

    TemporaryFolder _folder;
    const std::string _pipe = _folder / "output";
    std::optional<Devices::ChildProcess> _server;
    std::string _name;
    OptionalText _formerDisplay;
};

} // namespace Zelvo::Testing
