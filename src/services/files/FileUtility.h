#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils {

/// The part of FileUtility that does not depend on the record type. Failures of the disk are logged, never thrown.
class FileUtilityBase {
public:
    /// False when it was not written; the file then keeps what it held.
    static bool SaveToFile(std::string_view bytes, const std::string& path);
    /// An empty file, unless there is one already.
    static void CreateFile(const std::string& path);
    /// Makes it an empty list.
    static void EmptyFile(const std::string& path) { SaveToFile("[]", path); }
    /// Copies it to "<path>.corrupt-<date>-<time>", or to that name with "-2", "-3"... when it is taken, so that no
    /// copy is written over; and logs where. The copies stay. False when that failed.
    static bool BackupCorruptedFile(const std::string& path);
    /// "<path>.corrupt-<date>-<time>", or with "-2", "-3"... after it, whichever is not taken yet: where to keep what
    /// could not be read, so that nothing kept is written over. Whoever uses it holds the lock of its folder.
    static std::string AsideName(const std::string& path);
    /// A folder where the file should be holds none of its records: it is moved, whole, to AsideName, so that the file
    /// can be made anew. Logs where; false when it could not be moved.
    static bool MoveFolderAside(const std::string& path);
    /// Creates the folder, and replaces the file all at once. This one throws FileError.
    static void WriteAtomic(const std::string& path, std::string_view content);
    /// The text of a file that another program may have put there, read as Files::ReadSharedText reads it. One that is
    /// no plain file of a sound size (a link, a pipe, a device) is moved, itself, to AsideName, with a warning, so that
    /// the file can be made anew; it then reads as missing: a FileError that is not found. Throws FileError, and the
    /// UnfitFileError when the thing could not be moved. Whoever uses it holds the lock of its folder.
    static std::string ReadOrSetAside(const std::string& path);

protected:
    /// A list of records, as the untyped code needs to handle it.
    class AnyList {
    public:
        virtual ~AnyList() = default;
        /// Throws JsonError when the node is no record.
        virtual void Append(const Json& node) = 0;
        virtual void Clear() = 0;
        virtual Json ToJson() const = 0;
    };

    /// False when the file may hold more than was read, and so must not be overwritten.
    static bool Load(const std::string& path, AnyList& list);
    /// As Load, and says so in the log when the change has to be dropped.
    static bool LoadForChange(const std::string& path, AnyList& list);
    static bool Repair(std::string_view json, AnyList& list);
    static void LoadOne(const std::string& path, const std::function<void(const Json&)>& read);
    static bool Save(const Json& json, const std::string& path) {
        return SaveToFile(json.Dump(JsonStyle::Indented), path);
    }

private:
    static bool Recover(const std::string& path, std::string_view json, std::string_view problem, AnyList& list);
};

/// JSON files that hold a list of T, or one T. A reader never sees a half-written file, and a list that no longer
/// parses is copied aside and repaired element by element. Nothing is locked: one thread at a time uses a file.
/// Each operation that writes gives whether the file now holds the change.
template <class T>
class FileUtility : public FileUtilityBase {
public:
    /// An element may be none, as a file may hold null.
    using Item = std::shared_ptr<T>;
    using List = std::vector<Item>;
    /// The index of the record that stands for the item, or -1.
    using IndexFinder = std::function<int(const List& list, const Item& item)>;

    using FileUtilityBase::SaveToFile;
    static bool SaveToFile(const List& data, const std::string& path) { return Save(Engine::ToJson(data), path); }
    static bool SaveToFile(const Item& data, const std::string& path) { return Save(Engine::ToJson(data), path); }

    /// Empty when the file cannot be read. A missing file is created.
    static List LoadListFromFile(const std::string& path) {
        Records records;
        Load(path, records);
        return std::move(records.items);
    }

    /// For a caller that will save the list again: none when the file may hold more than could be read.
    static std::optional<List> TryLoadListFromFile(const std::string& path) {
        Records records;
        return Load(path, records) ? std::optional(std::move(records.items)) : std::nullopt;
    }

    /// None when the file is missing, unreadable or damaged.
    static Item LoadFromFile(const std::string& path) {
        Item item;
        LoadOne(path, [&](const Json& json) { item = FromJson<Item>(json); });
        return item;
    }

    /// The elements of a well-formed array that are records; none for any other text.
    static std::optional<List> TryRepairList(std::string_view json) {
        Records records;
        return Repair(json, records) ? std::optional(std::move(records.items)) : std::nullopt;
    }

    static bool InsertOnFile(const List& newItems, const std::string& path) {
        return Change(path, [&](List& list) { list.insert(list.end(), newItems.begin(), newItems.end()); });
    }

    static bool InsertOnFile(const Item& newItem, const std::string& path) { return InsertOnFile(List{newItem}, path); }

    /// Replaces the record that stands for the item, or appends it.
    static bool UpdateOnFile(const Item& newItem, const std::string& path, const IndexFinder& getItemIndex) {
        return newItem && Change(path, [&](List& list) {
                   const int index = getItemIndex(list, newItem);
                   (index == -1 ? list.emplace_back() : list.at(index)) = newItem;
               });
    }

    static bool RemoveFromFile(const Item& itemToRemove, const std::string& path, const IndexFinder& getItemIndex) {
        return itemToRemove && Change(path, [&](List& list) {
                   const int index = getItemIndex(list, itemToRemove);
                   if (index >= 0 && index < std::ssize(list)) list.erase(list.begin() + index);
               });
    }

    /// Lets `edit` change the list, and writes it once: the file holds all of the change or none of it.
    template <class Edit>
    static bool Change(const std::string& path, Edit edit) {
        Records records;
        if (!LoadForChange(path, records)) return false;
        edit(records.items);
        return SaveToFile(records.items, path);
    }

private:
    struct Records final : AnyList {
        void Append(const Json& node) override { items.push_back(FromJson<Item>(node)); }
        void Clear() override { items.clear(); }
        Json ToJson() const override { return Engine::ToJson(items); }

        List items;
    };
};

} // namespace Zelvo::Utils
