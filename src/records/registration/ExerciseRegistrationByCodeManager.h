#pragma once

#include "records/registration/RegistrationQueue.h"
#include "state/variables/BoolVariable.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Stadistics {

/// Attributes the last exercise to the holder of a login code. What the server does not take waits in the queue file,
/// and goes with the next registration. Codes never reach the log.
class ExerciseRegistrationByCodeManager : public Component {
public:
    static void Describe(Type<ExerciseRegistrationByCodeManager>& type);

    /// Registers the current user without a word, unless that is a trainer in training mode, who names the trainee.
    /// FinishRegistrationProcess is then raised twice: at once, and when the request has ended.
    void CheckCredentials();
    /// Registers the code in the form, or asks for its type when the credentials file does not know it.
    void RegisterNewUserCode();
    void RegisterExerciseNewUserWithType();

    bool isLoginByCodeEnabled() const { return credentialsFile && credentialsFile->data->loginByCredentialEnabled; }
    /// False for every user.
    bool IsTrainer() const { return false; }

    SceneEvent<> OnCredentialFileExists, OnCredentialFileNotExistsOrNotMatchingCredential;
    SceneEvent<> OnShowRegistrationWindow, OnRegistrationUserIdEmpty, OnRegistrationUserTypeEmpty;
    SceneEvent<> OnShowRegistrationUserTypeWindow, OnShowSaveOfflineRegistrationWindow, OnShowSuccessRegistrationWindow;
    SceneEvent<> FinishRegistrationProcess;

protected:
    void OnCreate() override;

private:
    using Self = ExerciseRegistrationByCodeManager;
    using Queue = RegistrationQueue<CredentialsRequestDTO>;
    enum class Manner { Silent, Visible };

    void LoadCredentialsFile();
    const CredentialInfo* FindCredential(const OptionalText& code) const;
    Queue PendingRequests() const { return {credentialRequestDTOVariable, credentialRequestSerializePlugin}; }

    // Static, so that the queue is settled also when the scene has changed before the answer comes.
    static Async<> Register(Ref<Self> self, OptionalText code, OptionalText type, Manner manner);
    static Async<bool> Submit(Ref<Self> self, CredentialsRequestDTO request);

    Ref<StringVariable> currentEndPointUrl, verifyCredentialEndPoint;
    std::string clientCredential;
    Ref<StringVariable> currentUserId;
    Ref<StringVariable> registrationUserId, registrationUserType; ///< The form.
    Ref<BoolVariable> isTraining;
    Ref<StringVariable> fileName, commonDataPath; ///< Of the credentials file.
    Ref<CredentialsRequestDTOVariable> credentialRequestDTOVariable;
    Ref<CredentialsRequestDTOSerializePlugin> credentialRequestSerializePlugin;

    std::optional<CredentialsResult> credentialsFile; ///< Never without its data.
    std::optional<ExerciseRegistrationResponse> exerciseRegistrationResponse;
    bool isTrainer = false;
    OptionalText clientCode;
};

} // namespace Zelvo::Stadistics
