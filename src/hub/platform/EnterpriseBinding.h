#pragma once

#include "hub/Namespaces.h"

#include <atomic>

namespace Zelvo::Hub {

/// What the headset's enterprise service answered when the silent installer tried to bind it. Any thread.
class EnterpriseBinding {
public:
    static EnterpriseBinding& Current() { return App().Shared<EnterpriseBinding>(); }

    void SetAnswer(bool isBound) {
        isBusinessHeadset = isBound;
        isBusinessChecked = true;
    }
    bool IsBusinessChecked() const { return isBusinessChecked; }
    /// Final once IsBusinessChecked.
    bool IsBusinessHeadset() const { return isBusinessHeadset; }

private:
    std::atomic<bool> isBusinessHeadset = false, isBusinessChecked = false;
};

} // namespace Zelvo::Hub
