#pragma once

#include "hub/Namespaces.h"

/// The installers that the hub has downloaded. They lie in the persistent folder, under names that the catalogue gives.
namespace Zelvo::Hub::InstallerFiles {

/// Throws std::invalid_argument for a name that is not safe as part of a path.
std::string PathOf(const std::string& fileName);
bool Exists(const std::string& fileName);
/// Deletes the installers of a product's other versions. An empty `currentFileName` deletes nothing.
void RemoveOlder(const std::string& productName, const std::string& currentFileName);

} // namespace Zelvo::Hub::InstallerFiles
