#include "sandbox/Content.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "base/json/Json.h"

#include <fmt/format.h>

namespace Zelvo::Servers {
namespace {

/// Fills structs from JSON. A missing key keeps its default; an unknown one is refused, as it is likely a slip.
class ContentReader {
public:
    explicit ContentReader(std::string folder) : _folder(std::move(folder)) {}

    void Read(const Json& node, Content& to) {
        Fields(node, "clientCode", to.clientCode, "hubPath", to.hubPath, "isLoginByCodeEnabled",
               to.isLoginByCodeEnabled, "accounts", to.accounts, "codes", to.codes, "catalogue", to.catalogue, "files",
               to.files);
    }

private:
    void Read(const Json& node, Account& to) {
        Fields(node, "id", to.id, "email", to.email, "password", to.password, "firstName", to.firstName, "lastName",
               to.lastName, "group", to.group, "platformVersion", to.platformVersion);
    }

    void Read(const Json& node, LoginCode& to) {
        Fields(node, "id", to.id, "code", to.code, "type", to.type, "group", to.group, "platformVersion",
               to.platformVersion, "machine", to.machine);
    }

    void Read(const Json& node, CatalogueEntry& to) {
        Fields(node, "name", to.name, "displayName", to.displayName, "description", to.description, "company",
               to.company, "companionVersion", to.companionVersion, "isVisible", to.isVisible, "isComingSoon",
               to.isComingSoon, "groups", to.groups, "builds", to.builds, "pictures", to.pictures);
    }

    void Read(const Json& node, Build& to) {
        Fields(node, "platform", to.platform, "version", to.version, "bundleId", to.bundleId, "package", to.package);
    }

    void Read(const Json& node, Picture& to) { Fields(node, "key", to.key, "image", to.image); }

    void Read(const Json& node, Download& to) {
        Fields(node, "name", to.name, "bytes", to.bytes, "path", to.path);
        if (to.name.empty()) to.name = Path::FileName(to.path);
        if (!to.path.empty()) to.path = Path::Join(_folder, to.path);
    }

    static void Read(const Json& node, std::string& to) { to = node.AsText(); }
    static void Read(const Json& node, int& to) { to = node.AsInt(); }
    static void Read(const Json& node, bool& to) { to = node.AsBool(); }

    template <class T>
    void Read(const Json& node, std::vector<T>& to) {
        for (const Json& item : node.Items()) Read(item, to.emplace_back());
    }

    /// Takes keys and their fields in turns.
    template <class... KeysAndFields>
    void Fields(const Json& node, KeysAndFields&... keysAndFields) {
        for (const Json::Member& member : node.Members()) {
            try {
                Assign(member, keysAndFields...);
            } catch (const JsonError& error) {
                throw JsonError(fmt::format("{}: {}", member.key, error.what()));
            }
        }
    }

    template <class Field, class... Rest>
    void Assign(const Json::Member& member, const char* key, Field& field, Rest&... rest) {
        member.key == key ? Read(member.value, field) : Assign(member, rest...);
    }
    static void Assign(const Json::Member&) { throw JsonError("unknown key"); }

    std::string _folder;
};

} // namespace

Content LoadContent(const std::string& path) {
    Content content;
    ContentReader(Path::Parent(path)).Read(Json::Parse(Files::ReadText(path)), content);
    return content;
}

} // namespace Zelvo::Servers
