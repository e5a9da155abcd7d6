#pragma once

// Each tells an authoring tool how to leave an object, or its children, when it saves the scene. They do nothing at run
// time.

#include "engine/Engine.h"

namespace ZelvoUtils::Editor::SceneValidators {

class ForceActiveOnSceneSave : public Zelvo::Component {};
class ForceInactiveOnSceneSave : public Zelvo::Component {};
class ForceActiveChildrenOnSceneSave : public Zelvo::Component {};
class ForceInactiveChildrenOnSceneSave : public Zelvo::Component {};

} // namespace ZelvoUtils::Editor::SceneValidators
