#pragma once

#include "engine/Engine.h"

namespace Zelvo::Analytics {

/// Writes the current records when the application goes to the background, from where it may never return.
class AnalyticsApplicationEvents : public Component {
protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;
};

/// Ends the current records when the application is asked to quit. When some of them still cannot be written, that is
/// logged as an error and the application exits with 1.
class QuitEvents {
public:
    /// Runs after the first scene has loaded.
    static void RunOnStart();
    /// Ends the assessment, the exercise and the session, in that order, and never objects.
    static bool WantsToQuit();
};

} // namespace Zelvo::Analytics
