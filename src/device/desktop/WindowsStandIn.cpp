#include "device/desktop/WindowsStandIn.h"

#include "base/files/Path.h"
#include "base/text/Text.h"

#include <algorithm>

namespace Zelvo::Devices {

StandInProcess::~StandInProcess() {
    if (!_notifier.joinable()) return;
    // The handler may hold the last handle to its own process.
    if (_notifier.get_id() == std::this_thread::get_id()) {
        _notifier.detach();
    } else {
        _notifier.join();
    }
}

std::string StandInProcess::Name() { return Path::Stem(start.program); }

void StandInProcess::CloseMainWindow() {
    wasAskedToClose = true;
    if (closesWhenAsked) Exit(0);
}

void StandInProcess::Kill() {
    wasKilled = true;
    Exit(-1);
}

void StandInProcess::Exit(int code) {
    if (exitCode) return;
    exitCode = code;
    if (_onExit) _notifier = std::thread(std::move(_onExit), code);
}

std::shared_ptr<Process> WindowsStandIn::Start(const ProcessStart& start, ExitHandler onExit) {
    if (start.program.empty()) throw DeviceError("Cannot start a process without a program.");
    if (startError) throw NativeError(*startError);
    return processes.emplace_back(std::make_shared<StandInProcess>(start, std::move(onExit)));
}

std::vector<std::shared_ptr<Process>> WindowsStandIn::FindByName(const std::string& name) {
    std::vector<std::shared_ptr<Process>> found;
    for (const auto& process : processes) {
        if (!process->HasExited() && EqualsIgnoreCase(process->Name(), name)) found.push_back(process);
    }
    return found;
}

std::vector<std::string> WindowsStandIn::SubkeyNames(const std::string& key) {
    const std::size_t depth = Split(key, "\\").size();
    std::vector<std::string> names;
    for (const auto& [lowerPath, entry] : _keys) {
        if (!lowerPath.starts_with(ToLower(key) + "\\")) continue;
        const std::string name = Split(entry.path, "\\").at(depth);
        const auto isSame = [&](const std::string& listed) { return EqualsIgnoreCase(listed, name); };
        if (std::ranges::none_of(names, isSame)) names.push_back(name);
    }
    return names;
}

std::optional<std::string> WindowsStandIn::Value(const std::string& key, const std::string& name) {
    const Key* entry = _keys.Find(ToLower(key));
    const std::string* value = entry ? entry->values.Find(ToLower(name)) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

void WindowsStandIn::SetValue(const std::string& key, const std::string& name, std::string value) {
    Key& entry = _keys[ToLower(key)];
    entry.path = key;
    entry.values.Set(ToLower(name), std::move(value));
}

WindowsStandIn::Window* WindowsStandIn::Find(WindowHandle window) {
    const auto number = static_cast<std::size_t>(window);
    return number >= 1 && number <= windows.size() ? &windows[number - 1] : nullptr;
}

WindowRect WindowsStandIn::GetWindowRect(WindowHandle window) {
    const Window* found = Find(window);
    return found ? found->rect : WindowRect{};
}

void WindowsStandIn::MoveWindow(WindowHandle window, int left, int top, int width, int height, bool) {
    if (Window* found = Find(window)) {
        found->rect = {left, top, left + width, top + height};
        found->moves.push_back(found->rect);
    }
}

WindowHandle WindowsStandIn::FindWindow(const std::string& title) {
    const auto found = std::ranges::find(windows, title, &Window::title);
    return found == windows.end() ? WindowHandle::None : static_cast<WindowHandle>(found - windows.begin() + 1);
}

void WindowsStandIn::SetForegroundWindow(WindowHandle window) {
    if (const Window* found = Find(window)) foregroundTitle = found->title;
}

} // namespace Zelvo::Devices
