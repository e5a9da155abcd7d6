#pragma once

#include "hub/login/api/LoginMessages.h"
#include "hub/login/stores/CredentialStore.h"

namespace Zelvo::Hub {

/// Logins, at most one for each e-mail, the latest last.
struct LoginDataList {
    static void Describe(Type<LoginDataList>& type) { type.Field("list", &LoginDataList::list); }
    /// Letter case counts.
    std::optional<LoginData> GetLoginDataByEmail(const std::string& userEmail) const;

    std::vector<LoginData> list;
};

/// The e-mail logins that have succeeded online on this machine.
class EmailPasswordCryptoDataLoader : public CredentialStore<LoginDataList> {
public:
    EmailPasswordCryptoDataLoader(std::string dataName, std::string password);

    std::optional<LoginData> GetLoginDataByEmail(const std::string& email) const;
    /// False when the record could not be written. Throws std::invalid_argument unless `id` is a decimal integer.
    bool AddUserDataToEncryptedList(const std::string& email, OptionalText userPassword, std::string_view id,
                                    OptionalText name);
    void RemoveUserDataFromEncryptedList(const std::string& email);
    /// Part of construction.
    void RunCompatibilityWithOldCryptoMethod();
};

} // namespace Zelvo::Hub
