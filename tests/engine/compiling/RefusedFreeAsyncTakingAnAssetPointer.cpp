// A free coroutine that is handed a pointer to an asset could touch it after it died.
#include "engine/scene/objects/Asset.h"
#include "engine/scene/waiting/Async.h"

namespace Zelvo::Engine {

Async<std::string> NameLater(Asset* asset) {
    co_await NextFrame();
    co_return asset->Name();
}

} // namespace Zelvo::Engine
