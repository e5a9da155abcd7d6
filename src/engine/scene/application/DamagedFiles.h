#pragma once

#include "base/files/Files.h"
#include "base/json/Json.h"

#include <exception>
#include <string>

namespace Zelvo::Engine {

/// Whether a failure to take a file in means that what the file holds is damaged, rather than that the disk failed:
/// bytes that do not parse as what the file keeps, or more than it may hold, or something that is no plain file.
inline bool IsDamage(const std::exception& error) {
    return dynamic_cast<const JsonError*>(&error) || dynamic_cast<const UnfitFileError*>(&error);
}

/// The one way to deal with a file of the program's own that is damaged: it is moved aside, where nothing writes over
/// it (see Files::AsideName), and a warning names both, with `problem`; the program then goes on as though the file
/// were missing, and may make it anew. False when it could not be moved, which is told too: it must then not be written
/// over. Any thread.
bool SetAsideDamaged(const std::string& path, std::string_view problem);

} // namespace Zelvo::Engine
