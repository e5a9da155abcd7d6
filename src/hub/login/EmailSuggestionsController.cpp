#include "hub/login/EmailSuggestionsController.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "hub/settings/Console.h"
#include "services/http/Secrets.h"

namespace Zelvo::Hub {

void EmailSuggestionsController::Describe(Type<EmailSuggestionsController>& type) {
    using Self = EmailSuggestionsController;
    type.Base<ComponentWithNetworkFeatures>()
        .Field("currentEmailSuggestionseEndPoint", &Self::currentEmailSuggestionseEndPoint)
        .Field("fileName", &Self::fileName)
        .Field("pathToEmailSuggestionsFile", &Self::pathToEmailSuggestionsFile)
        .Field("currentMachineId", &Self::currentMachineId)
        .Field("emailSuggestionsList", &Self::emailSuggestionsList)
        .Field("offlineEmailSuggestions", &Self::offlineEmailSuggestions)
        .Operation("TryGetEmailSuggestions", &Self::TryGetEmailSuggestions)
        .Operation("GetEmailSuggestionsFromApi", &Self::GetEmailSuggestionsFromApi);
}

void EmailSuggestionsController::TryGetEmailSuggestions() {
    RunAfterNetworkChecked([this] { GetEmailSuggestionsFromApi(); });
}

OwnedAsync<> EmailSuggestionsController::GetEmailSuggestionsApiCall() {
    if (IsNetworkAvailable()) {
        const HTTPResponse response = co_await AuthenticationRequest(GetEmailSuggestionsURL()).BuildAsync();
        offlineEmailSuggestions = !Accept(response);
    } else {
        DebugManager::Log("Abort Get suggestions emails because is a offline session.");
        Suggest(GetEmailSuggestionsFromLocal());
    }
}

std::string EmailSuggestionsController::GetEmailSuggestionsURL() const {
    return UrlForMachine(currentEmailSuggestionseEndPoint->Text(), currentMachineId->Text());
}

std::vector<std::string> EmailSuggestionsController::GetEmailSuggestionsFromLocal() const {
    return ReadLocalCopy(FilePath(), "Email suggestions file not found", ParseJson<std::vector<std::string>>)
        .value_or(std::vector<std::string>());
}

void EmailSuggestionsController::PersistEmailSuggestionList(const std::vector<std::string>& emails) const {
    TryWithData("persisting", [&] {
        SetAsideIfDamaged(FilePath(), LargestLocalCopy());
        Files::Replace(FilePath(), ToJson(emails).Dump(JsonStyle::Indented));
    });
}

std::optional<EmailSuggestionsResult>
EmailSuggestionsController::DeserializeEmailSuggestionResult(const std::string& data) {
    try {
        auto result = ParseJson<EmailSuggestionsResult>(data);
        if (!result.data || !result.data->emails || !result.data->emails->data) throw JsonError("there is no list");
        return result;
    } catch (const JsonError& error) {
        Log::Error(fmt::format("Email suggestion deserialization error: {} -> {}", error.what(), ShownBody(data)));
        return std::nullopt;
    }
}

void EmailSuggestionsController::OnNetworkBecameUnavailable() {
    Log::Info("WIP: Soy EmailSuggestionsController y sé que ha cambiado el día o el estado de la conexión.");
}

bool EmailSuggestionsController::Accept(const HTTPResponse& response) {
    if (!response.succeeded) {
        Log::Info(fmt::format("[EmailSuggestionsController] Error: {} {}", response.httpStatusCode,
                              Utils::ShownBody(response.data)));
        return false;
    }
    const std::optional<EmailSuggestionsResult> result = DeserializeEmailSuggestionResult(response.data);
    if (!result) return false;

    const std::vector<std::string>& emails = *result->data->emails->data;
    Suggest(emails);
    PersistEmailSuggestionList(emails);
    DebugManager::Log("Email Suggestions finished");
    return true;
}

void EmailSuggestionsController::Suggest(std::vector<std::string> emails) {
    emailSuggestionsList->SetValue(std::make_shared<std::vector<std::string>>(std::move(emails)));
}

std::string EmailSuggestionsController::FilePath() const {
    return Path::Join(pathToEmailSuggestionsFile->Text(), fileName->Text());
}

} // namespace Zelvo::Hub
