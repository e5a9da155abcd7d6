#pragma once

#include "records/registration/StatisticsApi.h"
#include "records/upload/StagedPoster.h"

namespace ZelvoHubXR {

using EmailRegistrationEnvironment = UploaderEnvironment;
using EmailRegistrationUploaderMode = UploaderMode;

/// Stages the accounts that simulations could not register, and posts whatever is staged, online or not.
class EmailRegistrationUploader : public Component, public StagedPoster {
public:
    static void Describe(Type<EmailRegistrationUploader>& type);

    void Run();

    SceneEvent<> OnEmailRegistrationProcessFinish; ///< After the staging; nothing tells of the uploads' end.

private:
    /// The texts that were read, by path.
    using Sources = std::vector<std::pair<std::string, std::string>>;

    Sources Collect();
    void Stage(const Sources& sources);
    Routine Upload(EmailRegistrationEnvironment environment, std::string file);

    UserRegistrationRequestDTO registrationRequest;
};

} // namespace ZelvoHubXR
