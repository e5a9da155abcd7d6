#pragma once

#include "engine/Engine.h"

namespace Zelvo::Analytics {

/// Records the one current session. While it runs, a background thread rewrites it, so that the file is never more than
/// half a minute behind when the application is killed. Call it on the main thread; its events are raised outside its
/// lock, and their handlers may call it again.
class SessionManager {
public:
    static constexpr int SessionUpdateMillisecondsDelay = 30000;

    using SessionEventHandler = Event<>;

    /// The first write comes between the first two, and the last between the other two.
    struct SessionEvents {
        SessionEventHandler SessionStarting, SessionStarted, SessionFinishing, SessionFinished;
    };

    static SessionEvents& Events() { return App().Shared<SessionEvents>(); }

    /// Now, with the device's name as the user and the application's version.
    static void StartSession();
    /// Does nothing while a session is current; the rest do nothing while none is.
    static void StartSession(DateTime sessionStartDate, OptionalText user, OptionalText softwareVersion);
    static void UpdateSession();
    /// Stamps the session with the value of the asset "ProfileID".
    static void UpdateProfileId();
    static void EndSession();
};

} // namespace Zelvo::Analytics
