/*
 * Takes an exercise's user through two steps, an address and then, where needed, a company, and
 * raises events that tell the forms what to show next. The address check posts to the server and
 * stores its answer in emailResponse, from which the next step is chosen. The company step puts an
 * account in the registration queue and posts it with those still waiting. Proceed ends both steps
 * by naming the exercise's user before it raises the chosen event.
 */
#include "records/registration/ExerciseRegistrationManager.h"

#include "records/recorders/ExerciseManager.h"

namespace Zelvo::Stadistics {
namespace {

// Both posts, of an address and of accounts, wait at most 5000 ms, which is 5 seconds.
constexpr double TimeoutMilliseconds = 5000;

} // namespace

// emailResponse and registrationResponse are left out, since they are filled from the server's
// answers while running.
void ExerciseRegistrationManager::Describe(Type<ExerciseRegistrationManager>& type) {
    type.Field("_currentEndPointUrl", &Self::_currentEndPointUrl)
        .Field("_verifyEmailEndPoint", &Self::_verifyEmailEndPoint)
        .Field("_verifyAccountsEndPoint", &Self::_verifyAccountsEndPoint)
        .Field("clientCredential", &Self::clientCredential)
        .Field("registrationRequestDTOVariable", &Self::registrationRequestDTOVariable)
        .Field("registrationRequestSerializePlugin", &Self::registrationRequestSerializePlugin)
        .Field("registrationRequestDeserializePlugin", &Self::registrationRequestDeserializePlugin)
        .Field("_currentRegistrationEmail", &Self::_currentRegistrationEmail)
        .Field("_currentRegistrationCompany", &Self::_currentRegistrationCompany)
        .Field("_isAnonymous", &Self::_isAnonymous)
        .Field("_currentProfileEmail", &Self::_currentProfileEmail)
        .Field("_currentLanguage", &Self::_currentLanguage)
        .Field("OnSameTrainerEmail", &Self::OnSameTrainerEmail)
        .Field("OnAnonymousRegistration", &Self::OnAnonymousRegistration)
        .Field("OnUserRegistrationComplete", &Self::OnUserRegistrationComplete)
        .Field("OnSaveOfflineRegistration", &Self::OnSaveOfflineRegistration)
        .Field("OnShowCompanyRegistrationSlide", &Self::OnShowCompanyRegistrationSlide)
        .Field("OnNotValidEmail", &Self::OnNotValidEmail)
        .Field("OnEmptyEmail", &Self::OnEmptyEmail)
        .Field("OnEmptyCompany", &Self::OnEmptyCompany)
        .Operation("CheckRegistrationEmail", &Self::CheckRegistrationEmail)
        .Operation("CheckCompanyRegistration", &Self::CheckCompanyRegistration)
        .Operation("IsValidEmail", &Self::IsValidEmail)
        .Operation("IsValidDomain", &Self::IsValidDomain)
        .Operation("IsTrainerEmail", &Self::IsTrainerEmail);
}

void ExerciseRegistrationManager::CheckRegistrationEmail() {
    if (_isAnonymous->Value()) {
        // The bare prefix stands in until the company is known; CheckCompanyRegistration then
        // makes it, for company Norte, anonymous@Norte.
        _currentRegistrationEmail->SetValue(AnonymousPrefix);
        Proceed(OnShowCompanyRegistrationSlide);
        OnAnonymousRegistration.Invoke();
    } else if (IsNoneOrEmpty(_currentRegistrationEmail->Value())) {
        Log::Info("Any email introduced, check it");
        OnEmptyEmail.Invoke();
    } else {
        CheckWithServer();
    }
}

// A failed request leads to the company form, so that someone without a connection can still
// register. A registered address is done at once, whatever the other flags say. For an
// unregistered one, validEmail true with registeredDomain true completes, with registeredDomain
// false asks for the company, and validEmail false raises OnNotValidEmail without naming the user.
OwnedAsync<> ExerciseRegistrationManager::CheckWithServer() {
    if (!co_await SubmitEmail()) co_return Proceed(OnShowCompanyRegistrationSlide);
    // The data can be read without a test here because SubmitEmail gives true only after it has
    // stored an answer that has data.
    if (emailResponse->data->registeredEmail) co_return Proceed(OnUserRegistrationComplete);
    if (IsValidEmail())
        co_return Proceed(IsValidDomain() ? OnUserRegistrationComplete : OnShowCompanyRegistrationSlide);
    Log::Info("Current email is not valid, check it");
    OnNotValidEmail.Invoke();
}

OwnedAsync<bool> ExerciseRegistrationManager::SubmitEmail() {
    try {
        // Built before the wait, so typing in the form meanwhile does not change what is posted.
        const EmailRegistrationRequestDTO request{_currentRegistrationEmail->Value(), _currentLanguage->Value()};
        const Utils::ApiResponse response =
            co_await StatisticsClient(clientCredential)
                .PostDataToAPI(_currentEndPointUrl->Text(), _verifyEmailEndPoint->Text(), request, TimeoutMilliseconds);
        // Logged ahead of the checks, so that a refused request leaves a trace too.
        for (const std::string& state : {response.data, ToText(response.succeeded)}) {
            Log::Info("[ExerciseRegistration] Submit email finish with state: " + state);
        }
        if (!response.succeeded) co_return false;

        auto answer = ParseJson<EmailRegistrationResponseDTO>(response.data);
        // An answer without data counts as a failure and leaves emailResponse as it was.
        // IsValidEmail and IsValidDomain rely on this, for they read the data untested.
        if (!answer.data) co_return false;
        emailResponse = std::move(answer);
        co_return true;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[ExerciseRegistrationManager]: Catch exception in submit email registration {}",
                               error.what()));
        co_return false;
    }
}

