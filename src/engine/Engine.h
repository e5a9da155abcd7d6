#pragma once

// All that a component or an asset is written with. This is also the precompiled header.

#include "base/geometry/Math.h"
#include "base/text/Format.h"
#include "engine/scene/application/Application.h"
#include "engine/scene/application/DamagedFiles.h"
#include "engine/scene/description/JsonMapping.h"
#include "engine/scene/description/TypeRegistry.h"
#include "engine/scene/events/SceneEvent.h"
#include "engine/scene/objects/Asset.h"
#include "engine/scene/objects/Instantiate.h"
#include "engine/scene/objects/LayerMask.h"
#include "engine/scene/objects/Transform.h"
#include "engine/scene/waiting/Completion.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zelvo {
using namespace Engine;
}
