#include "services/files/FileUtility.h"

#include "base/files/Aside.h"
#include "base/files/Files.h"
#include "base/files/Path.h"
#include "base/text/Utf16.h"
#include "state/logging/DebugManager.h"

namespace Zelvo::Utils {
namespace {

void Warn(std::string_view what, const std::string& path, std::string_view detail) {
    DebugManager::LogWarning(fmt::format("{}: {}. {}", what, path, detail));
}

void WarnOfFailure(const FileError& error, std::string_view otherwise, const std::string& path) {
    Warn(error.IsAccessDenied() ? "No write permission for file" : otherwise, path, error.what());
}

/// A missing file reads as the empty text, as does one that is set aside.
std::string ReadOrEmpty(const std::string& path) {
    try {
        return FileUtilityBase::ReadOrSetAside(path);
    } catch (const FileError& error) {
        if (!error.IsNotFound()) throw;
        return "";
    }
}

void DeleteTemporary(const std::string& path) {
    try {
        if (Files::Exists(path)) Files::Delete(path);
    } catch (const FileError& error) {
        Warn("Could not delete temporary file", path, error.what());
    }
}

/// Moves or copies `path` to its aside name, and logs which it was, or why it could not.
template <class Action>
bool SetAside(const std::string& path, Action action, std::string_view done, std::string_view where,
              std::string_view failed) {
    try {
        const std::string aside = FileUtilityBase::AsideName(path);
        action(path, aside);
        Warn(done, path, fmt::format("{} {}.", where, aside));
        return true;
    } catch (const FileError& error) {
        Warn(failed, path, error.what());
        return false;
    }
}

} // namespace

bool FileUtilityBase::MoveFolderAside(const std::string& path) {
    return SetAside(path, Files::Move, "Folder in the place of file", "It has been moved to",
                    "Could not move aside the folder in the place of file");
}

std::string FileUtilityBase::ReadOrSetAside(const std::string& path) {
    try {
        return Files::ReadSharedText(path);
    } catch (const UnfitFileError& error) {
        const std::string reason = error.Reason();
        if (!SetAside(path, Files::Move, "Set aside file", fmt::format("It is {}. It has been moved to", reason),
                      "Could not move aside file")) {
            throw;
        }
        throw FileError("read", path, ENOENT);
    }
}

bool FileUtilityBase::SaveToFile(std::string_view bytes, const std::string& path) {
    try {
        WriteAtomic(path, bytes);
        return true;
    } catch (const FileError& error) {
        WarnOfFailure(error, "IO error writing file", path);
        return false;
    }
}

void FileUtilityBase::CreateFile(const std::string& path) {
    try {
        if (Files::Exists(path)) return;
        Files::CreateFolder(Path::Parent(path));
        Files::Append(path, "");
    } catch (const FileError& error) {
        Warn(error.IsAccessDenied() ? "No write permission to create file" : "IO error creating file", path,
             error.what());
    }
}

bool FileUtilityBase::BackupCorruptedFile(const std::string& path) {
    // Copied as it is read, so that what is copied is never what a link that took its place since leads to.
    const auto copy = [](const std::string& from, const std::string& to) {
        Files::Replace(to, Files::ReadSharedBytes(from));
    };
    return SetAside(path, copy, "Corrupted file backed up", "Its content is kept in",
                    "Could not back up corrupted file");
}

std::string FileUtilityBase::AsideName(const std::string& path) {
    return Files::AsideName(path, App().GetClock().Now());
}

void FileUtilityBase::WriteAtomic(const std::string& path, std::string_view content) {
    Files::CreateFolder(Path::Parent(path));
    const std::string temporary = fmt::format("{}.{}.tmp", path, Guid::New().Digits());
    try {
        AtomicFile file(path, Files::Access::Default, temporary);
        file.Write(content);
        file.Commit();
    } catch (const FileError&) {
        DeleteTemporary(temporary);
        throw;
    }
}

bool FileUtilityBase::Load(const std::string& path, AnyList& list) {
    if (Files::FolderExists(path) && !MoveFolderAside(path)) return false;
    std::string text;
    try {
        text = ReadOrEmpty(path);
    } catch (const FileError& error) {
        WarnOfFailure(error, "IO error accessing file", path);
        return false;
    }
    if (IsBlank(text)) {
        EmptyFile(path);
        return true;
    }
    // A stray byte costs one character, not the file; and the bytes as they were are kept before it is rewritten.
    if (std::string repaired = ToValidUtf8(text); repaired != text) {
        if (!BackupCorruptedFile(path)) return false;
        text = std::move(repaired);
    }

    try {
        const Json root = Json::Parse(text);
        if (!root.IsArray()) throw JsonError("Content is not a JSON array");
        for (const Json& element : root.Items()) list.Append(element);
        return true;
    } catch (const JsonError& error) {
        list.Clear();
        return Recover(path, text, error.what(), list);
    }
}

bool FileUtilityBase::LoadForChange(const std::string& path, AnyList& list) {
    if (Load(path, list)) return true;
    Warn("File left unchanged", path, "Its records could be neither read nor backed up.");
    return false;
}

bool FileUtilityBase::Recover(const std::string& path, std::string_view json, std::string_view problem, AnyList& list) {
    Warn("Corrupted JSON in file", path, fmt::format("{}. Trying to repair it.", problem));
    const bool isBackedUp = BackupCorruptedFile(path);
    const bool isRepaired = Repair(json, list);
    const Json recovered = list.ToJson();
    if (isRepaired) {
        Warn("File repaired", path, fmt::format("Recovered {} items.", recovered.Items().size()));
    } else {
        Warn("Could not repair file", path, "Content discarded.");
    }
    if (isBackedUp) Save(recovered, path);
    return isBackedUp;
}

bool FileUtilityBase::Repair(std::string_view json, AnyList& list) {
    Json root;
    try {
        root = Json::Parse(json);
    } catch (const JsonError&) {
        return false;
    }
    if (!root.IsArray()) return false;

    for (const Json& element : root.Items()) {
        try {
            if (!element.IsNull()) list.Append(element);
        } catch (const JsonError& error) {
            DebugManager::LogWarning(fmt::format("Discarding corrupted item: {}", error.what()));
        }
    }
    return true;
}

void FileUtilityBase::LoadOne(const std::string& path, const std::function<void(const Json&)>& read) {
    try {
        if (const std::string text = ReadOrEmpty(path); !IsBlank(text)) read(Json::Parse(ToValidUtf8(text)));
    } catch (const JsonError& error) {
        Warn("Corrupted JSON in file", path, error.what());
    } catch (const FileError& error) {
        WarnOfFailure(error, "IO error accessing file", path);
    }
}

} // namespace Zelvo::Utils
