#pragma once

#include "base/OrderedMap.h"
#include "device/Windows.h"

#include <thread>

namespace Zelvo::Devices {

/// A Windows program that runs nothing, and lasts until it is told to exit.
class StandInProcess final : public Process {
public:
    StandInProcess(ProcessStart start, Processes::ExitHandler onExit)
        : start(std::move(start)), _onExit(std::move(onExit)) {}
    ~StandInProcess() override;

    std::string Name() override;
    bool HasExited() override { return exitCode.has_value(); }
    void CloseMainWindow() override;
    void Kill() override;

    /// Starts the exit handler on a thread of its own. Only the first exit counts.
    void Exit(int code);

    const ProcessStart start;
    std::optional<int> exitCode;
    bool closesWhenAsked = true;
    bool wasAskedToClose = false;
    bool wasKilled = false;

private:
    Processes::ExitHandler _onExit;
    std::thread _notifier;
};

/// A Windows machine in memory, whose state a test sets and reads.
class WindowsStandIn final : public Processes, public Registry, public WindowManager {
public:
    /// A top-level window, with every rectangle that it has been moved to.
    struct Window {
        std::string title = {};
        WindowRect rect = {};
        std::vector<WindowRect> moves = {};
    };

    std::shared_ptr<Process> Start(const ProcessStart& start, ExitHandler onExit) override;
    std::vector<std::shared_ptr<Process>> FindByName(const std::string& name) override;

    std::vector<std::string> SubkeyNames(const std::string& key) override;
    std::optional<std::string> Value(const std::string& key, const std::string& name) override;
    /// Creates the key. Subkeys are listed in the order of their creation.
    void SetValue(const std::string& key, const std::string& name, std::string value);

    WindowHandle GetActiveWindow() override { return WindowHandle{1}; }
    WindowRect GetWindowRect(WindowHandle window) override;
    void MoveWindow(WindowHandle window, int left, int top, int width, int height, bool repaint) override;
    WindowHandle FindWindow(const std::string& title) override;
    void SetForegroundWindow(WindowHandle window) override;

    std::optional<NativeError> startError;                    ///< While set, Start throws it.
    std::vector<std::shared_ptr<StandInProcess>> processes;   ///< All that were started, oldest first.
    std::vector<Window> windows{{.rect = {0, 0, 1280, 800}}}; ///< The first is the application's.
    std::optional<std::string> foregroundTitle;               ///< Of the window last brought to the front.

private:
    struct Key {
        std::string path;
        OrderedMap<std::string, std::string> values;
    };

    Window* Find(WindowHandle window);

    OrderedMap<std::string, Key> _keys; ///< Keys and value names are looked up in lower case.
};

} // namespace Zelvo::Devices
