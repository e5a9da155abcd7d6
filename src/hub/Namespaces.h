#pragma once

// The hub's classes live in several namespaces. With this header each sees the others and the engine unqualified.

#include "engine/Engine.h"

namespace ZelvoRarOD::Data::Models {}
namespace ZelvoRarOD::Managers {}
namespace ZelvoLauncher::Data::Classes {}
namespace ZelvoLauncher::Data::LauncherDatabase::Models {}
namespace ZelvoLauncher::Utils {}
namespace Zelvo::Utils {}

namespace Zelvo::Hub {
using namespace Zelvo::Utils;
using namespace ZelvoRarOD::Data;
using namespace ZelvoRarOD::Data::Models;
using namespace ZelvoRarOD::Managers;
using namespace ZelvoLauncher::Data::Classes;
using namespace ZelvoLauncher::Data::LauncherDatabase::Models;
using namespace ZelvoLauncher::Utils;
} // namespace Zelvo::Hub

namespace ZelvoRarOD {
using namespace Zelvo;
using namespace Zelvo::Hub;
} // namespace ZelvoRarOD

namespace ZelvoLauncher {
using namespace Zelvo;
using namespace Zelvo::Hub;
} // namespace ZelvoLauncher
