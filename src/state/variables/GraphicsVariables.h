/*
 * Gives materials and meshes their own variable types, with nothing added to the base; CopyTo
 * between the two warns instead of copying.
 */
#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "state/variables/ScriptableVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

class MaterialVariable : public ScriptableVariableOf<Ref<Material>> {};
class MeshVariable : public ScriptableVariableOf<Ref<Mesh>> {};

} // namespace Zelvo::Utils::ScriptableVariables
