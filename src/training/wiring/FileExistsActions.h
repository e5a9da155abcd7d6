#pragma once

#include "base/files/Files.h"
#include "engine/Engine.h"

namespace Zelvo::Utils::IO {

/// Branches on whether there is a file, and not a folder, at a path.
class FileExistsActions : public Component {
public:
    static void Describe(Type<FileExistsActions>& type) {
        type.Field("_filePath", &FileExistsActions::_filePath)
            .Field("_onFileExists", &FileExistsActions::_onFileExists)
            .Field("_onFileDoesNotExist", &FileExistsActions::_onFileDoesNotExist)
            .Operation("ExecuteActions", &FileExistsActions::ExecuteActions);
    }

    void ExecuteActions() { (Files::Exists(_filePath) ? _onFileExists : _onFileDoesNotExist).Invoke(); }

private:
    std::string _filePath; ///< A relative one begins at the process's working folder.
    SceneEvent<> _onFileExists, _onFileDoesNotExist;
};

} // namespace Zelvo::Utils::IO
