/*
 * Builds the POST that takes one staged file to the endpoint of its environment, and names the
 * shared download folder that simulations write to. Sending the request and judging its answer are
 * left to the caller.
 */
#include "records/upload/StagedPoster.h"

#include "base/files/Files.h"
#include "services/http/Limits.h"
#include "services/storage/AndroidExternalStorageAccess.h"

namespace ZelvoHubXR {

std::string StagedPoster::ConfigFolder() {
    return Utils::AndroidExternalStorageAccess::GetDownloadsSharedPath("ZelvoConfig");
}

std::unique_ptr<WebRequest> StagedPoster::PostOf(const std::string& file, UploaderEnvironment environment) const {
    const auto url = environment == UploaderEnvironment::Development ? developmentUrl : productionUrl;
    auto request = std::make_unique<WebRequest>(url->Text(), "POST", Utils::Limits::AnswerBytes());
    // The whole file is read before anything is returned, so a FileError leaves the caller without
    // a request.
    request->SetBody(Files::ReadText(file));
    request->SetHeader("Content-Type", "application/json");
    request->SetHeader("Authorization", "Basic " + clientCredential);
    request->SetTimeout(uploadTimeout);
    return request;
}

} // namespace ZelvoHubXR
