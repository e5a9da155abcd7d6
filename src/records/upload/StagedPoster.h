#pragma once

#include "records/upload/Staging.h"
#include "state/variables/StringVariable.h"

namespace ZelvoHubXR {

using namespace Zelvo;
using Analytics::UploaderEnvironment;
using Analytics::UploaderMode;

/// The stored fields of an uploader that posts its staged files to an endpoint, and the post itself.
class StagedPoster {
protected:
    template <class T>
    static Type<T>& DescribeOn(Type<T>& type) {
        return type.Field("mode", &StagedPoster::mode)
            .Field("uploadTimeout", &StagedPoster::uploadTimeout)
            .Field("developmentUrl", &StagedPoster::developmentUrl)
            .Field("productionUrl", &StagedPoster::productionUrl)
            .Field("clientCredential", &StagedPoster::clientCredential)
            .Field("guid", &StagedPoster::guid)
            .Field("dataToUpload", &StagedPoster::dataToUpload);
    }

    /// The shared folder in which simulations leave their files. It is created when missing.
    static std::string ConfigFolder();
    /// Ready to be sent. Throws FileError.
    std::unique_ptr<WebRequest> PostOf(const std::string& file, UploaderEnvironment environment) const;

    UploaderMode mode = UploaderMode::ProcessLocal;
    int uploadTimeout = 5;                             ///< In seconds.
    Ref<StringVariable> developmentUrl, productionUrl; ///< The endpoints, in full.
    std::string clientCredential;

    // Of the latest run, for inspection.
    Guid guid;
    std::string dataToUpload;
};

} // namespace ZelvoHubXR
