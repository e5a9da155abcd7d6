/*
 * Finds content files and reads a YAML document into a Json tree whose nodes know their lines, for
 * use in messages. ContentFile::Load checks the size and the bytes, then the parser calls
 * TreeBuilder, which keeps the open lists and maps on a stack and attaches each to its parent when
 * it closes. Plain scalars may be replaced by settings on the way. Errors of the parser and of
 * file access, and a lack of memory, leave Load as ContentError.
 */
#include "engine/scene/content/ContentFile.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "base/text/Parse.h"
#include "engine/scene/application/Application.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <set>
#include <sstream>

namespace Zelvo::Engine {
namespace {

constexpr std::size_t MaxDepth = 200;
constexpr std::string_view SettingPrefix = "setting:";

/// Turns the parser's events into a tree.
class TreeBuilder final : public YAML::EventHandler {
public:
    TreeBuilder(const std::string& path, std::int64_t mostValues) : _path(path), _mostValues(mostValues) {}

    Json TakeRoot() { return std::move(_root); }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    // The parser counts lines from 0, people from 1.
    void OnNull(const YAML::Mark& at, YAML::anchor_t) override { Put(nullptr, at.line + 1); }
    void OnAlias(const YAML::Mark& at, YAML::anchor_t) override { Fail(at.line + 1, "use a template, not an alias"); }

    void OnScalar(const YAML::Mark& at, const std::string& tag, YAML::anchor_t, const std::string& text) override {
        // The parser gives a plain scalar the tag "?", so 5 becomes a number, while "5" in quotes,
        // or a scalar with a tag of its own, stays text.
        const bool isQuoted = tag != "?";
        Put(isQuoted ? Json(text) : Plain(text, at.line + 1), at.line + 1);
    }

    void OnSequenceStart(const YAML::Mark& at, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
        Open(Json::Array(), at.line + 1);
    }
    void OnMapStart(const YAML::Mark& at, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
        Open(Json::Object(), at.line + 1);
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    struct Level {
        Json node;
        std::optional<Json> key; ///< Of a map, while it waits for the value.
        // Finds a repeated key without a search through the members.
        std::set<std::string> keys;
    };

    [[noreturn]] void Fail(int line, const std::string& problem) const { throw ContentError(_path, line, problem); }

    Json Plain(const std::string& text, int line) const {
        if (text == "true" || text == "false") return text == "true";
        // The set of characters keeps words such as nan and inf as text. A version such as 1.0.0
        // passes it, but is no number to ParseDouble and stays text as well.
        if (text.find_first_not_of("0123456789+-.eE") == std::string::npos && ParseDouble(text))
            return Json::Number(text);
        if (!text.starts_with(SettingPrefix)) return text;

        const std::string key = text.substr(SettingPrefix.size());
        const Json* value = App().GetSettings().Find(key);
        if (!value) Fail(line, fmt::format("the setting '{}' is missing", key));
        // The setting may be of any kind, even a map, and its copy stands in the place of the
        // scalar.
        return *value;
    }

    void Open(Json node, int line) {
        // 200 levels may be open at once; the 201st fails.
        if (_open.size() >= MaxDepth) Fail(line, "nested too deeply");
        Count(line);
        node.mark.line = line;
        _open.push_back({std::move(node)});
    }

    void Close() {
        Json node = std::move(_open.back().node);
        _open.pop_back();
        // Read beforehand, since the arguments of a call have no fixed order and the move might
        // come first.
        const int line = node.mark.line;
        Put(std::move(node), line);
    }

    // Keys count too: a map holding only "a: 1" makes three, the map, the key and the value. A
    // file with exactly the permitted number passes.
    void Count(int line) {
        if (++_values > _mostValues) {
            Fail(line, fmt::format("the file holds more than {} values (the setting scenes.mostValues)", _mostValues));
        }
    }

    void Put(Json node, int line) {
        if (!node.IsArray() && !node.IsObject()) Count(line); // a list or a map was counted when it opened
        node.mark.line = line;
        if (_open.empty()) {
            _root = std::move(node);
        } else if (_open.back().node.IsArray()) {
            _open.back().node.Add(std::move(node));
        } else {
            PutInMap(_open.back(), std::move(node));
        }
    }

    // Called in turn with a key and its value: the first call stores the key, the second pairs the
    // two and clears it for the next.
    void PutInMap(Level& map, Json node) const {
        if (map.key) {
            node.mark.line = map.key->mark.line; // where a person looks for the field
            map.node.Members().push_back({map.key->Scalar(), std::move(node)});
            map.key.reset();
            return;
        }
        if (node.IsNull() || node.IsArray() || node.IsObject()) Fail(node.mark.line, "a key must be a name");
        if (!map.keys.insert(node.Scalar()).second) Fail(node.mark.line, "'" + node.Scalar() + "' is given twice");
        map.key = std::move(node);
    }

    // Only a reference: the path given to the constructor must outlive the builder.
    const std::string& _path;
    std::int64_t _mostValues, _values = 0;
    std::vector<Level> _open;
    Json _root;
};

} // namespace

ContentError::ContentError(const std::string& file, int line, const std::string& problem)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, problem)) {}