// The exercise gets its address first, so that listeners to the event find it already attributed.
void ExerciseRegistrationManager::Proceed(const SceneEvent<>& next) const {
    Analytics::ExerciseManager::UpdateExerciseEmail(_currentRegistrationEmail->Value());
    next.Invoke();
}

void ExerciseRegistrationManager::CheckCompanyRegistration() {
    const std::string company = _currentRegistrationCompany->Text();
    if (company.empty()) {
        Log::Info("company is empty or null");
        return OnEmptyCompany.Invoke();
    }
    // Built from the prefix and not from the field's old value, so a second call does not lengthen
    // it. As the address is the queue's key, anonymous accounts of one company share one place in
    // the file.
    if (_isAnonymous->Value()) _currentRegistrationEmail->SetValue(AnonymousPrefix + company);
    RegisterAccount(this, {_currentRegistrationEmail->Value(), company, _currentLanguage->Value()});
}

Async<> ExerciseRegistrationManager::RegisterAccount(Ref<Self> self, UserRegistrationRequestData account) {
    const Queue queue = self->PendingAccounts();
    // Holds the new account and those that were waiting: with two waiting, three are posted.
    const UserRegistrationRequestDTO request = queue.Append(std::move(account));
    bool isTaken = false;
    // The guard refers to queue and isTaken, so both must be declared before it to outlive it.
    // After a failure it writes the file when this coroutine ends, which is after Proceed has
    // raised its event.
    const auto saving = queue.SaveUnless(isTaken);
    isTaken = co_await SubmitAccounts(self, request);
    if (isTaken) queue.Confirm(request);
    if (self) self->Proceed(isTaken ? self->OnUserRegistrationComplete : self->OnSaveOfflineRegistration);
}

Async<bool> ExerciseRegistrationManager::SubmitAccounts(Ref<Self> self, UserRegistrationRequestDTO request) {
    try {
        const Utils::ApiResponse response =
            co_await StatisticsClient(self->clientCredential)
                .PostDataToAPI(self->_currentEndPointUrl->Text(), self->_verifyAccountsEndPoint->Text(), request,
                               TimeoutMilliseconds);
        // An answer that cannot be parsed throws below and also counts as not taken, so the
        // accounts stay queued and are posted again.
        if (!response.succeeded) co_return false;
        const auto answer = ParseJson<UserRegistrationResponseDTO>(response.data);
        // The component may have gone during the wait; the accounts still count as taken then.
        if (self) self->registrationResponse = answer;
        co_return true;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[ExerciseRegistrationManager]: Catch exception in submit training {}", error.what()));
        co_return false;
    }
}

} // namespace Zelvo::Stadistics
