#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils::Fader {

/// Hears when the view begins to darken, and when it is clear again. It must also be Tracked, as components are.
class IFadeListener {
public:
    virtual ~IFadeListener() = default;
    virtual void OnFadeStart() = 0;
    virtual void OnFadeEnd() = 0;
};

/// The application's list of fade listeners. The last to register is told first, and one that fails is logged.
class FadeNotifier {
public:
    /// A listener is held once, however often it registers.
    static void RegisterListener(Ref<IFadeListener> listener);
    static void UnregisterListener(Ref<IFadeListener> listener);
    static void ClearAllListeners();
    static int ListenerCount();

    static void NotifyFadeStart();
    static void NotifyFadeEnd();
};

} // namespace Zelvo::Utils::Fader
