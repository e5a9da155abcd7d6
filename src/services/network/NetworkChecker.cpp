/*
 * Runs a check as one routine: connectivity first, settled by the platform provider and a timed
 * GET, then, if asked for, a second timed GET that grades the levels. The steps pass results
 * through members: CheckSpeed leaves the time in _requestTime, CheckConnectivity leaves the
 * verdict in _networkStatus, and GradeLevels hands the time to the levels. OnCreate picks the
 * provider, and a check made without one ends as WithOutConnection.
 */
#include "services/network/NetworkChecker.h"

#include "engine/net/HttpClient.h"
#include "services/http/Limits.h"

namespace Zelvo::Utils::NetworkChecker {
namespace {

struct Statics {
    // Fetched through App().Shared, so it belongs to the application and not to one component;
    // CheckSpeed therefore sets its limits again before using it.
    HttpClient _httpClient{Limits::AnswerBytes()};
};

} // namespace

void NetworkChecker::Describe(Type<NetworkChecker>& type) {
    type.Field("OnRequestCheckNetwork", &NetworkChecker::OnRequestCheckNetwork)
        .Field("OnNetworkCheckerFinishCheck", &NetworkChecker::OnNetworkCheckerFinishCheck)
        .Field("lastNetworkValuesChecked", &NetworkChecker::lastNetworkValuesChecked)
        .Field("networkLevels", &NetworkChecker::networkLevels)
        .Field("networkLogStrings", &NetworkChecker::networkLogStrings)
        .Field("isNetworkAvailableBoolVariable", &NetworkChecker::isNetworkAvailableBoolVariable)
        .Field("networkStatusStringVariable", &NetworkChecker::networkStatusStringVariable)
        .Field("checkValuesIfConnectionAvailable", &NetworkChecker::checkValuesIfConnectionAvailable)
        .Field("_requestUrl", &NetworkChecker::_requestUrl)
        .Field("requestTimeOut", &NetworkChecker::requestTimeOut)
        .Operation("CheckNetworkValues", &NetworkChecker::CheckNetworkValues)
        .Operation("SetIsConnectionEnough", &NetworkChecker::SetIsConnectionEnough)
        .Operation("ForceNetworkMode", &NetworkChecker::ForceNetworkMode);
}

void NetworkChecker::OnCreate() {
    // Every platform other than Windows takes the Android provider.
    if (App().GetSettings().platform == Platform::Windows) {
        _networkProvider = std::make_unique<WindowsNetworkProvider>();
    } else {
        _networkProvider = std::make_unique<AndroidNetworkProvider>();
    }
}

void NetworkChecker::OnEventRaised(Ref<ScriptableEvent> scriptableEvent, Ref<Object>) {
    SetIsConnectionEnough(checkValuesIfConnectionAvailable || scriptableEvent->TimesRaised() == 1);
}

void NetworkChecker::ForceNetworkMode(bool isOnline) {
    for (const Ref<NetworkLevel>& level : networkLevels) level->SetOnlineMode(isOnline);
}

Routine NetworkChecker::Check(bool checkValues) {
    co_await CheckConnectivity();
    // Offline forces the levels off whatever checkValues says, so none keeps a good grade from an
    // earlier check. Online without checkValues leaves the levels as they were.
    if (_networkStatus != NetworkStatus::Online) {
        List("No se han comprobado los niveles de red porque no hay conexión o checkValues es false.");
        ForceNetworkMode(false);
    } else if (checkValues) {
        Record("Comprobando conexión de red. requestUrl: " + _requestUrl);
        co_await CheckSpeed(_requestUrl);
        List("Evaluando niveles de red.");
        GradeLevels();
    }
    OnNetworkCheckerFinishCheck->Raise(this);
}

Routine NetworkChecker::CheckConnectivity() {
    Record("Comprobando si existe conexión de red. requestUrl: " + _requestUrl);
    if (!_networkProvider || !_networkProvider->IsNetworkConnected()) {
        _networkStatus = NetworkStatus::WithOutConnection;
    } else {
        // Reached only when the provider reports a network, so a device without one sends no
        // request.
        const bool isAnswered = co_await CheckSpeed(_requestUrl);
        _networkStatus = isAnswered ? NetworkStatus::Online : NetworkStatus::UnreachedApi;
    }
    isNetworkAvailableBoolVariable->SetValue(_networkStatus == NetworkStatus::Online);
    networkStatusStringVariable->SetValue(EnumName(_networkStatus));
    Record("Conexión de red en estado: " + EnumName(_networkStatus));
}

OwnedAsync<bool> NetworkChecker::CheckSpeed(std::string url) {
    Record("Iniciando prueba de velocidad.");
    HttpClient& client = App().Shared<Statics>()._httpClient;
    try {
        client.SetTimeout(requestTimeOut);
        client.SetLargestAnswer(Limits::AnswerBytes());
        try {
            // This GET is not timed: it takes the cost of opening the connection out of the
            // measurement below. An HttpError here is dropped, while other exceptions go to the
            // outer handler.
            co_await client.Get(url);
        } catch (const HttpError&) { // NOLINT(bugprone-empty-catch): the timed request will tell
        }

        const double began = App().GetClock().Uptime();
        const HttpResponse response = co_await client.Get(url);
        // Seconds become whole milliseconds, with the fraction cut off: 0.2507 s is stored as 250.
        _requestTime = TruncateToInt((App().GetClock().Uptime() - began) * 1000);
        Record(fmt::format("Respuesta recibida en {} ms", _requestTime));
        co_return response.IsSuccess();
    } catch (const std::exception& error) {
        RecordFailure(error);
    }
    // Reached only after a failure. No limit is greater than the largest int, so every level
    // graded with this time goes offline.
    _requestTime = std::numeric_limits<int>::max();
    co_return false;
}

void NetworkChecker::RecordFailure(const std::exception& error) {
    // Null for an exception that is not an HttpError, which then falls to the last branch.
    const auto* http = dynamic_cast<const HttpError*>(&error);
    if (http && http->GetKind() == HttpError::Kind::Timeout) {
        Record(fmt::format("Timeout: el servidor no respondió en {} ms", requestTimeOut));
    } else if (http && http->GetKind() == HttpError::Kind::Transport) {
        Record(fmt::format("Error de red: {}", error.what()));
    } else {
        Record(fmt::format("Error inesperado: {}", error.what()));
        try {
            // Does nothing when the error carries no nested exception; otherwise the cause is
            // thrown here and logged just below.
            std::rethrow_if_nested(error);
        } catch (const std::exception& inner) {
            Record(fmt::format("Detalle interno: {}", inner.what()));
        }
    }
}

void NetworkChecker::GradeLevels() {
    // Evaluate has already logged its report, so the text goes to List; Record would log it twice.
    for (const Ref<NetworkLevel>& level : networkLevels) List(level->Evaluate(_requestTime));
    if (lastNetworkValuesChecked) lastNetworkValuesChecked->maxRequestTime = _requestTime;
}

void NetworkChecker::List(std::string text) {
    logText = std::move(text);
    if (networkLogStrings) networkLogStrings->AddItem(logText);
}

void NetworkChecker::Record(std::string text) {
    // Logging comes first because the next line moves the text away.
    DebugManager::Log(text);
    List(std::move(text));
}

} // namespace Zelvo::Utils::NetworkChecker
