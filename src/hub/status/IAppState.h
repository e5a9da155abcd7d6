#pragma once

#include "hub/downloads/FileLoader.h"

namespace Zelvo::Hub {

class AppContext;
class AppStatusObject;

/// One state of an AppContext, which makes it. What a state has begun is finished by that state, also when it has been
/// replaced meanwhile. An operation that cannot happen in a state throws NotSupported.
class IAppState : public Tracked, public std::enable_shared_from_this<IAppState> {
public:
    IAppState(Ref<AppContext> appContext, Ref<AppStatusObject> appStatusObject, std::string appName);

    /// The frames go on while it waits; see AppSteps.
    static Async<bool> IsInternetConnectionAvailable();

    virtual void Click() = 0;
    virtual void Update() = 0;
    virtual void Uninstall() = 0;
    virtual void HandleDownloadFinished(bool succeeded);
    // These two ask the device what happened, whatever they are told.
    virtual void HandleInstallFinished(bool succeeded);
    virtual void HandleUninstallFinished(bool succeeded);

    /// The class's name.
    virtual std::string ToString() const = 0;

protected:
    /// Enters a DownloadingState that falls back to this one; offline, it only shows the popup.
    OwnedAsync<> DownloadIfOnline();
    // Each ends in the handler of its name.
    OwnedAsync<> DownloadApp(FileLoader fileLoader);
    void InstallApp();
    void UninstallApp();
    void ExecuteApp() const;

    bool IsInstalled() const;
    /// The new state that fits an application that has just been uninstalled.
    std::shared_ptr<IAppState> MakeUninstalledState() const;
    void ShowGlassesOutPopup(bool isVisible) const;

    Ref<AppContext> _appContext;
    Ref<AppStatusObject> _appStatusObject;
    std::string _appName;

private:
    using Ending = std::function<void(bool)>;

    /// One of this state's handlers, which keeps the state and its context alive.
    Ending EndingIn(void (IAppState::*handler)(bool));
    OwnedAsync<> InstallAppDelayed(std::string fileName, std::string bundleId, std::string version);
};

/// Empty for none.
std::string TextOf(Ref<IAppState> state);

} // namespace Zelvo::Hub
