#pragma once

#include "hub/Namespaces.h"

#include <mutex>

namespace Zelvo::Hub {

using ApplicactionFocusDelegate = Callback<bool>;

/// An Event<bool> whose listeners any thread may add and remove.
class FocusEvent {
public:
    void Add(const ApplicactionFocusDelegate& listener);
    void Remove(const ApplicactionFocusDelegate& listener);
    void Invoke(bool hasFocus) const;
    int ListenerCount() const;

private:
    mutable std::recursive_mutex _mutex;
    Event<bool> _event;
};

/// Tells the hub that the user has come back, from a system installer or from a simulation.
class ApplicationFocusController : public Component {
public:
    /// Raised with true, once by each controller in the scenes. Losing the focus raises nothing.
    static FocusEvent& ApplicationFocusEvent() { return App().Shared<FocusEvent>(); }

protected:
    void OnApplicationFocus(bool hasFocus) override;
};

} // namespace Zelvo::Hub
