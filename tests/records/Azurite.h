#pragma once

#include "device/desktop/processes/ChildProcess.h"
#include "support/TestApp.h"

namespace Zelvo::Testing {

/// The blob storage emulator of tests/peers, on a free port and in memory, with one empty container.
class Azurite {
public:
    /// Steps the application while the emulator starts. Throws when it does not.
    explicit Azurite(TestApp& app);

    const std::string& ContainerUrl() const { return _containerUrl; }
    /// To read, write and list the container. A query string, without its "?".
    static std::string Signature();

private:
    TemporaryFolder _folder;
    Devices::ChildProcess _process;
    std::string _containerUrl;
};

} // namespace Zelvo::Testing
