#include "device/desktop/packages/Manifest.h"

#include "base/files/Path.h"
#include "base/json/Json.h"

namespace Zelvo::Devices {
namespace {

constexpr std::size_t LongestPath = 1024;

Manifest Read(std::string_view text) try {
    const Json json = Json::Parse(text);
    Manifest manifest{json["id"].AsText(), json["version"].AsText(), json["program"].AsText()};
    if (const Json* arguments = json.Find("arguments")) {
        for (const Json& argument : arguments->Items()) manifest.arguments.push_back(argument.AsText());
    }
    return manifest;
} catch (const JsonError& error) {
    throw PackageError(std::string("The manifest is malformed: ") + error.what());
}

} // namespace

Manifest Manifest::Parse(std::string_view json) {
    Manifest manifest = Read(json);
    if (!Path::IsSafeName(manifest.id)) throw PackageError("The manifest's id is not a plain name.");
    if (manifest.version.empty()) throw PackageError("The manifest has no version.");
    if (!IsPathInsidePackage(manifest.program)) throw PackageError("The manifest's program lies outside the package.");
    return manifest;
}

std::string Manifest::ToJson() const {
    const Json list = Json::Array({arguments.begin(), arguments.end()});
    return Json::Object({{"id", id}, {"version", version}, {"program", program}, {"arguments", list}})
        .Dump(JsonStyle::Indented);
}

bool IsPathInsidePackage(std::string_view path) { return path.size() <= LongestPath && Path::IsSafeRelativePath(path); }

} // namespace Zelvo::Devices
