/*
 * Turns each kind of report into JSON text and posts it to its own endpoint under one root
 * address. The public methods build the text at once and hand it to Post, which queues it and
 * starts another UploadTelemetry routine while fewer than MostAtOnce are sending. Those routines
 * take from the front of the same queue and end when it is empty. The queue and both counters have
 * no lock, so calls must not come from two threads at once.
 */
#include "records/upload/TelemetryAPIController.h"

#include "base/ScopeExit.h"
#include "engine/net/WebRequest.h"
#include "services/http/Limits.h"

namespace Zelvo::Analytics {
namespace {

constexpr int TimeoutSeconds = 3;

/// `detail` is the member that only this kind of report has, with its comma.
std::string Report(const std::string& name, const std::string& sender, std::string_view detail, bool failed) {
    // Report("a", "b", BlobName("c"), false) gives
    // {"name":"a","sender":"b","blobName":"c","isFailed":false}. As `detail` brings its own comma,
    // an empty one still leaves valid JSON.
    return fmt::format(R"({{"name":{},"sender":{},{}"isFailed":{}}})", Json(name).Dump(), Json(sender).Dump(), detail,
                       failed);
}

std::string BlobName(const std::string& blobName) { return fmt::format(R"("blobName":{},)", Json(blobName).Dump()); }
std::string Contents(const OptionalText& json) {
    // Unlike a blob name, this is not quoted or escaped, so text that is not JSON would spoil the
    // whole report. Empty text becomes null as well, since a colon with nothing after it would do
    // the same.
    return fmt::format(R"("contents":{},)", IsNoneOrEmpty(json) ? "null" : *json);
}

} // namespace

void TelemetryAPIController::Describe(Type<TelemetryAPIController>& type) {
    type.Field("telemetryUrl_RootEndPoint", &TelemetryAPIController::telemetryUrl_RootEndPoint);
    DescribeReports(type);
}

void TelemetryAPIController::AddTelemetryDeleteJsons(std::string Name, std::string sender, std::string blobName,
                                                     bool failed) {
    Post(AddTelemetryDeleteJsons_EndPoint, Report(Name, sender, BlobName(blobName), failed));
}

void TelemetryAPIController::AddTelemetryExtractSender(std::string Name, std::string sender, OptionalText contents,
                                                       bool failed) {
    Post(AddTelemetryExtractSender_EndPoint, Report(Name, sender, Contents(contents), failed));
}

void TelemetryAPIController::AddTelemetryUploadingBlob(std::string Name, std::string sender, std::string blobName,
                                                       bool failed) {
    Post(AddTelemetryUploadingBlob_EndPoint, Report(Name, sender, BlobName(blobName), failed));
}

void TelemetryAPIController::AddTelemetryUploadedBlob(std::string Name, std::string sender, std::string blobName,
                                                      bool failed) {
    Post(AddTelemetryUploadedBlob_EndPoint, Report(Name, sender, BlobName(blobName), failed));
}

void TelemetryAPIController::AddTelemetrySessionControlMachineIdNull(std::string Name, std::string sender,
                                                                     OptionalText contents, bool failed) {
    Post(AddTelemetrySessionControlMachineIdNull_EndPoint, Report(Name, sender, Contents(contents), failed));
}

void TelemetryAPIController::AddTelemetryIdentifierNotFound(std::string Name, std::string sender, bool failed) {
    Post(AddTelemetryIdentifierNotFound_EndPoint, Report(Name, sender, "", failed));
}

void TelemetryAPIController::Post(std::string_view endpoint, std::string json) {
    // Only waiting reports count here, not those being sent: with 1000 in the queue, up to 4 more
    // may be under way.
    if (_waiting.size() >= MostWaiting) {
        // The old value is tested, so the first drop warns and later ones are just counted.
        if (_dropped++ == 0) {
            Log::Warning(fmt::format(
                "[TelemetryAPIController] {} reports wait to be sent already: the next are dropped", MostWaiting));
        }
        return;
    }
    // The queue keeps only a view of the endpoint, so its text must outlive the wait, as the
    // static constants do.
    _waiting.emplace_back(endpoint, std::move(json));
    // Queued first, because a routine that finds nothing waiting ends. When 4 are sending already,
    // one of them picks this report up later.
    if (_sending < MostAtOnce) StartRoutine(UploadTelemetry());
}

Routine TelemetryAPIController::UploadTelemetry() {
    // Post relies on this count: if it stayed raised after 4 routines had gone, no new one would
    // start.
    ++_sending;
    const ScopeExit leaving([this] { --_sending; }); // also when the routine is stopped
    while (!_waiting.empty()) {
        // Taken out before the first co_await, so that no other routine sends the same report. One
        // that fails is not put back.
        auto [endpoint, json] = std::move(_waiting.front());
        _waiting.pop_front();
        // Taking the last waiting report starts the count anew, so the next overflow warns again.
        if (_waiting.empty()) _dropped = 0;
        WebRequest request(fmt::format("{}/{}", telemetryUrl_RootEndPoint->Text(), endpoint), "POST",
                           Utils::Limits::AnswerBytes());
        request.SetHeader("Content-Type", "application/json");
        request.SetBody(std::move(json));
        request.SetTimeout(TimeoutSeconds);
        co_await request.Send();
        if (request.GetResult() == WebRequest::Result::Success) {
            Log::Info("Telemetry upload complete!");
        } else {
            Log::Error(request.Error());
        }
    }
}

} // namespace Zelvo::Analytics
