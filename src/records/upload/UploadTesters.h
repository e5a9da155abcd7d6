#pragma once

// Aids with which a developer tries the upload's servers by hand. Each sits beside the component that it drives.

#include "records/upload/SessionUploader.h"

namespace Zelvo::Analytics {

/// Tries the container probe and the completion of a session file.
class SessionUploaderTester : public Component {
public:
    static void Describe(Type<SessionUploaderTester>& type);

    void AzureConnectionAvailableTest();
    /// Appends a session to "TestingSession.json" in the persistent data folder, has the file completed with this
    /// component's values, and logs it.
    void AddProfileIdToSessionTest();

protected:
    void OnCreate() override { OnValuesEdited(); }
    void OnValuesEdited() override { uploader = GetComponent<SessionUploader>(); }

private:
    int profileIdValue = 300;
    bool isTrainingValue = true;
    SessionEnvironment environment = SessionEnvironment::Development;
    Ref<SessionUploader> uploader;
};

/// Sends each kind of telemetry report, two of them with made-up contents.
class TelemetryAPIControllerTester : public Component {
public:
    static void Describe(Type<TelemetryAPIControllerTester>& type);

    void AddTelemetryDeleteJsons(std::string Name, std::string sender, std::string blobName, bool failed);
    /// Wraps the contents together with an exception.
    void AddTelemetryExtractSender(std::string Name, std::string sender, std::string contents, bool failed);
    void AddTelemetryUploadingBlob(std::string Name, std::string sender, std::string blobName, bool failed);
    void AddTelemetryUploadedBlob(std::string Name, std::string sender, std::string blobName, bool failed);
    void AddTelemetrySessionControlMachineIdNull(std::string Name, std::string sender, bool failed);
    void AddTelemetryIdentifierNotFound(std::string Name, std::string sender, bool failed);

protected:
    void OnCreate() override { controller = GetComponent<TelemetryAPIController>(); }
    void OnValuesEdited() override;

private:
    Ref<TelemetryAPIController> controller;
    Ref<StringVariable> telemetryUrl_RootEndPoint;
    Ref<IScriptableVariablePlugin> urlBuilder; ///< Sets that variable by the kind of build.
};

} // namespace Zelvo::Analytics
