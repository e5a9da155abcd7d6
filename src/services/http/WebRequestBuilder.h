#pragma once

#include "base/OrderedMap.h"
#include "engine/Engine.h"
#include "engine/net/WebRequest.h"
#include "services/http/HttpCallbacks.h"
#include "services/http/Multipart.h"

namespace Zelvo::Utils {

enum class EncryptionMethod { RAW, SHA256 };

/// Puts one request together, sends it as a routine, and tells its outcome to callbacks and to the log.
/// TimeOutCallback, UnauthorizedErrorCallback and InternalServerErrorCallback get the error's text;
/// UnhandledErrorCallback and WhateverErrorCallback get the answer's body.
class WebRequestBuilder : public FluentBuilder<WebRequestBuilder> {
public:
    using Self = WebRequestBuilder;

    /// Clears the URL, the headers, the method, the timeout and the encryption choice. The body and callbacks stay.
    Self& Reset();

    Self& WithUrl(std::string url) { return With(Url, std::move(url)); }
    Self& WithTimeOut(int seconds) { return With(TimeOut, seconds); }
    /// A value without a name changes nothing.
    Self& WithWebMethod(WebMethod method);
    Self& WithGetMethod() { return WithWebMethod(WebMethod::GET); }
    Self& WithPostMethod() { return WithWebMethod(WebMethod::POST); }
    Self& WithPutMethod() { return WithWebMethod(WebMethod::PUT); }
    Self& WithDeleteMethod() { return WithWebMethod(WebMethod::DELETE); }
    /// Warns when it replaces a value.
    Self& WithHeader(const std::string& key, std::string value);

    // A builder takes one body: these throw std::invalid_argument when it has a Content-Type already.
    Self& WithJsonBody(std::string json) { return WithBody(std::move(json), "application/json"); }
    /// Reads the file now. Throws FileError, and then changes nothing.
    Self& WithFile(const std::string& filePath, Multipart::MultipartFieldName fieldName,
                   Multipart::MultipartMimetype mimeType);

    Self& WithEncryptionMethod(EncryptionMethod method) { return With(EncryptionMethodUsed, method); }
    Self& WithSHA256Encryption() { return WithEncryptionMethod(EncryptionMethod::SHA256); }
    Self& WithRequester(std::string requester) { return With(Requester, std::move(requester)); }

    Self& WithBinarySuccessCallback(ProcessBinarySuccessCallback call) {
        return With(BinarySuccessCallback, std::move(call));
    }
    Self& WithNetworkErrorCallback(ProcessNetworkErrorCallback call) {
        return With(NetworkErrorCallback, std::move(call));
    }
    Self& WithProtocolErrorCallback(ProcessProtocolErrorCallback call) {
        return With(ProtocolErrorCallback, std::move(call));
    }
    Self& WithProgressCallback(ProcessProgressCallback call) { return With(ProgressCallback, std::move(call)); }
    /// Lets a GET also take the path of one of the application's own files; never an address from outside.
    Self& WithLocalFiles() { return With(ReadsFiles, true); }

    /// Sends the request as it stands now, and ends after the callbacks; the builder need not outlive the call.
    /// Stopping the routine aborts the request.
    Routine BuildRoutine() const { return Run(*this); }

    std::string Url;
    std::string WebMethodUsed = "GET";
    int TimeOut = 0; ///< Seconds; 0 is no limit.
    OrderedMap<std::string, std::string> HeaderList;
    /// The bytes to send, JSON or not.
    std::optional<std::string> JsonBody;
    bool ReadsFiles = false;

    ProcessBinarySuccessCallback BinarySuccessCallback;
    ProcessProgressCallback ProgressCallback;
    /// Gets the error's text.
    ProcessNetworkErrorCallback NetworkErrorCallback;
    /// Gets the error's text. UnauthorizedErrorCallback and InternalServerErrorCallback, where set, take 401 and 500
    /// from it.
    ProcessProtocolErrorCallback ProtocolErrorCallback;

    // Kept for the caller; they do not change the request.
    EncryptionMethod EncryptionMethodUsed = EncryptionMethod::RAW;
    std::string Requester;
    ProcessJsonResponseErrorCallback JsonResponseBrokenCallback, JsonResponseEmptyCallback;

private:
    friend class FluentBuilder<WebRequestBuilder>;

    static Routine Run(WebRequestBuilder builder);

    Self& WithBody(std::string bytes, std::string contentType);
    void BuildRequest(WebRequest& request) const;
    void ProcessSuccessRequest(const WebRequest& request) const;
    void ProcessFailRequest(const WebRequest& request) const;
    /// Calls the one callback for this kind of failure, and gives the kind as the log names it.
    std::string_view ReportFailure(const WebRequest& request) const;
};

} // namespace Zelvo::Utils
