#pragma once

namespace Zelvo::Utils::DataManager {

/// Marks a class whose assets an authoring tool may manage. Nothing reads it at run time.
struct ManageableDataAttribute {};

} // namespace Zelvo::Utils::DataManager
