#pragma once

#include "records/upload/StagedPoster.h"
#include "services/network/ComponentWithNetworkFeatures.h"

namespace ZelvoHubXR {

/// Stages the first JSON file that fits a pattern, and posts whatever is staged.
class GenericUploader : public Utils::ComponentWithNetworkFeatures, public StagedPoster {
public:
    static void Describe(Type<GenericUploader>& type);

    void Run();

    /// Offline, both are raised once more for each staged file.
    SceneEvent<> OnProcessFinish, OnUploadFinish;

protected:
    void OnNetworkBecameUnavailable() override {}
    void OnNetworkBecameAvailable() override {}

private:
    void StageFirstMatch();
    Routine UploadToAllEnvironments();
    Routine C_UploadToApi(UploaderEnvironment environment, std::string file);

    std::string searchPattern = "*.json";
    std::string folderName = "Folder1"; ///< Of the staging folders.
    Json dataObject;
};

} // namespace ZelvoHubXR
