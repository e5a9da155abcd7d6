/*
 * Walks a dotted key level by level: "servers.catalogue" finds "servers", then "catalogue" inside
 * it; a missing part gives null.
 */
#include "engine/scene/application/Settings.h"

namespace Zelvo::Engine {

const Json* Settings::Find(std::string_view key) const {
    const Json* level = &values;
    while (level && level->IsObject()) {
        const std::size_t dot = key.find('.');
        level = level->Find(key.substr(0, dot));
        if (dot == std::string_view::npos) return level;
        key.remove_prefix(dot + 1);
    }
    return nullptr;
}

} // namespace Zelvo::Engine