// The first content folder with the file wins, and a name refused as a relative path counts as not
// found. A folder bearing the file's name throws, so that a later content folder does not quietly
// step in.
std::optional<std::string> ContentFile::Locate(std::string_view kind, std::string_view name) {
    if (!Path::IsSafeRelativePath(name)) return std::nullopt;
    for (const std::string& folder : App().GetSettings().contentFolders) {
        std::string path = fmt::format("{}/{}/{}.yaml", folder, kind, name);
        if (Files::Exists(path)) return path;
        if (Files::FolderExists(path)) throw ContentError(path + ": a folder in the place of the file");
    }
    return std::nullopt;
}

// A missing setting gives the fallback. One that is not a whole number throws JsonError inside and
// ends at the same message as one below 1.
std::int64_t SceneSetting(std::string_view name, std::int64_t fallback) {
    const std::string key = fmt::format("scenes.{}", name);
    const Json* given = App().GetSettings().Find(key);
    try {
        const std::int64_t value = given ? given->AsInt64() : fallback;
        if (value >= 1) return value;
    } catch (const JsonError&) { // NOLINT(bugprone-empty-catch): told below
    }
    throw ContentError(fmt::format("the setting {} must be a whole number of at least 1", key));
}

ContentFile ContentFile::Load(const std::string& path) {
    const std::int64_t largest = SceneSetting("largestFileBytes", LargestBytes);
    try {
        std::string bytes;
        try {
            bytes = Files::ReadText(path, largest);
        } catch (const UnfitFileError& error) {
            // Only an excess of size is reworded, to name the setting that governs it; other
            // errors go on outward.
            if (error.Code() != EFBIG) throw;
            throw ContentError(fmt::format("{}: the file is larger than {} bytes (the setting scenes.largestFileBytes)",
                                           path, largest));
        }
        // The parser would take it for something else, and say what that is.
        if (const std::size_t nul = bytes.find('\0'); nul != std::string::npos) {
            throw ContentError(path, static_cast<int>(std::count(bytes.begin(), bytes.begin() + nul, '\n')) + 1,
                               "the file holds a NUL byte");
        }
        std::istringstream text(std::move(bytes));
        TreeBuilder builder(path, SceneSetting("mostValues", MostValues));
        // Reads one document; whatever follows it in the file is not looked at.
        YAML::Parser(text).HandleNextDocument(builder);
        return {path, builder.TakeRoot()};
    } catch (const YAML::Exception& error) {
        // Takes msg and not what(), which would give the position a second time.
        throw ContentError(path, error.mark.line + 1, error.msg);
    } catch (const FileError& error) {
        throw ContentError(error.what());
    } catch (const std::bad_alloc&) {
        throw ContentError(path + ": there is not enough memory to read the file");
    }
}

} // namespace Zelvo::Engine
