/*
 * Finds a name beside a file that nothing has yet, and renames the file to it.
 */
#include "base/files/Aside.h"

#include "base/files/Files.h"

#include <fmt/format.h>
#include <sys/stat.h>

namespace Zelvo {
namespace {

bool IsTaken(const std::string& path) {
    struct stat status{};
    // A plain stat would follow a link and report a dangling one as missing.
    return lstat(path.c_str(), &status) == 0;
}

} // namespace

std::string Files::AsideName(const std::string& path, const DateTime& now) {
    const std::string first = fmt::format("{}.corrupt-{}", path, now.Format("yyyyMMdd-HHmmss"));
    std::string name = first;
    // Each number goes after the first name, so "-2" is followed by "-3", not "-2-3".
    for (int number = 2; IsTaken(name); ++number) name = fmt::format("{}-{}", first, number);
    return name;
}

std::string Files::SetAside(const std::string& path, const DateTime& now) {
    std::string aside = AsideName(path, now);
    Move(path, aside);
    return aside;
}

} // namespace Zelvo
