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

    SceneEvent<> OnEmailRegistrationProcessFinish; ///< After the staging; nothing tells of the uploads' end.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The texts that were read, by path.
    using Sources = std::vector<std::pair<std::string, std::string>>;

    Sources Collect();
    void Stage(const Sources& sources);
    Routine Upload(EmailRegistrationEnvironment environment, std::string file);
    void HoldQuit(QuitRequest& request);
    void ReleaseQuit();

    UserRegistrationRequestDTO registrationRequest;
    int _posting = 0;                 ///< Posts on their way.
    std::optional<int> _heldQuitCode; ///< Of a quit that waits for them.
};

} // namespace ZelvoHubXR
