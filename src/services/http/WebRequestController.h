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

    /// Whether a GET may read a local file, given as a path or a file:// address. Only a caller that reads the
    /// application's own content asks for it; otherwise such an address is refused as a failed connection.
    enum class LocalFiles { Refused, Read };

    /// A GET.
    static Routine C_Download(std::string url, BinarySuccess success, Failure failure, Progress progress,
                              LocalFiles localFiles = LocalFiles::Refused);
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
