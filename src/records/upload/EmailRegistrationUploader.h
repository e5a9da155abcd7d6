#pragma once

#include "records/registration/StatisticsApi.h"
#include "records/upload/StagedPoster.h"

namespace ZelvoHubXR {

using EmailRegistrationEnvironment = UploaderEnvironment;
using EmailRegistrationUploaderMode = UploaderMode;

/// Stages the accounts that simulations could not register, and posts whatever is staged, online or not. A quit that
/// comes while a post is on its way waits for its answer, up to the post's time limit, so that what the server took is
/// not posted again at the next start.
class EmailRegistrationUploader : public Component, public StagedPoster {
public:
    static void Describe(Type<EmailRegistrationUploader>& type);

    void Run();

    /// After the staging, which reads and writes on workers; nothing tells of the uploads' end.
    SceneEvent<> OnEmailRegistrationProcessFinish;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The texts that were read, by path.
    using Sources = std::vector<std::pair<std::string, std::string>>;
    /// What a run takes from the shared folder.
    struct Collected {
        UserRegistrationRequestDTO request;
        Sources sources;
        std::string failure; ///< For the report, when collecting failed.
    };

    OwnedAsync<> RunAsync();
    /// Any thread.
    static Collected Collect(const std::string& folder);
    /// Writes the staged file, and deletes the sources, on a worker.
    OwnedAsync<> Stage(Guid name, Sources sources);
    Routine Upload(EmailRegistrationEnvironment environment, std::string file);
    void HoldQuit(QuitRequest& request);
    void ReleaseQuit();

    UserRegistrationRequestDTO registrationRequest;
    int _posting = 0;                 ///< Posts on their way.
    std::optional<int> _heldQuitCode; ///< Of a quit that waits for them.
};

} // namespace ZelvoHubXR
