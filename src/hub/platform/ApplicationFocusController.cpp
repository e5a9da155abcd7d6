#include "hub/platform/ApplicationFocusController.h"

namespace Zelvo::Hub {

void FocusEvent::Add(const ApplicactionFocusDelegate& listener) {
    const std::scoped_lock lock(_mutex);
    _event.Add(listener);
}

void FocusEvent::Remove(const ApplicactionFocusDelegate& listener) {
    const std::scoped_lock lock(_mutex);
    _event.Remove(listener);
}

void FocusEvent::Invoke(bool hasFocus) const {
    const std::scoped_lock lock(_mutex);
    _event.Invoke(hasFocus);
}

int FocusEvent::ListenerCount() const {
    const std::scoped_lock lock(_mutex);
    return _event.ListenerCount();
}

void ApplicationFocusController::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) ApplicationFocusEvent().Invoke(true);
}

} // namespace Zelvo::Hub
