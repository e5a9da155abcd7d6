#include "device/desktop/Foreground.h"

#include <algorithm>
#include <utility>

namespace Zelvo::Devices {

Foreground::Foreground(DesktopContext& context) : _context(context), _doorbell(DoorbellOf(context.packageId)) {}

void Foreground::Poll(DeviceListener& listener) {
    std::erase_if(_launched, [](auto& entry) { return entry.second.HasExited(); });
    std::erase_if(_ending, [](const std::future<void>& ending) {
        return ending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (_doorbell.HasRung() || (_inFront && _context.script.runsPrograms && !IsRunning(*_inFront))) Return();
    if (_changes.empty()) return;

    const State now = _changes.front();
    const State before = std::exchange(_reported, now);
    _changes.pop_front();
    if (before == State::Focused) listener.OnFocusChanged(false);
    if (before == State::Paused || now == State::Paused) listener.OnPauseChanged(now == State::Paused);
    if (now == State::Focused) listener.OnFocusChanged(true);
}

bool Foreground::IsRunning(const std::string& packageId) {
    if (const auto launched = _launched.find(packageId); launched != _launched.end()) {
        if (!launched->second.HasExited()) return true;
    }
    return Path::IsSafeName(packageId) && Doorbell::IsAnswered(DoorbellOf(packageId));
}

bool Foreground::SwitchTo(const std::string& packageId) {
    if (!IsRunning(packageId)) return false;
    Doorbell::Ring(DoorbellOf(packageId));
    if (packageId != _context.packageId) GoBehind(packageId);
    return true;
}

void Foreground::Launch(const std::string& packageId, const Command& command) {
    _launched.erase(packageId); // what is left of an earlier run of it ends before the next begins
    if (_context.script.runsPrograms) _launched.try_emplace(packageId, command);
    GoBehind(packageId);
}

void Foreground::Return() {
    _inFront.reset();
    QueueChange();
}

void Foreground::End(const std::string& packageId) {
    if (Launched launched = TakeOver(packageId)) {
        _ending.push_back(
            std::async(std::launch::async, [launched = std::move(launched)]() mutable { launched.mapped().End(); }));
    }
}

void Foreground::EndProcess(int processId) {
    const auto found =
        std::ranges::find_if(_launched, [&](const auto& entry) { return entry.second.Id() == processId; });
    if (found != _launched.end()) End(found->first);
}

Foreground::Launched Foreground::TakeOver(const std::string& packageId) { return _launched.extract(packageId); }

void Foreground::OpenDialog() {
    ++_openDialogs;
    QueueChange();
}

void Foreground::CloseDialog() {
    --_openDialogs;
    QueueChange();
}

std::string Foreground::DoorbellOf(const std::string& packageId) const {
    return Path::Join(_context.rootFolder, "Running", packageId);
}

void Foreground::GoBehind(const std::string& packageId) {
    _inFront = packageId;
    QueueChange();
}

void Foreground::QueueChange() {
    State state = _openDialogs > 0 ? State::BehindDialog : State::Focused;
    if (_inFront) state = State::Paused;
    if (state != (_changes.empty() ? _reported : _changes.back())) _changes.push_back(state);
}

} // namespace Zelvo::Devices
