#include "hub/settings/NetworkAsker.h"

namespace Zelvo::Hub {

void NetworkAsker::Describe(Type<NetworkAsker>& type) {
    type.Field("requestDelaySeconds", &NetworkAsker::requestDelaySeconds)
        .Field("OnNetworkCheckerFinishCheck", &NetworkAsker::OnNetworkCheckerFinishCheck)
        .Field("OnRequestCheckNetwork", &NetworkAsker::OnRequestCheckNetwork)
        .Operation("ScheduleRequest", &NetworkAsker::ScheduleRequest);
}

void NetworkAsker::OnEnable() { OnNetworkCheckerFinishCheck->RegisterListener(this); }

void NetworkAsker::OnDisable() {
    _scheduledRequest.Stop();
    OnNetworkCheckerFinishCheck->UnregisterListener(this);
}

void NetworkAsker::ScheduleRequest() {
    _scheduledRequest.Stop();
    _scheduledRequest = StartRoutine(RequestAfterDelay());
}

Routine NetworkAsker::RequestAfterDelay() {
    co_await Seconds(requestDelaySeconds);
    _scheduledRequest = {};
    if (OnRequestCheckNetwork) OnRequestCheckNetwork->Raise(this);
}

} // namespace Zelvo::Hub
