#pragma once

#include "hub/status/IAppState.h"

namespace Zelvo::Hub {

using StatusChanged = Callback<Ref<IAppState>>;
using DownloadProgressChanged = Callback<float>;

/// The state machine of one application, which decides what its buttons do. Make it with std::make_shared: a download
/// or an install that is under way keeps it alive.
class AppContext : public Tracked, public std::enable_shared_from_this<AppContext> {
public:
    /// Begins in the state that fits the device. An installed application's older installers are deleted.
    AppContext(std::string appName, Ref<AppStatusObject> appStatusObject, StatusChanged statusChangedCallback,
               DownloadProgressChanged downloadProgressChangeCallback);
    AppContext(const AppContext&) = delete;

    /// Raises the event asset "ShowNoConnectionPopupEvent".
    static void ShowNoConnectionPopup();

    /// Downloads, cancels, installs or launches.
    void Click() { Forward(&IAppState::Click); }
    /// Downloads and installs the catalogue's version over the installed one.
    void Update() { Forward(&IAppState::Update); }
    void Uninstall() { Forward(&IAppState::Uninstall); }
    /// Catches up with what has happened on the device behind the hub's back.
    void UpdateState(const std::string& appName);

    std::shared_ptr<IAppState> GetCurrentState() const { return currentState; }
    void SetState(std::shared_ptr<IAppState> state);
    /// Where a failed download leads.
    std::shared_ptr<IAppState> GetPreviousToDownloadState() const { return previousToDownloadState; }
    void SetPreviousToDownloadState(std::shared_ptr<IAppState> state) { previousToDownloadState = std::move(state); }
    const DownloadProgressChanged& DownloadProgressChangeCallback() const { return _downloadProgressChangeCallback; }

    /// A new state of this machine, which is not entered yet.
    template <class State>
    std::shared_ptr<State> Make() {
        return std::make_shared<State>(this, _appStatusObject, _appName);
    }
    /// The new state that fits an application with which nothing is going on.
    std::shared_ptr<IAppState> MakeRestingState(bool isInstalled, bool isDownloaded);

private:
    void Forward(void (IAppState::*operation)());

    std::string _appName;
    Ref<AppStatusObject> _appStatusObject;
    StatusChanged _statusChangedCallback;
    DownloadProgressChanged _downloadProgressChangeCallback;
    std::shared_ptr<IAppState> currentState, previousToDownloadState;
};

} // namespace Zelvo::Hub
