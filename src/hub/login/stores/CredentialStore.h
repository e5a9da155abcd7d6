#pragma once

#include "hub/Namespaces.h"
#include "services/security/CryptoDataLoader.h"

namespace Zelvo::Hub {

/// An enciphered record that always has a value, and that can take over the record of an earlier version of the hub.
template <class Content>
class CredentialStore : public ZelvoXRLibrarySubmodule::Security::Scripts::CryptoDataLoader<std::shared_ptr<Content>> {
public:
    bool HasValue() const final { return this->Data() != nullptr; }
    std::shared_ptr<Content> GetDefaultValue() const final { return std::make_shared<Content>(); }

protected:
    CredentialStore(std::string dataName, std::string password)
        : CredentialStore::CryptoDataLoader(std::move(dataName), std::move(password)) {
        this->Init();
        if (!HasValue()) this->SetDefaultValue();
    }

    bool Save() { return this->Encrypt(this->Data()); }

    /// Hands the former record, if there is one, to `addAll`, and deletes it only when that has stored everything.
    /// One that cannot be read stays where it is.
    void TakeOver(std::string formerName, const std::function<bool(const Content& former)>& addAll) {
        CredentialStore former = *this;
        former.SetDataName(std::move(formerName));
        if (!Files::Exists(former.GetFilePath())) return;
        former.SetData(nullptr);
        former.Decrypt();
        if (former.HasValue() && addAll(*former.Data())) former.RemoveFile();
    }

    /// Removes the entries that match, and writes the record if there were any.
    template <class Entry, class Matches>
    void RemoveFrom(std::vector<Entry>& entries, Matches matches) {
        if (std::erase_if(entries, matches) == 0) {
            Log::Info("LOGIN: No remove necessary because it was not present");
            return;
        }
        Save();
        Log::Info("LOGIN: Existing password removed");
    }
};

} // namespace Zelvo::Hub
