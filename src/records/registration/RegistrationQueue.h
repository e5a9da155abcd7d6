#pragma once

#include "base/ScopeExit.h"
#include "records/registration/StatisticsApi.h"
#include "state/plugins/DeserializePlugin.h"
#include "state/plugins/SerializePlugin.h"

namespace Zelvo::Stadistics {

/// Writes a queue file: the registrations that the server has not taken yet, one for each key. Running it merges the
/// variable's entries into the file. A damaged file is replaced once a copy of it is kept beside it; one that cannot be
/// read is left as it is.
template <class Request>
class QueueSerializePlugin : public SerializePlugin<std::shared_ptr<Request>> {
public:
    using Entry = typename Request::Entry;
    using List = std::vector<std::shared_ptr<Entry>>;
    using Variable = ScriptableVariableOf<std::shared_ptr<Request>>;

    /// What the file holds; nothing when it cannot be read.
    List Queued(const Variable& variable) const;
    /// Takes the keys of `posted` out of the file, and keeps in it what the variable still has. With nothing left, the
    /// file is deleted.
    void Dequeue(const Variable& variable, const List& posted) { Rewrite(variable, posted); }

    virtual bool IsUnique(const Entry& entry, const List& list) const;

    void Serialize() override { Rewrite(*this->_variable, {}); }

private:
    /// Throws when there is a file that cannot be read. For a rewrite, a damaged file is first copied aside, and a
    /// folder in its place moved aside.
    Request Read(const Variable& variable, bool isRewriting = false) const;
    void Merge(const List& pending, List& queued) const;
    void Rewrite(const Variable& variable, const List& posted);
};

class CredentialsRequestDTOSerializePlugin : public QueueSerializePlugin<CredentialsRequestDTO> {};
class UserRegistrationRequestDTOSerializePlugin : public QueueSerializePlugin<UserRegistrationRequestDTO> {};
class CredentialsRequestDTODeserializePlugin : public DeserializePlugin<std::shared_ptr<CredentialsRequestDTO>> {};
class UserRegistrationRequestDTODeserializePlugin
    : public DeserializePlugin<std::shared_ptr<UserRegistrationRequestDTO>> {};

/// The registrations that are waiting: in a variable, and behind it in a queue file. It only names those two assets, so
/// a copy can see a request through when its component is gone.
template <class Request>
class RegistrationQueue {
public:
    using Writer = QueueSerializePlugin<Request>;
    using List = typename Writer::List;

    RegistrationQueue(Ref<typename Writer::Variable> variable, Ref<Writer> writer)
        : _variable(variable), _writer(writer) {}

    /// Both add the file's entries to those that the variable has from an earlier scene.
    void Load() const { Adopt(_writer->Queued(*_variable)); }
    void LoadWith(Ref<IScriptableVariablePlugin> reader) const;

    /// Adds an entry, and gives all that are waiting now, to be posted.
    Request Append(typename Request::Entry entry) const;
    /// The server has taken these. Whatever was added meanwhile goes on waiting.
    void Confirm(Request posted) const;
    /// A guard for a post: unless `isTaken` is set by then, its end saves what is waiting. So that happens after a
    /// failure, and also when the application quits before the answer has come.
    [[nodiscard]] auto SaveUnless(const bool& isTaken) const {
        return ScopeExit([this, &isTaken] {
            if (!isTaken) Contained(nullptr, [this] { _variable->ExecutePlugin(_writer); });
        });
    }

private:
    List& Pending() const;
    void Adopt(const List& queued) const;

    Ref<typename Writer::Variable> _variable;
    Ref<Writer> _writer;
};

} // namespace Zelvo::Stadistics
