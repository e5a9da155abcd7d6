#include "hub/login/stores/CodeCryptoDataLoader.h"

#include "state/logging/DebugManager.h"

namespace Zelvo::Hub {

CodeCryptoDataLoader::CodeCryptoDataLoader(std::string dataName, std::string password)
    : CredentialStore(std::move(dataName), std::move(password)) {
    RunCompatibilityWithOldCryptoMethod();
}

bool CodeCryptoDataLoader::AddUserCodeToEncryptedList(const std::string& code) {
    if (Holds(code)) {
        DebugManager::Log("Abort Add code to encrypted list. Code is in already");
        return true;
    }
    Data()->push_back(code);
    if (!Save()) {
        Data()->pop_back(); // So that the next use of the code tries again.
        return false;
    }
    DebugManager::Log("Login By Cod: Code added to encrypted list");
    return true;
}

void CodeCryptoDataLoader::RemoveUserDataFromEncryptedList(const std::string& code) {
    RemoveFrom(*Data(), [&](const std::string& used) { return used == code; });
}

void CodeCryptoDataLoader::RunCompatibilityWithOldCryptoMethod() {
    TakeOver("EncryptedCodeLoginListVariable", [this](const std::vector<std::string>& codes) {
        return std::ranges::all_of(codes, [this](const std::string& code) { return AddUserCodeToEncryptedList(code); });
    });
}

} // namespace Zelvo::Hub
