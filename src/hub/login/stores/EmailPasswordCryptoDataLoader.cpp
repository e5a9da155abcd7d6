#include "hub/login/stores/EmailPasswordCryptoDataLoader.h"

#include "base/text/Parse.h"

namespace Zelvo::Hub {
namespace {

auto HasEmail(const std::string& email) {
    return [&email](const LoginData& login) { return login.email == email; };
}

} // namespace

std::optional<LoginData> LoginDataList::GetLoginDataByEmail(const std::string& userEmail) const {
    const auto login = std::ranges::find_if(list, HasEmail(userEmail));
    return login == list.end() ? std::nullopt : std::optional(*login);
}

EmailPasswordCryptoDataLoader::EmailPasswordCryptoDataLoader(std::string dataName, std::string password)
    : CredentialStore(std::move(dataName), std::move(password)) {
    RunCompatibilityWithOldCryptoMethod();
}

std::optional<LoginData> EmailPasswordCryptoDataLoader::GetLoginDataByEmail(const std::string& email) const {
    return Data()->GetLoginDataByEmail(email);
}

bool EmailPasswordCryptoDataLoader::AddUserDataToEncryptedList(const std::string& email, OptionalText userPassword,
                                                               std::string_view id, OptionalText name) {
    const std::optional<int> number = ParseInt(id);
    if (!number) throw std::invalid_argument(fmt::format("'{}' is not an account id.", id));

    if (std::erase_if(Data()->list, HasEmail(email)) > 0) {
        Log::Info("LOGIN: Need to remove previous data user to accept password changes");
    }
    Data()->list.push_back({email, std::move(userPassword), *number, std::move(name)});
    if (!Save()) return false;
    Log::Info("LOGIN: Password added to encrypted list");
    return true;
}

void EmailPasswordCryptoDataLoader::RemoveUserDataFromEncryptedList(const std::string& email) {
    RemoveFrom(Data()->list, HasEmail(email));
}

void EmailPasswordCryptoDataLoader::RunCompatibilityWithOldCryptoMethod() {
    TakeOver("EncryptedPassword", [this](const LoginDataList& former) {
        return std::ranges::all_of(former.list, [this](const LoginData& login) {
            return AddUserDataToEncryptedList(ToText(login.email), login.password, ToText(login.id), login.name);
        });
    });
}

} // namespace Zelvo::Hub
