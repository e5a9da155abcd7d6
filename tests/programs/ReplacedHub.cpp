// A hub on the desktop device that silently installs a package of its own id over itself, and polls its device until
// the installer ends it.
// usage: replaced-hub <device folder> <package file>, which is the hub's 2.4.0

#include "device/desktop/DesktopDevice.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

struct Deaf final : Zelvo::Devices::DeviceListener {
    void OnFocusChanged(bool) override {}
    void OnPauseChanged(bool) override {}
    void OnProblem(const std::string& reason) override { std::fprintf(stderr, "%s\n", reason.c_str()); }
};

} // namespace

int main(int argc, char** argv) {
    using namespace Zelvo::Devices;
    if (argc != 3) {
        std::fprintf(stderr, "usage: replaced-hub <device folder> <package file>\n");
        return 2;
    }
    DesktopDevice hub(argv[1], "hub", "2.3.0");
    hub.Script().isBusinessHeadset = true;
    hub.GetEnterpriseService().ControlAPPManager(PackageControl::SilentInstall, argv[2], "hub", "2.4.0", {}, {});
    Deaf deaf;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        hub.Poll(deaf);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 0;
}
