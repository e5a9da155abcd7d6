/*
 * Implements two components that read shared state assets. One adds a row of text for each list
 * item that has none yet, at the start if set so and then on each change. The other compares a
 * variable with an asset when asked, and raises the matching event.
 */
#include "hub/widgets/VariableWatchers.h"

#include "engine/ui/text/Text.h"

namespace Zelvo::Hub {

void StringListLogger::Describe(Type<StringListLogger>& type) {
    using Self = StringListLogger;
    type.Field("logger", &Self::logger)
        .Field("logContentParent", &Self::logContentParent)
        .Field("logTemplate", &Self::logTemplate)
        .Field("spawnAtStart", &Self::spawnAtStart);
}

void StringListLogger::OnStart() {
    if (spawnAtStart) SpawnMissingRows();
}

void StringListLogger::OnDisable() {
    if (logger) logger->OnValueChanged.Remove(this, &StringListLogger::SpawnMissingRows);
}

void StringListLogger::SpawnMissingRows() {
    // The child count is the only record of what has been shown. With 2 children and 5 items, rows
    // 2, 3 and 4 are added; with 5 children and 3 items, nothing happens. An item changed in place
    // keeps its old row.
    for (int row = logContentParent->ChildCount(); row < std::ssize(logger->Items()); ++row) {
        const std::string line = logger->Items()[row];
        // The inactive ones are included so that the text is also found when the template is
        // switched off.
        Instantiate(logTemplate, logContentParent)->GetComponentInChildren<Text>(Include::Inactive)->SetText(line);
    }
}

void CheckAssetObjectVariableWithAssetObject::Describe(Type<CheckAssetObjectVariableWithAssetObject>& type) {
    using Self = CheckAssetObjectVariableWithAssetObject;
    type.Field("_assetObjectVariable", &Self::_assetObjectVariable)
        .Field("_assetObjectToCompare", &Self::_assetObjectToCompare)
        .Field("_onTrueEvent", &Self::_onTrueEvent)
        .Field("_onFalseEvent", &Self::_onFalseEvent)
        .Operation("Check", &Self::Check);
}

void CheckAssetObjectVariableWithAssetObject::Check() {
    const auto& answer = _assetObjectVariable->Value() == _assetObjectToCompare ? _onTrueEvent : _onFalseEvent;
    if (answer) answer->Raise(this);
}

} // namespace Zelvo::Hub
