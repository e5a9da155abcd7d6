#pragma once

#include "device/DeviceError.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zelvo::Devices {

/// A failure that carries a Windows error number.
class NativeError : public DeviceError {
public:
    static constexpr int ElevationCancelled = 1223;

    NativeError(const std::string& message, int code) : DeviceError(message), _code(code) {}
    int Code() const { return _code; }

private:
    int _code;
};

/// How to start a Windows program.
struct ProcessStart {
    std::string program = {};
    std::string arguments = {};     ///< One command line, as Windows takes it.
    std::string verb = {};          ///< "runas" asks for elevation.
    std::string workingFolder = {}; ///< Empty for the caller's.
    bool usesShell = false;
    bool isHidden = false;
    bool redirectsOutput = false;

    bool operator==(const ProcessStart&) const = default;
};

/// A handle to a started program. Dropping it leaves the program running.
class Process {
public:
    virtual ~Process() = default;
    /// The program's file name without its extension.
    virtual std::string Name() = 0;
    virtual bool HasExited() = 0;
    /// A request, which the program may ignore.
    virtual void CloseMainWindow() = 0;
    virtual void Kill() = 0;
};

/// The programs of a Windows machine.
class Processes {
public:
    using ExitHandler = std::function<void(int exitCode)>;

    virtual ~Processes() = default;
    /// `onExit` may be empty, and runs on a worker thread. Throws NativeError when the system refuses, and DeviceError
    /// for an empty program.
    virtual std::shared_ptr<Process> Start(const ProcessStart& start, ExitHandler onExit) = 0;
    /// Those that are running under a Process::Name, ignoring case.
    virtual std::vector<std::shared_ptr<Process>> FindByName(const std::string& name) = 0;
};

/// The machine-wide registry. Keys are joined with backslashes, and case is ignored.
class Registry {
public:
    virtual ~Registry() = default;
    /// In the registry's order; empty when the key is missing.
    virtual std::vector<std::string> SubkeyNames(const std::string& key) = 0;
    virtual std::optional<std::string> Value(const std::string& key, const std::string& name) = 0;
};

enum class WindowHandle : std::uintptr_t { None };

/// In screen pixels.
struct WindowRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;

    bool operator==(const WindowRect&) const = default;
};

/// The desktop's top-level windows. A handle that names no window is ignored, and has an empty rectangle.
class WindowManager {
public:
    virtual ~WindowManager() = default;
    /// This application's window.
    virtual WindowHandle GetActiveWindow() = 0;
    virtual WindowRect GetWindowRect(WindowHandle window) = 0;
    virtual void MoveWindow(WindowHandle window, int left, int top, int width, int height, bool repaint) = 0;
    /// None when no window has that title.
    virtual WindowHandle FindWindow(const std::string& title) = 0;
    virtual void SetForegroundWindow(WindowHandle window) = 0;
};

} // namespace Zelvo::Devices
