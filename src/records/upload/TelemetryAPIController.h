#pragma once

#include "state/variables/StringVariable.h"

#include <deque>

namespace Zelvo::Analytics {

/// Posts reports to the telemetry API. Nobody waits for one, and one that cannot be sent is only logged.
/// `contents` is JSON text, which goes into the report as it is; none is sent as null. A few go at a time, in the order
/// made, and so many more wait: past that, however many records ask for one, a report is dropped, with one warning.
class TelemetryAPIController : public Component {
public:
    static void Describe(Type<TelemetryAPIController>& type);

    void AddTelemetryDeleteJsons(std::string Name, std::string sender, std::string blobName, bool failed);
    void AddTelemetryExtractSender(std::string Name, std::string sender, OptionalText contents, bool failed);
    void AddTelemetryUploadingBlob(std::string Name, std::string sender, std::string blobName, bool failed);
    void AddTelemetryUploadedBlob(std::string Name, std::string sender, std::string blobName, bool failed);
    void AddTelemetrySessionControlMachineIdNull(std::string Name, std::string sender, OptionalText contents,
                                                 bool failed);
    void AddTelemetryIdentifierNotFound(std::string Name, std::string sender, bool failed);

private:
    static constexpr std::string_view AddTelemetryDeleteJsons_EndPoint = "jsons";
    static constexpr std::string_view AddTelemetryExtractSender_EndPoint = "extract_sender";
    static constexpr std::string_view AddTelemetryUploadingBlob_EndPoint = "uploading_blob";
    static constexpr std::string_view AddTelemetryUploadedBlob_EndPoint = "uploaded_blob";
    static constexpr std::string_view AddTelemetrySessionControlMachineIdNull_EndPoint = "machine_id_null";
    static constexpr std::string_view AddTelemetryIdentifierNotFound_EndPoint = "identifier_not_found";

    static constexpr int MostAtOnce = 4;
    static constexpr std::size_t MostWaiting = 1000;

    void Post(std::string_view endpoint, std::string json);
    /// Sends what waits, one report after the other, until none does.
    Routine UploadTelemetry();

    Ref<StringVariable> telemetryUrl_RootEndPoint; ///< Without a trailing slash.
    std::deque<std::pair<std::string_view, std::string>> _waiting;
    int _sending = 0;         ///< Routines that are sending.
    std::size_t _dropped = 0; ///< Since the queue was last empty.
};

/// The six reports, by the names that scenes call them by, for the controller and for whatever stands in for it.
template <class Reporter>
void DescribeReports(Type<Reporter>& type) {
    type.Operation("AddTelemetryDeleteJsons", &Reporter::AddTelemetryDeleteJsons)
        .Operation("AddTelemetryExtractSender", &Reporter::AddTelemetryExtractSender)
        .Operation("AddTelemetryUploadingBlob", &Reporter::AddTelemetryUploadingBlob)
        .Operation("AddTelemetryUploadedBlob", &Reporter::AddTelemetryUploadedBlob)
        .Operation("AddTelemetrySessionControlMachineIdNull", &Reporter::AddTelemetrySessionControlMachineIdNull)
        .Operation("AddTelemetryIdentifierNotFound", &Reporter::AddTelemetryIdentifierNotFound);
}

} // namespace Zelvo::Analytics
