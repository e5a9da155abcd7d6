#include "records/registration/ExerciseRegistrationByCodeManager.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "records/recorders/ExerciseManager.h"
#include "services/http/Secrets.h"

namespace Zelvo::Stadistics {
namespace {

constexpr double TimeoutMilliseconds = 100000;

} // namespace

void ExerciseRegistrationByCodeManager::Describe(Type<ExerciseRegistrationByCodeManager>& type) {
    type.Field("currentEndPointUrl", &Self::currentEndPointUrl)
        .Field("verifyCredentialEndPoint", &Self::verifyCredentialEndPoint)
        .Field("clientCredential", &Self::clientCredential)
        .Field("currentUserId", &Self::currentUserId)
        .Field("registrationUserId", &Self::registrationUserId)
        .Field("registrationUserType", &Self::registrationUserType)
        .Field("isTraining", &Self::isTraining)
        .Field("fileName", &Self::fileName)
        .Field("commonDataPath", &Self::commonDataPath)
        .Field("credentialRequestDTOVariable", &Self::credentialRequestDTOVariable)
        .Field("credentialRequestSerializePlugin", &Self::credentialRequestSerializePlugin)
        .Field("OnCredentialFileExists", &Self::OnCredentialFileExists)
        .Field("OnCredentialFileNotExistsOrNotMatchingCredential",
               &Self::OnCredentialFileNotExistsOrNotMatchingCredential)
        .Field("OnShowRegistrationWindow", &Self::OnShowRegistrationWindow)
        .Field("OnRegistrationUserIdEmpty", &Self::OnRegistrationUserIdEmpty)
        .Field("OnRegistrationUserTypeEmpty", &Self::OnRegistrationUserTypeEmpty)
        .Field("OnShowRegistrationUserTypeWindow", &Self::OnShowRegistrationUserTypeWindow)
        .Field("OnShowSaveOfflineRegistrationWindow", &Self::OnShowSaveOfflineRegistrationWindow)
        .Field("OnShowSuccessRegistrationWindow", &Self::OnShowSuccessRegistrationWindow)
        .Field("FinishRegistrationProcess", &Self::FinishRegistrationProcess)
        .Property("isLoginByCodeEnabled", &Self::isLoginByCodeEnabled)
        .Operation("CheckCredentials", &Self::CheckCredentials)
        .Operation("RegisterNewUserCode", &Self::RegisterNewUserCode)
        .Operation("RegisterExerciseNewUserWithType", &Self::RegisterExerciseNewUserWithType)
        .Operation("IsTrainer", &Self::IsTrainer);
}

void ExerciseRegistrationByCodeManager::OnCreate() {
    LoadCredentialsFile();
    PendingRequests().Load();
}

void ExerciseRegistrationByCodeManager::LoadCredentialsFile() {
    try {
        const std::string path = Path::Join(commonDataPath->Text(), fileName->Text());
        if (!Files::Exists(path)) return Log::Warning("Credentials file not found");
        auto file = ParseJson<std::optional<CredentialsResult>>(Files::ReadSharedText(path));
        if (file && file->data) credentialsFile = std::move(file);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Exception while loading data: {}", error.what()));
    }
}

const CredentialInfo* ExerciseRegistrationByCodeManager::FindCredential(const OptionalText& code) const {
    if (!credentialsFile) return nullptr;
    for (const auto& info : credentialsFile->data->credentials) {
        if (info && info->credential == code) return &*info;
    }
    return nullptr;
}

void ExerciseRegistrationByCodeManager::CheckCredentials() {
    if (!credentialsFile) {
        Log::Info("Credentials file doesn't exits");
        return OnCredentialFileNotExistsOrNotMatchingCredential.Invoke();
    }
    OnCredentialFileExists.Invoke();
    clientCode = credentialsFile->data->clientCode;
    const CredentialInfo* match = FindCredential(currentUserId->Value());
    if (!match) {
        Log::Info(fmt::format("No matching credential found for user ID: {}", Utils::SecretMask));
        return OnCredentialFileNotExistsOrNotMatchingCredential.Invoke();
    }

    isTrainer = match->type == "trainer";
    if (isTrainer && isTraining->Value()) return OnShowRegistrationWindow.Invoke();
    Register(this, match->credential, match->type, Manner::Silent);
    FinishRegistrationProcess.Invoke();
}

void ExerciseRegistrationByCodeManager::RegisterNewUserCode() {
    if (IsNoneOrEmpty(registrationUserId->Value())) {
        Log::Error("Registration User Id is null or empty");
        OnRegistrationUserIdEmpty.Invoke();
    } else if (const CredentialInfo* match = FindCredential(registrationUserId->Value())) {
        Register(this, match->credential, match->type, Manner::Visible);
    } else {
        OnShowRegistrationUserTypeWindow.Invoke();
    }
}

void ExerciseRegistrationByCodeManager::RegisterExerciseNewUserWithType() {
    if (IsNoneOrEmpty(registrationUserType->Value())) {
        Log::Error("Registration User Type is null or empty");
        return OnRegistrationUserTypeEmpty.Invoke();
    }
    Register(this, registrationUserId->Value(), registrationUserType->Value(), Manner::Visible);
}

Async<> ExerciseRegistrationByCodeManager::Register(Ref<Self> self, OptionalText code, OptionalText type,
                                                    Manner manner) {
    const Queue queue = self->PendingRequests();
    const CredentialsRequestDTO request = queue.Append({code, type, self->clientCode});
    Analytics::ExerciseManager::UpdateExerciseEmail(code);

    bool isTaken = false;
    {
        const auto saving = queue.SaveUnless(isTaken);
        isTaken = co_await Submit(self, request);
    }
    if (isTaken) queue.Confirm(request);
    if (!self) co_return;
    if (manner == Manner::Silent) co_return self->FinishRegistrationProcess.Invoke();
    (isTaken ? self->OnShowSuccessRegistrationWindow : self->OnShowSaveOfflineRegistrationWindow).Invoke();
}

Async<bool> ExerciseRegistrationByCodeManager::Submit(Ref<Self> self, CredentialsRequestDTO request) {
    try {
        const std::string url = self->currentEndPointUrl->Text(), path = self->verifyCredentialEndPoint->Text();
        Log::Info(fmt::format("Posting to {}/{}", url, path));
        Log::Info(Utils::MaskSecrets(ToJson(request).Dump()));
        const Utils::ApiResponse response =
            co_await StatisticsClient(self->clientCredential).PostDataToAPI(url, path, request, TimeoutMilliseconds);
        Log::Info(fmt::format("Response: {}, Data: {}", ToText(response.succeeded), Utils::ShownBody(response.data)));
        if (!response.succeeded) co_return false;

        const auto answer = ParseJson<ExerciseRegistrationResponse>(response.data);
        if (self) self->exerciseRegistrationResponse = answer;
        co_return true;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Exception while submitting exercise by code: {}", error.what()));
        co_return false;
    }
}

} // namespace Zelvo::Stadistics
