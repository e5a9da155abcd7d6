#pragma once

#include "base/json/Json.h"

#include <cstdint>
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

/// The setting `scenes.<name>`: a whole number of at least 1, or `fallback` where none is given. Throws ContentError
/// for any other value.
std::int64_t SceneSetting(std::string_view name, std::int64_t fallback);

/// A YAML file of the application's content, as a tree whose nodes know their lines.
struct ContentFile {
    /// What one file may hold, unless the settings `scenes.largestFileBytes` and `scenes.mostValues` say otherwise: no
    /// hand writes a file near either, and a file that goes past one would take the memory of thousands of its size.
    static constexpr std::int64_t LargestBytes = std::int64_t{16} << 20;
    static constexpr std::int64_t MostValues = 1'000'000; ///< Of the tree: scalars, lists and maps.

    /// The file `<kind>/<name>.yaml` of the first content folder that has it.
    static std::optional<std::string> Locate(std::string_view kind, std::string_view name);
    /// Throws ContentError, also for what is no plain file (a pipe; a link is followed), that holds more than the
    /// bounds above, or that the memory does not hold. Each unquoted `setting:key` is replaced by that value of the
    /// application's settings.
    static ContentFile Load(const std::string& path);

    std::string path;
    Json root;
};

} // namespace Zelvo::Engine
