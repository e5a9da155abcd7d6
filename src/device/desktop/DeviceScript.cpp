#include "device/desktop/DeviceScript.h"

namespace Zelvo::Devices {

void DeviceScript::Fail(DeviceCall call, std::string message, int times) {
    const std::scoped_lock lock(_mutex);
    _failures[call] = {std::move(message), times};
}

void DeviceScript::ThrowIfFailing(DeviceCall call) {
    const std::scoped_lock lock(_mutex);
    Failure& failure = _failures[call];
    if (failure.times <= 0) return;
    --failure.times;
    throw DeviceError(failure.message);
}

} // namespace Zelvo::Devices
