#pragma once

#include "hub/login/stores/CredentialStore.h"

namespace Zelvo::Hub {

/// The codes with which someone has logged in online on this machine, in the order of their first use.
class CodeCryptoDataLoader : public CredentialStore<std::vector<std::string>> {
public:
    CodeCryptoDataLoader(std::string dataName, std::string password);

    bool Holds(const std::string& code) const { return std::ranges::count(*Data(), code) > 0; }
    /// False when the record could not be written.
    bool AddUserCodeToEncryptedList(const std::string& code);
    void RemoveUserDataFromEncryptedList(const std::string& code);
    /// Part of construction.
    void RunCompatibilityWithOldCryptoMethod();
};

} // namespace Zelvo::Hub
