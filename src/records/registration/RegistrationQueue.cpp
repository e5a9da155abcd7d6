/*
 * Keeps registrations until the server has taken them, in a variable for the running application
 * and in a file for later ones. Append adds to the variable, and the caller posts what it returns.
 * Confirm then removes the posted entries from both places, while a failed post has the variable
 * merged into the file. Entries are matched by pointer in the variable and by key in the file.
 */
#include "records/registration/RegistrationQueue.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "records/SharedFiles.h"
#include "services/files/FileUtility.h"

#include <cerrno>

namespace Zelvo::Stadistics {

template <class Request>
auto QueueSerializePlugin<Request>::Queued(const Variable& variable) const -> List {
    try {
        return Read(variable).Entries();
    } catch (const std::exception& error) {
        // A file that cannot be read gives an empty list, so loading goes on with what the
        // variable has.
        DebugManager::Log(fmt::format("{} cannot be loaded: {}", variable.Name(), error.what()));
        return {};
    }
}

template <class Request>
bool QueueSerializePlugin<Request>::IsUnique(const Entry& entry, const List& list) const {
    return std::ranges::none_of(list, [&](const auto& other) { return other && other->Key() == entry.Key(); });
}

template <class Request>
Request QueueSerializePlugin<Request>::Read(const Variable& variable, bool isRewriting) const {
    try {
        if (isRewriting && Files::FolderExists(this->Location()) &&
            !Utils::FileUtilityBase::MoveFolderAside(this->Location())) {
            throw FileError("read", this->Location(), EISDIR);
        }
        const std::string text = isRewriting ? Utils::FileUtilityBase::ReadOrSetAside(this->Location())
                                             : Files::ReadSharedText(this->Location());
        Request queued = IsBlank(text) ? Request() : ParseJson<std::optional<Request>>(text).value_or(Request());
        // Rewrite dereferences the entries without a test, so null ones must be gone by here.
        std::erase(queued.Entries(), nullptr);
        return queued;
    } catch (const FileError& error) {
        // A file that does not exist is an empty queue; other file errors go up, so that a rewrite
        // does not replace what it could not read.
        if (!error.IsNotFound()) throw;
    } catch (const JsonError&) {
        Log::Error(variable.Name() + " no puede ser deserializado, se crea uno nuevo");
        // What it held is kept beside it before the new one takes its place; when that fails, it is not replaced.
        if (isRewriting && !Utils::FileUtilityBase::BackupCorruptedFile(this->Location())) throw;
    }
    return {};
}

template <class Request>
void QueueSerializePlugin<Request>::Merge(const List& pending, List& queued) const {
    for (const auto& entry : pending) {
        if (!entry) continue;
        // Where keys are equal, the entry already in the file stays and the pending one is
        // dropped.
        if (IsUnique(*entry, queued)) {
            queued.push_back(entry);
        } else {
            Log::Info("El dato ya existe y no se añadirá.");
        }
    }
}

template <class Request>
void QueueSerializePlugin<Request>::Rewrite(const Variable& variable, const List& posted) {
    try {
        const std::string path = this->Location();
        // Held until the function ends, so that it spans reading, merging and replacing.
        const FolderLock lock = Records::LockToWrite(path);
        if (!lock.IsBusy()) Records::DeleteLeftovers(Path::Parent(path), Path::FileName(path));
        Request queued = Read(variable, true);
        // With nothing posted every entry counts as unique, so a plain save removes none.
        std::erase_if(queued.Entries(), [&](const auto& entry) { return !IsUnique(*entry, posted); });
        // Merging comes after the removal, so an entry added during the post is kept even if its
        // key was among those posted.
        if (variable.Value()) Merge(variable.Value()->Entries(), queued.Entries());

        if (queued.Entries().empty() && !posted.empty()) return Files::Delete(path);
        Files::Replace(path, ToJson(queued).Dump(JsonStyle::Indented));
    } catch (const std::exception& error) {
        Log::Info(variable.Name() + " no puede ser persistido");
        Log::Info(error.what());
    }
}

template <class Request>
void RegistrationQueue<Request>::LoadWith(Ref<IScriptableVariablePlugin> reader) const {
    const List earlier = Pending();
    _variable->ExecutePlugin(reader);
    // Puts the earlier entries back and takes out what the reader left in the variable. With a
    // waiting and a and b in the file, only b is added, giving a, b.
    Adopt(std::exchange(Pending(), earlier));
}

template <class Request>
Request RegistrationQueue<Request>::Append(typename Request::Entry entry) const {
    Pending().push_back(std::make_shared<typename Request::Entry>(std::move(entry)));
    // The list is copied but its pointers are shared, which lets Confirm recognise these entries.
    return {Pending()};
}

template <class Request>
void RegistrationQueue<Request>::Confirm(Request posted) const {
    // This must come before Dequeue, which would otherwise merge the posted entries back into the
    // file.
    std::erase_if(Pending(), [&](const auto& entry) { return std::ranges::count(posted.Entries(), entry) > 0; });
    _writer->Dequeue(*_variable, posted.Entries());
}

template <class Request>
auto RegistrationQueue<Request>::Pending() const -> List& {
    if (!_variable->Value()) _variable->ForceValueWithoutNotify(std::make_shared<Request>());
    return _variable->Value()->Entries();
}

template <class Request>
void RegistrationQueue<Request>::Adopt(const List& queued) const {
    for (const auto& entry : queued) {
        if (entry && _writer->IsUnique(*entry, Pending())) Pending().push_back(entry);
    }
}

// The templates' bodies are in this source file, so a further request type needs its own two lines
// here.
template class QueueSerializePlugin<CredentialsRequestDTO>;
template class QueueSerializePlugin<UserRegistrationRequestDTO>;
template class RegistrationQueue<CredentialsRequestDTO>;
template class RegistrationQueue<UserRegistrationRequestDTO>;

} // namespace Zelvo::Stadistics
