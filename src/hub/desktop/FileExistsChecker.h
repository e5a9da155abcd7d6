#pragma once

#include "state/variables/StringVariable.h"

namespace Zelvo::Utils {

/// Tells a scene whether a data file is on the device, so that it can ask the user to connect and fetch it.
class FileExistsChecker : public Component {
public:
    static void Describe(Type<FileExistsChecker>& type);

    /// Looks for the file whose name is the prefix, the infix and the suffix.
    void CheckFileExists(const std::string& infix);

    SceneEvent<> OnFileNotExists, OnFileExists;

private:
    Ref<StringVariable> pathVariable; ///< The folder to look in.
    std::string prefixFileName = "prefix", suffixFileName = ".json";

    std::string fileName;
};

} // namespace Zelvo::Utils
