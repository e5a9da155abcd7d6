#pragma once

#include "device/desktop/processes/Descriptor.h"

namespace Zelvo::Devices {

/// A named pipe that an application holds open while it runs. Others can see that it is there and call it; however it
/// ends, nothing is left that says otherwise.
class Doorbell {
public:
    explicit Doorbell(const std::string& path);

    /// Since the last call. Never waits.
    bool HasRung();

    static bool IsAnswered(const std::string& path);
    /// Lost when nobody answers.
    static void Ring(const std::string& path);

private:
    Descriptor _pipe;
};

} // namespace Zelvo::Devices
