#pragma once

#include "base/files/Files.h"
#include "engine/Engine.h"
#include "services/security/EncipheredFile.h"

namespace ZelvoXRLibrarySubmodule::Security::Scripts {

using namespace Zelvo;

/// One record, kept on the device as enciphered JSON. T can be none: a shared pointer, say. No failure leaves it: what
/// cannot be read is the default record, and a failed write is only logged. A file that cannot be read is left where
/// it is, and set aside, with a warning that names it, by the next write; one that the disk would not give is not
/// written over, and one too large to be a record is set aside at once.
template <class T>
class CryptoDataLoader {
public:
    virtual ~CryptoDataLoader() = default;

    const std::string& DataName() const { return _file.name; }
    /// Points the store at the record of another name. Data stays as it is.
    void SetDataName(std::string name) { _file.name = std::move(name); }
    const std::string& Password() const { return _file.password; }
    void SetPassword(std::string password) { _file.password = std::move(password); }
    const T& Data() const { return _data; }
    void SetData(T data) { _data = std::move(data); }
    void SetDefaultValue() { _data = GetDefaultValue(); }

    virtual bool HasValue() const = 0;
    virtual T GetDefaultValue() const = 0;

    /// Loads the record. The constructor of the final class calls this, as only there the two above can be called.
    void Init() {
        _data = Decrypt();
        if (!HasValue()) Log::Info("No previous encrypted data found. New data created");
    }

    /// Gives what the file holds, and makes it Data. A file that is missing or damaged leaves Data as it is.
    T Decrypt() {
        _unreadName.reset();
        _isUnreadable = false;
        if (!_file.Exists()) {
            Log::Info(DataName() + " cannot be found");
            return GetDefaultValue();
        }
        try {
            std::string text = _file.Read();
            if (text.starts_with('"')) text = Json::Parse(text).AsText();
            // What this writes is never empty, so a file that deciphers to nothing is damaged.
            _isUnreadable = text.empty();
            return _data = text.empty() ? GetDefaultValue() : ParseJson<T>(text);
        } catch (const std::exception& error) {
            _isUnreadable = true;
            Log::Error(
                fmt::format("{} cannot be loaded: {}: {}", DataName(), ShortTypeName(typeid(error)), error.what()));
            // Text that does not parse may only be under another password, and is set aside by the next write. What
            // the disk would not give is never overwritten, and what is too large to be a record is set aside.
            if (dynamic_cast<const UnfitFileError*>(&error) && SetAsideDamaged(GetFilePath(), error.what())) {
                return GetDefaultValue();
            }
            if (dynamic_cast<const FileError*>(&error)) _unreadName = DataName();
            return GetDefaultValue();
        }
    }

    /// `newData` becomes Data in any case. False when it could not be stored; the file then holds the earlier record.
    bool Encrypt(T newData) {
        _data = std::move(newData);
        try {
            if (_unreadName == DataName() && _file.Exists()) throw std::runtime_error("It could not be read before.");
            // What could not be read, damaged or under another password, is kept aside rather than written over.
            if (_isUnreadable && _file.Exists() &&
                !SetAsideDamaged(GetFilePath(), "it could not be read, and a new record takes its place")) {
                throw std::runtime_error("It could not be read, nor set aside.");
            }
            _file.Write(ToJson(_data).Dump());
            _isUnreadable = false;
            return true;
        } catch (const std::exception& error) {
            Log::Info(DataName() + " cannot be persisted");
            Log::Info(error.what());
            return false;
        }
    }

    /// Whether the record was on the device but could not be read, damaged or under another password, when it was last
    /// loaded; until a write replaces it.
    bool IsUnreadable() const { return _isUnreadable; }

    std::string GetFileName() const { return _file.FileName(); }
    std::string GetFilePath() const { return _file.FilePath(); }

    void RemoveFile() const {
        try {
            Files::Delete(GetFilePath());
        } catch (const FileError& error) {
            Log::Error(error.what());
        }
    }

protected:
    CryptoDataLoader(std::string dataName, std::string password) : _file{std::move(dataName), std::move(password)} {}

private:
    Zelvo::Security::EncipheredFile _file;
    T _data{};
    OptionalText _unreadName; ///< Of a record that is on the disk but not in Data.
    bool _isUnreadable = false;
};

} // namespace ZelvoXRLibrarySubmodule::Security::Scripts
