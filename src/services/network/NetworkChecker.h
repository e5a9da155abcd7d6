#pragma once

#include "services/network/NetworkLevel.h"
#include "services/network/NetworkProviders.h"
#include "state/collections/StringList.h"
#include "state/events/ScriptableEvent.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Utils::NetworkChecker {

/// Decides whether the device is online. Each raise of the request channel asks the platform for a network, times the
/// status endpoint, writes the shared flag, grades the levels and raises the finished channel. Checks may overlap.
class NetworkChecker : public Component, public IScriptableEventListener {
public:
    static void Describe(Type<NetworkChecker>& type);

    Ref<SceneObject> MySceneObject() const override { return Owner(); }
    void OnEventRaised(Ref<ScriptableEvent> scriptableEvent, Ref<Object> sender) override;

    void CheckNetworkValues() { SetIsConnectionEnough(true); }
    /// Starts a check. The levels are graded only with `checkValues`.
    void SetIsConnectionEnough(bool checkValues) { StartRoutine(Check(checkValues)); }
    void ForceNetworkMode(bool isOnline);
    /// Times a GET, after one that opens the connection. Gives whether it was answered with a success; never fails.
    OwnedAsync<bool> CheckSpeed(std::string url);

protected:
    void OnCreate() override;
    void OnEnable() override { OnRequestCheckNetwork->RegisterListener(this); }
    void OnDisable() override { OnRequestCheckNetwork->UnregisterListener(this); }

private:
    Routine Check(bool checkValues);
    Routine CheckConnectivity();
    void GradeLevels();
    void RecordFailure(const std::exception& error);
    /// List appends a text to `networkLogStrings`; Record logs it too.
    void List(std::string text);
    void Record(std::string text);

    Ref<ScriptableEvent> OnRequestCheckNetwork, OnNetworkCheckerFinishCheck;
    Ref<NetworkLevel> lastNetworkValuesChecked; ///< Optional: its `maxRequestTime` takes the last measured time.
    std::vector<Ref<NetworkLevel>> networkLevels;
    Ref<StringList> networkLogStrings; ///< Optional: takes the text of every step, and is never trimmed.
    Ref<BoolVariable> isNetworkAvailableBoolVariable;
    Ref<StringVariable> networkStatusStringVariable;
    NetworkStatus _networkStatus = NetworkStatus::NoEvaluated;
    std::unique_ptr<INetworkProvider> _networkProvider;
    /// When false, only the first raise of the request channel grades the levels.
    bool checkValuesIfConnectionAvailable = true;
    std::string _requestUrl;
    int requestTimeOut = 5000; ///< Milliseconds.
    int _requestTime = 0;      ///< Milliseconds; the largest int after a failed measurement.
    std::string logText;
};

} // namespace Zelvo::Utils::NetworkChecker
