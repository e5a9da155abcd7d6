#include "hub/RegisterTypes.h"

#include "hub/downloads/JsonDownloader.h"

namespace Zelvo::Hub {

void RegisterDownloadTypes(TypeRegistry& types) { types.Add<JsonDownloader>(); }

} // namespace Zelvo::Hub
