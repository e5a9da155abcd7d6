#pragma once

#include "records/registration/RegistrationQueue.h"
#include "state/variables/BoolVariable.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Stadistics {

/// Attributes the last exercise to an e-mail address. Someone whom the server does not know gives a company too, and an
/// account is registered; one that the server does not take waits in the queue file, for this or for the hub to send.
class ExerciseRegistrationManager : public Component {
public:
    static void Describe(Type<ExerciseRegistrationManager>& type);

    void CheckRegistrationEmail();
    void CheckCompanyRegistration();

    // Of the last answer about an address: none, or false, before there is one.
    const std::optional<EmailRegistrationResponseDTO>& GetEmailValidationResponse() const { return emailResponse; }
    bool IsValidEmail() const { return emailResponse && emailResponse->data->validEmail; }
    bool IsValidDomain() const { return emailResponse && emailResponse->data->registeredDomain; }
    /// Whether the form holds the address of the profile that is logged in.
    bool IsTrainerEmail() const { return _currentRegistrationEmail->Value() == _currentProfileEmail->Value(); }

    SceneEvent<> OnSameTrainerEmail; ///< Never raised.
    SceneEvent<> OnAnonymousRegistration, OnUserRegistrationComplete, OnSaveOfflineRegistration;
    SceneEvent<> OnShowCompanyRegistrationSlide, OnNotValidEmail, OnEmptyEmail, OnEmptyCompany;

protected:
    void OnCreate() override { PendingAccounts().LoadWith(registrationRequestDeserializePlugin); }

private:
    using Self = ExerciseRegistrationManager;
    using Queue = RegistrationQueue<UserRegistrationRequestDTO>;

    OwnedAsync<> CheckWithServer();
    OwnedAsync<bool> SubmitEmail();
    /// Names the exercise's user with the form's address, and raises the event.
    void Proceed(const SceneEvent<>& next) const;
    Queue PendingAccounts() const { return {registrationRequestDTOVariable, registrationRequestSerializePlugin}; }

    // Static, so that the queue is settled also when the scene has changed before the answer comes.
    static Async<> RegisterAccount(Ref<Self> self, UserRegistrationRequestData account);
    static Async<bool> SubmitAccounts(Ref<Self> self, UserRegistrationRequestDTO request);

    Ref<StringVariable> _currentEndPointUrl, _verifyEmailEndPoint, _verifyAccountsEndPoint;
    std::string clientCredential;
    Ref<UserRegistrationRequestDTOVariable> registrationRequestDTOVariable;
    Ref<UserRegistrationRequestDTOSerializePlugin> registrationRequestSerializePlugin;
    Ref<UserRegistrationRequestDTODeserializePlugin> registrationRequestDeserializePlugin;
    Ref<StringVariable> _currentRegistrationEmail, _currentRegistrationCompany; ///< The form.
    Ref<BoolVariable> _isAnonymous;
    Ref<StringVariable> _currentProfileEmail, _currentLanguage;

    std::optional<EmailRegistrationResponseDTO> emailResponse; ///< Never without its data.
    std::optional<UserRegistrationResponseDTO> registrationResponse;
};

/// Begins the address of someone who gives none.
inline constexpr const char* AnonymousPrefix = "anonymous@";

} // namespace Zelvo::Stadistics
