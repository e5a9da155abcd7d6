#pragma once

#include "hub/Namespaces.h"
#include "state/collections/StringList.h"
#include "state/events/ScriptableEvent.h"
#include "state/variables/ObjectVariables.h"

namespace Zelvo::Hub {

/// Shows a growing list of texts, a row for each. While enabled it adds the rows that are missing; it removes none.
class StringListLogger : public Component {
public:
    static void Describe(Type<StringListLogger>& type);

protected:
    void OnEnable() override { logger->OnValueChanged.Add(this, &StringListLogger::SpawnMissingRows); }
    void OnStart() override;
    void OnDisable() override;

private:
    void SpawnMissingRows();

    Ref<StringList> logger;
    Ref<Transform> logContentParent; ///< Each of its children counts as a row.
    Ref<SceneObject> logTemplate;    ///< With a Text on or below its root.
    bool spawnAtStart = true;
};

/// Raises one of two events, by whether a variable holds a certain asset.
class CheckAssetObjectVariableWithAssetObject : public Component {
public:
    static void Describe(Type<CheckAssetObjectVariableWithAssetObject>& type);
    void Check();

private:
    Ref<AssetObjectVariable> _assetObjectVariable;
    Ref<Asset> _assetObjectToCompare;
    Ref<ScriptableEvent> _onTrueEvent, _onFalseEvent; ///< Either may be left out.
};

} // namespace Zelvo::Hub
