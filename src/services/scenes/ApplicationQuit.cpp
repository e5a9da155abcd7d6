/*
 * Forwards quit requests to the application, from the published operations or from the Escape key,
 * which OnFrame polls.
 */
#include "services/scenes/ApplicationQuit.h"

#include "engine/ui/events/Keys.h"
#include "state/logging/DebugManager.h"

namespace Zelvo::Utils {

// ExitApplication is published twice under one name; Overload picks the function, since its bare
// address would be ambiguous.
void ApplicationQuit::Describe(Type<ApplicationQuit>& type) {
    type.Field("exitOnEscape", &ApplicationQuit::exitOnEscape)
        .Operation("ExitApplication", Overload<>(&ApplicationQuit::ExitApplication))
        .Operation("ExitApplication", Overload<int>(&ApplicationQuit::ExitApplication));
}

void ApplicationQuit::ExitApplication(int exitCode) {
    DebugManager::Log(fmt::format("Quit with code {}", exitCode));
    App().RequestQuit(exitCode);
}

void ApplicationQuit::OnFrame() {
    if (exitOnEscape && Keys::Current().WentDown(Key::Escape)) ExitApplication();
}

} // namespace Zelvo::Utils
