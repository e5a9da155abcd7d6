#pragma once

#include "engine/Engine.h"
#include "engine/net/WebRequest.h"
#include "services/http/HttpCallbacks.h"

namespace Zelvo::Utils {

/// Ready-made routines over WebRequestBuilder, without a time limit. A failure gets the status and the answer's body.
class WebRequestControllerTEMP {
public:
    using Success = ProcessSuccessCallback;
    using BinarySuccess = ProcessBinarySuccessCallback;
    using Failure = ProcessWhateverErrorCallback;
    using Progress = ProcessProgressCallback;

    static Routine C_Get(std::string url, Success success, Failure failure);
    static Routine C_Post(std::string url, std::string json_data, Success success, Failure failure);
    /// `token` is the whole Authorization value.
    static Routine C_Post(std::string url, std::string json_data, std::string token, Success success, Failure failure);
    static Routine C_Put(std::string url, std::string json_data, Success success, Failure failure);
    static Routine C_Delete(std::string url, Success success, Failure failure);

    /// A GET, which also takes the path of a local file.
    static Routine C_Download(std::string url, BinarySuccess success, Failure failure, Progress progress);
    /// A POST.
    static Routine C_Download(std::string url, std::string json_data, BinarySuccess success, Failure failure,
                              Progress progress);
    /// A POST with `token` as its x-api-key.
    static Routine C_Download(std::string url, std::string json_data, std::string token, BinarySuccess success,
                              Failure failure, Progress progress);
};

/// What components call: those routines, and others for forms and prepared requests. To these only 200 is a success,
/// and a failure gets a text for people.
class WebRequestController : public WebRequestControllerTEMP {
public:
    using WebRequestControllerTEMP::C_Post;
    static Routine C_Post(std::string url, const WebForm& form, Success success, Failure failure);
    /// Sends a request that has not been sent, and aborts it if the routine is stopped.
    static Routine C_Request(std::shared_ptr<WebRequest> request, Success success, Failure failure);

    static void CheckWebResult(const WebRequest& request, const Success& success, const Failure& failure);
    static void CheckDownloadWebResult(const WebRequest& request, const BinarySuccess& success, const Failure& failure);
};

} // namespace Zelvo::Utils
