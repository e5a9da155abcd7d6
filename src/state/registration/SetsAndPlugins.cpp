/*
 * Hands the type registry the runtime sets with their helpers and listeners, and the plug-ins that
 * save and load values.
 */
#include "state/plugins/ActionCallerPlugin.h"
#include "state/plugins/DeserializePlugin.h"
#include "state/plugins/StringListSerializeAsLogPlugin.h"
#include "state/registration/Topics.h"
#include "state/sets/RuntimeSetContainsActions.h"
#include "state/sets/RuntimeSetListeners.h"
#include "state/sets/SetComponents.h"

namespace Zelvo::State {

void RegisterSetsAndPlugins(TypeRegistry& types) {
    types.Add<AssetObjectRuntimeSet, BoolVariableRuntimeSet, SceneObjectRuntimeSet, ScriptableVariableRuntimeSet,
              StringVariableRuntimeSet>();
    types.Add<ScriptableDataHolder, BoolVariableRuntimeCopy, SceneObjectRuntimeSetChildrenFiller,
              RuntimeSetContainsActions>();
    types.Add<RuntimeSetListener, BoolVariableRuntimeSetListener, ScriptableVariableRuntimeSetListener>();

    // Five plug-ins save but only four load: StringListSerializeAsLogPlugin has no partner in the
    // next call. A new kind of value that is to be read back needs an entry in both.
    types.Add<BoolSerializePlugin, IntSerializePlugin, StringSerializePlugin, StringListSerializePlugin,
              StringListSerializeAsLogPlugin>();
    types.Add<BoolDeserializePlugin, IntDeserializePlugin, StringDeserializePlugin, StringListDeserializePlugin>();
    types.Add<ActionCallerPluginAsset>();
}

} // namespace Zelvo::State
