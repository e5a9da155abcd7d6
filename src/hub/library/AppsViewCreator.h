#pragma once

#include "hub/library/AppButtons.h"

namespace Zelvo::Hub {

/// While enabled, makes a button for each application whenever the statuses have been built. The buttons of an earlier
/// catalogue stay where they are.
class AppsViewCreator : public Component {
public:
    static void Describe(Type<AppsViewCreator>& type);

    /// With the new buttons; wire it to an AppPlatformVisibilityController's Init, and then to its Refresh.
    SceneEvent<AppButtonList> OnAppButtonsLoaded;

protected:
    void OnEnable() override { AppStatusCreator::OnAppStatusCreated().Add(this, &AppsViewCreator::CreateButtons); }
    void OnDisable() override { AppStatusCreator::OnAppStatusCreated().Remove(this, &AppsViewCreator::CreateButtons); }

private:
    void CreateButtons();

    Ref<AppStatusObject> appStatusObject;
    Ref<SceneObject> appButtonTemplate; ///< With an AppLibraryButton or an AppPlatformButton at its root.
    Ref<Transform> appButtonParent;
    Ref<SimulationView> simulationView; ///< Through which the buttons reach the SimulationsController.

    AppButtonList currentAppButtons;
};

/// Marks the library's screen. It does nothing.
class LibraryView : public Component {};

} // namespace Zelvo::Hub
