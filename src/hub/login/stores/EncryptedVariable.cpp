#include "hub/login/stores/EncryptedVariable.h"

#include "hub/settings/SerializableVariable.h"
#include "services/security/EncipheredFile.h"

namespace Zelvo::Hub {

void EncryptedVariable::Describe(Type<EncryptedVariable>& type) {
    type.Base<StringVariable>()
        .Field("machineId", &EncryptedVariable::machineId)
        .Operation("Encrypt", &EncryptedVariable::Encrypt)
        .Operation("Decrypt", &EncryptedVariable::Decrypt);
}

void EncryptedVariable::Encrypt() const {
    const Security::EncipheredFile file{Name(), machineId->Text()};
    PersistVariable(*this, [&](const std::string& json) { file.Write(json); });
}

void EncryptedVariable::Decrypt() {
    const Security::EncipheredFile file{Name(), machineId->Text()};
    // Noise may only be under another password, and is left for the next write, as the enciphered stores leave it.
    RestoreVariable(*this, file.FilePath(), [&] { return file.Read(); }, WhenDamaged::Leave);
}

} // namespace Zelvo::Hub
