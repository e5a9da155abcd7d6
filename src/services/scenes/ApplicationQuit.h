#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils {

/// Quits the application on request, and at the Escape key.
class ApplicationQuit : public Component {
public:
    static void Describe(Type<ApplicationQuit>& type);

    void ExitApplication() { App().RequestQuit(); }
    void ExitApplication(int exitCode);

protected:
    void OnFrame() override;

private:
    bool exitOnEscape = true;
};

} // namespace Zelvo::Utils
