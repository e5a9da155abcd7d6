#pragma once

#include "hub/Namespaces.h"

/// The installers that the hub has downloaded, under names that the catalogue gives. They lie in a folder of their own
/// inside the persistent folder, so that no such name can reach the hub's other files: its tokens, codes and stores.
namespace Zelvo::Hub::InstallerFiles {

/// Created if need be, for a download.
std::string Folder();
/// Throws std::invalid_argument for a name that is not safe as part of a path.
std::string PathOf(const std::string& fileName);
bool Exists(const std::string& fileName);
/// Deletes the installers of a product's other versions, also those that earlier versions of the hub left in the
/// persistent folder itself. An empty `currentFileName` deletes nothing.
void RemoveOlder(const std::string& productName, const std::string& currentFileName);
/// Deletes an installer that did not install, with a warning, so that it is downloaded afresh rather than offered
/// again. It is not kept, as damaged files are: it is the server's, and a copy would take the room that downloads
/// leave free. A name that is not safe, or a file that is gone, is no error.
void DeleteFailed(const std::string& fileName);

} // namespace Zelvo::Hub::InstallerFiles
