#include "state/plugins/ActionCallerPlugin.h"
#include "state/plugins/DeserializePlugin.h"
#include "state/plugins/StringListSerializeAsLogPlugin.h"
#include "state/registration/Topics.h"
#include "state/sets/AssetSets.h"
#include "state/sets/SceneObjectRuntimeSet.h"

namespace Zelvo::State {

void RegisterSetsAndPlugins(TypeRegistry& types) {
    types.Add<AssetObjectRuntimeSet, BoolVariableRuntimeSet, SceneObjectRuntimeSet, ScriptableVariableRuntimeSet,
              StringVariableRuntimeSet>();

    types.Add<BoolSerializePlugin, IntSerializePlugin, StringSerializePlugin, StringListSerializePlugin,
              StringListSerializeAsLogPlugin>();
    types.Add<BoolDeserializePlugin, IntDeserializePlugin, StringDeserializePlugin, StringListDeserializePlugin>();
    types.Add<ActionCallerPluginAsset>();
}

} // namespace Zelvo::State
