#include "services/security/EncipheredFile.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "engine/Engine.h"
#include "services/security/Cryptographer.h"

namespace Zelvo::Security {

std::string EncipheredFile::FileName() const { return Cryptographer::GetMd5Hash(name); }
std::string EncipheredFile::FilePath() const { return Path::Join(App().PersistentDataPath(), FileName()); }
bool EncipheredFile::Exists() const { return Files::Exists(FilePath()); }

std::string EncipheredFile::Read() const {
    return Files::DecodeText(Cryptographer::Crypt(password, Files::ReadBytes(FilePath(), LargestFile), false));
}

void EncipheredFile::Write(std::string_view text) const {
    Files::Replace(FilePath(), Cryptographer::Crypt(password, text, true), Files::Access::OwnerOnly);
}

} // namespace Zelvo::Security
