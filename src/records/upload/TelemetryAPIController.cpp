#include "records/upload/TelemetryAPIController.h"

#include "engine/net/WebRequest.h"
#include "services/http/Limits.h"

namespace Zelvo::Analytics {
namespace {

constexpr int TimeoutSeconds = 3;

/// `detail` is the member that only this kind of report has, with its comma.
std::string Report(const std::string& name, const std::string& sender, std::string_view detail, bool failed) {
    return fmt::format(R"({{"name":{},"sender":{},{}"isFailed":{}}})", Json(name).Dump(), Json(sender).Dump(), detail,
                       failed);
}

std::string BlobName(const std::string& blobName) { return fmt::format(R"("blobName":{},)", Json(blobName).Dump()); }
std::string Contents(const OptionalText& json) {
    return fmt::format(R"("contents":{},)", IsNoneOrEmpty(json) ? "null" : *json);
}

} // namespace

void TelemetryAPIController::Describe(Type<TelemetryAPIController>& type) {
    type.Field("telemetryUrl_RootEndPoint", &TelemetryAPIController::telemetryUrl_RootEndPoint);
    DescribeReports(type);
}

void TelemetryAPIController::AddTelemetryDeleteJsons(std::string Name, std::string sender, std::string blobName,
                                                     bool failed) {
    StartRoutine(UploadTelemetry(AddTelemetryDeleteJsons_EndPoint, Report(Name, sender, BlobName(blobName), failed)));
}

void TelemetryAPIController::AddTelemetryExtractSender(std::string Name, std::string sender, OptionalText contents,
                                                       bool failed) {
    StartRoutine(UploadTelemetry(AddTelemetryExtractSender_EndPoint, Report(Name, sender, Contents(contents), failed)));
}

void TelemetryAPIController::AddTelemetryUploadingBlob(std::string Name, std::string sender, std::string blobName,
                                                       bool failed) {
    StartRoutine(UploadTelemetry(AddTelemetryUploadingBlob_EndPoint, Report(Name, sender, BlobName(blobName), failed)));
}

void TelemetryAPIController::AddTelemetryUploadedBlob(std::string Name, std::string sender, std::string blobName,
                                                      bool failed) {
    StartRoutine(UploadTelemetry(AddTelemetryUploadedBlob_EndPoint, Report(Name, sender, BlobName(blobName), failed)));
}

void TelemetryAPIController::AddTelemetrySessionControlMachineIdNull(std::string Name, std::string sender,
                                                                     OptionalText contents, bool failed) {
    StartRoutine(UploadTelemetry(AddTelemetrySessionControlMachineIdNull_EndPoint,
                                 Report(Name, sender, Contents(contents), failed)));
}

void TelemetryAPIController::AddTelemetryIdentifierNotFound(std::string Name, std::string sender, bool failed) {
    StartRoutine(UploadTelemetry(AddTelemetryIdentifierNotFound_EndPoint, Report(Name, sender, "", failed)));
}

Routine TelemetryAPIController::UploadTelemetry(std::string_view endpoint, std::string json) {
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

} // namespace Zelvo::Analytics
