#pragma once

#include "base/json/Json.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace Zelvo::Engine {

/// A scene, template or asset file that cannot be used. The message reads "file:line: what is wrong".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ContentError(const std::string& file, int line, const std::string& problem);
};

/// A YAML file of the application's content, as a tree whose nodes know their lines.
struct ContentFile {
    /// The file `<kind>/<name>.yaml` of the first content folder that has it.
    static std::optional<std::string> Locate(std::string_view kind, std::string_view name);
    /// Throws ContentError. Each unquoted `setting:key` is replaced by that value of the application's settings.
    static ContentFile Load(const std::string& path);

    std::string path;
    Json root;
};

} // namespace Zelvo::Engine
