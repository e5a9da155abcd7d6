#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils::Multithreading {

/// The way back to the main thread. The first one created serves, across scene loads; without one, actions are dropped
/// with an error. Any thread may call the static operations.
class Dispatcher : public Component {
public:
    using Action = std::function<void()>;

    /// False before a dispatcher was created.
    static bool isMainThread();

    /// On the main thread the action runs at once; from any other it is queued for the next frame.
    static void InvokeAsync(Action action);
    /// As InvokeAsync, and waits for it. The action's exception reaches the caller. If the application ends first, this
    /// returns without the action having run.
    static void Invoke(Action action);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
};

} // namespace Zelvo::Utils::Multithreading
