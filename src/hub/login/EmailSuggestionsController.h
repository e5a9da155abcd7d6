#pragma once

#include "hub/login/api/LoginMessages.h"
#include "services/network/ComponentWithNetworkFeatures.h"
#include "state/collections/StringList.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Hub {

/// Gives the login form the e-mail addresses that are known for this machine: the server's when online, and otherwise
/// those of the last good answer. A request that fails changes neither the list nor its copy.
class EmailSuggestionsController : public ComponentWithNetworkFeatures {
public:
    static void Describe(Type<EmailSuggestionsController>& type);

    /// Waits for the first network check.
    void TryGetEmailSuggestions();
    void GetEmailSuggestionsFromApi() { GetEmailSuggestionsApiCall(); }
    OwnedAsync<> GetEmailSuggestionsApiCall();
    std::string GetEmailSuggestionsURL() const;

    /// Empty when the copy is missing or damaged.
    std::vector<std::string> GetEmailSuggestionsFromLocal() const;
    void PersistEmailSuggestionList(const std::vector<std::string>& emails) const;
    /// What it gives holds a list of addresses.
    static std::optional<EmailSuggestionsResult> DeserializeEmailSuggestionResult(const std::string& data);

    bool offlineEmailSuggestions = false; ///< The last request failed.

protected:
    void OnNetworkBecameUnavailable() override;
    void OnNetworkBecameAvailable() override { OnNetworkBecameUnavailable(); }

private:
    bool Accept(const HTTPResponse& response);
    void Suggest(std::vector<std::string> emails);
    std::string FilePath() const;

    Ref<StringVariable> currentEmailSuggestionseEndPoint;
    Ref<StringVariable> fileName, pathToEmailSuggestionsFile;
    Ref<StringVariable> currentMachineId;
    Ref<StringList> emailSuggestionsList;
};

} // namespace Zelvo::Hub
