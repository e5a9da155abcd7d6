#include "hub/desktop/FileExistsChecker.h"

#include "base/files/Files.h"
#include "base/files/Path.h"

namespace Zelvo::Utils {

void FileExistsChecker::Describe(Type<FileExistsChecker>& type) {
    using Self = FileExistsChecker;
    type.Field("pathVariable", &Self::pathVariable)
        .Field("prefixFileName", &Self::prefixFileName)
        .Field("suffixFileName", &Self::suffixFileName)
        .Field("OnFileNotExists", &Self::OnFileNotExists)
        .Field("OnFileExists", &Self::OnFileExists)
        .Operation("CheckFileExists", &Self::CheckFileExists);
}

void FileExistsChecker::CheckFileExists(const std::string& infix) {
    fileName = prefixFileName + infix + suffixFileName;
    const std::string path = Path::Join(pathVariable->Text(), fileName);
    if (Files::Exists(path)) {
        Log::Info("[FileExistsChecker]: File '" + fileName + "' found at path: " + path);
        OnFileExists.Invoke();
    } else {
        Log::Error("[FileExistsChecker]: File '" + fileName + "' not found at path: " + path +
                   ". Please connect to the internet to download the necessary data.");
        OnFileNotExists.Invoke();
    }
}

} // namespace Zelvo::Utils
