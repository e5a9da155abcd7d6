#pragma once

#include "support/ScriptPackages.h"

#include <gmock/gmock.h>

#include <thread>

namespace Zelvo::Devices {

using Texts = std::vector<std::string>;

/// Writes down what the device does to an application.
struct Heard final : DeviceListener {
    void OnFocusChanged(bool hasFocus) override { events.emplace_back(hasFocus ? "focus" : "no focus"); }
    void OnPauseChanged(bool isPaused) override { events.emplace_back(isPaused ? "pause" : "resume"); }
    void OnProblem(const std::string& reason) override { problems.push_back(reason); }

    Texts events, problems;
};

/// Asks again and again, for as long as another process may reasonably take.
inline bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

/// A hub on a device of its own.
class DeviceFixture : public testing::Test {
protected:
    Texts Poll() {
        Heard heard;
        device.Poll(heard);
        problems.insert(problems.end(), heard.problems.begin(), heard.problems.end());
        return heard.events;
    }

    /// Polls until something has changed.
    Texts NextChange() {
        Texts events;
        Eventually([&] { return !(events = Poll()).empty(); });
        return events;
    }

    std::string VersionOf(const std::string& id) {
        const auto package = device.Packages().Find(id);
        return package ? package->manifest.version : "none";
    }

    Texts problems; ///< All that the device has told so far.
    Testing::TemporaryFolder folder;
    const std::string root = folder / "the device";
    DesktopDevice device{root, "hub", "2.3.0"};
};

} // namespace Zelvo::Devices
