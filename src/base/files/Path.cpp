/*
 * Splits, joins, checks and matches paths as plain text. Extension is built on Stem, and Stem on
 * FileName, so the three agree on where a name is cut. The checks and the pattern match work on
 * views and copy nothing.
 */
#include "base/files/Path.h"

#include <algorithm>
#include <cctype>

namespace Zelvo::Path {
namespace {

constexpr std::string_view Separators = "/\\";
constexpr std::size_t None = std::string_view::npos;

} // namespace

std::string Join(std::string_view first, std::string_view second) {
    if (first.empty() || second.starts_with('/')) return std::string(second);
    const bool needsSeparator = !second.empty() && Separators.find(first.back()) == None;
    return std::string(first).append(needsSeparator ? "/" : "").append(second);
}

// Without a separator, npos + 1 wraps to 0, so the whole path is the name.
std::string FileName(std::string_view path) { return std::string(path.substr(path.find_last_of(Separators) + 1)); }

std::string Stem(std::string_view path) {
    const std::string name = FileName(path);
    // Without a dot, npos keeps the whole name; ".cfg" has an empty stem and is all extension.
    return name.substr(0, name.rfind('.'));
}

std::string Extension(std::string_view path) { return FileName(path).substr(Stem(path).size()); }

std::string Parent(std::string_view path) {
    const std::size_t last = path.find_last_of(Separators);
    // A separator at the very start is kept, so the parent of "/a" is "/".
    return last == None ? "" : std::string(path.substr(0, last == 0 ? 1 : last));
}

bool IsSafeName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of(Separators) == None &&
           name.find('\0') == None;
}

bool IsSafeRelativePath(std::string_view path) {
    for (std::size_t end = 0;; path.remove_prefix(end + 1)) {
        end = path.find('/');
        if (!IsSafeName(path.substr(0, end))) return false;
        if (end == None) return true;
    }
}

// With "a.b.c" against "*.c", the star first takes nothing; each mismatch then sends `p` back to
// just after the star and lets the star take one character more, until ".c" lines up with the end.
// Earlier stars need no second try, so there is no recursion.
bool Matches(std::string_view name, std::string_view pattern) {
    // On a mismatch only the last star needs to take one more character.
    std::size_t n = 0, p = 0, afterStar = None, starEnd = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            afterStar = ++p;
            starEnd = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (afterStar != None) {
            p = afterStar;
            n = ++starEnd;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of('*', p) == None;
}

bool IsWriteTemporary(std::string_view name, std::string_view pattern) {
    constexpr std::string_view Suffix = ".tmp";
    if (!name.ends_with(Suffix)) return false;
    name.remove_suffix(Suffix.size());
    const std::size_t dot = name.rfind('.');
    // Something must be left in front of the random part to be the file's name.
    if (dot == std::string_view::npos || dot == 0) return false;
    const std::string_view random = name.substr(dot + 1);
    const bool isRandom = (random.size() == 12 || random.size() == 32) && std::ranges::all_of(random, [](char c) {
                              return std::isxdigit(static_cast<unsigned char>(c)) != 0;
                          });
    return isRandom && Matches(name.substr(0, dot), pattern);
}

} // namespace Zelvo::Path
