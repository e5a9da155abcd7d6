#pragma once

#include <string>

/// Paths as text; nothing here touches the disk. Both "/" and "\" separate.
namespace Zelvo::Path {

/// An absolute second part wins; an empty part is left out.
std::string Join(std::string_view first, std::string_view second);
template <class... Rest>
std::string Join(std::string_view first, std::string_view second, std::string_view third, const Rest&... rest) {
    return Join(Join(first, second), third, rest...);
}

std::string FileName(std::string_view path);
/// The file name without its last extension.
std::string Stem(std::string_view path);
/// With its dot; empty when there is none.
std::string Extension(std::string_view path);
/// All before the last separator; empty when there is none.
std::string Parent(std::string_view path);

/// The one check of a name from outside, before it becomes one part of a path: it is not empty, "." or "..", and holds
/// no separator or NUL.
bool IsSafeName(std::string_view name);
/// The same check for a relative path from outside, such as "Doors/Fire": "/" separates its parts, and each part
/// passes IsSafeName, so the path can only lead further down from where it is joined.
bool IsSafeRelativePath(std::string_view path);

/// Whether the whole name fits a pattern in which "*" is any run of characters and "?" any one.
bool Matches(std::string_view name, std::string_view pattern);

/// Whether the name is that of the temporary file of a write to a file whose name matches `pattern`:
/// `<file>.<random>.tmp`, the random part being 12 or 32 hexadecimal digits, as Files::Replace, AtomicFile and the
/// record files' writer name it. Such a file is a leftover only where nothing but those writers puts files.
bool IsWriteTemporary(std::string_view name, std::string_view pattern = "*");

} // namespace Zelvo::Path
