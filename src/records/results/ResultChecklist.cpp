#include "records/results/ResultChecklist.h"

namespace Zelvo::Tasks {
namespace {

void Show(Image& image, Color color) {
    image.SetColor(color);
    image.SetEnabled(true);
    image.Owner().SetActive(true);
}

void SetShown(Ref<SceneObject> object, bool isShown) {
    if (object) object->SetActive(isShown);
}

} // namespace

void ResultChecklistObject::Describe(Type<ResultChecklistObject>& type) {
    using Self = ResultChecklistObject;
    type.Field("_usingPreconfiguredObject", &Self::_usingPreconfiguredObject)
        .Field("_translationDictionary", &Self::_translationDictionary)
        .Field("_labelText", &Self::_labelText)
        .Field("_evaluationIcon", &Self::_evaluationIcon)
        .Field("_correctEvaluationSprite", &Self::_correctEvaluationSprite)
        .Field("_incorrectEvaluationSprite", &Self::_incorrectEvaluationSprite)
        .Field("_correctColor", &Self::_correctColor)
        .Field("_incorrectColor", &Self::_incorrectColor)
        .Field("_correctEvaluationObject", &Self::_correctEvaluationObject)
        .Field("_incorrectEvaluationObject", &Self::_incorrectEvaluationObject)
        .Field("_incompleteEvaluationObject", &Self::_incompleteEvaluationObject)
        .Field("_databasePrefix", &Self::_databasePrefix)
        .Field("_highlight", &Self::_highlight)
        .Field("_highlightColor", &Self::_highlightColor)
        .Field("_onLabelUpdate", &Self::_onLabelUpdate)
        .Operation("Setup", &Self::Setup)
        .Operation("DisplayAsPassed", &Self::DisplayAsPassed)
        .Operation("DisplayAsFailed", &Self::DisplayAsFailed)
        .Operation("DisplayAsIncomplete", &Self::DisplayAsIncomplete)
        .Operation("EnableHighlight", &Self::EnableHighlight)
        .Operation("DisableHighlight", &Self::DisableHighlight);
}

void ResultChecklistObject::OnEnable() {
    if (!_translationDictionary) return;
    _translationDictionary->OnValueChanged.Add(this, &ResultChecklistObject::Relabel);
    Relabel();
}

void ResultChecklistObject::OnDisable() {
    if (_translationDictionary) _translationDictionary->OnValueChanged.Remove(this, &ResultChecklistObject::Relabel);
}

void ResultChecklistObject::Setup(std::string id) {
    currentId = std::move(id);
    Relabel();
}

void ResultChecklistObject::Relabel() {
    if (currentId) _labelText->SetText(_translationDictionary->GetValue(_databasePrefix + *currentId));
}

void ResultChecklistObject::Display(Verdict verdict) {
    const bool isPassed = verdict == Verdict::Passed;
    if (_usingPreconfiguredObject) {
        SetShown(_correctEvaluationObject, isPassed);
        SetShown(_incorrectEvaluationObject, verdict == Verdict::Failed);
        SetShown(_incompleteEvaluationObject, verdict == Verdict::Incomplete);
    } else if (verdict == Verdict::Incomplete) {
        _evaluationIcon->SetEnabled(false);
    } else {
        _evaluationIcon->SetSprite(isPassed ? _correctEvaluationSprite : _incorrectEvaluationSprite);
        Show(*_evaluationIcon, isPassed ? _correctColor : _incorrectColor);
    }
    _onLabelUpdate.Invoke();
}

void ResultChecklistObject::EnableHighlight() { Show(*_highlight, _highlightColor); }

void ChecklistWriter::Describe(Type<ChecklistWriter>& type) {
    type.Field("_checklistTemplate", &ChecklistWriter::_checklistTemplate)
        .Field("_checklistParent", &ChecklistWriter::_checklistParent);
}

Ref<ResultChecklistObject> ChecklistWriter::AddLine(std::string_view itemName, bool isPassed) const {
    std::vector<std::string> pieces = Split(itemName, "_");
    if (pieces.size() > 2) pieces.erase(pieces.begin(), pieces.end() - 2);
    const Ref<ResultChecklistObject> line = Instantiate(_checklistTemplate, _checklistParent);
    line->Setup(Join(pieces, "_"));
    isPassed ? line->DisplayAsPassed() : line->DisplayAsFailed();
    return line;
}

void ResultChecklistGenerator::Describe(Type<ResultChecklistGenerator>& type) {
    type.Base<ChecklistWriter>()
        .Field("_checklistsToShow", &ResultChecklistGenerator::_checklistsToShow)
        .Operation("GenerateChecklist", &ResultChecklistGenerator::GenerateChecklist);
}

void ResultChecklistGenerator::GenerateChecklist() {
    for (const auto& item : std::vector(_checklistsToShow->Items())) AddLine(item->Name(), item->Value());
}

void ResultScreenChecklistBuilder::Describe(Type<ResultScreenChecklistBuilder>& type) {
    using Self = ResultScreenChecklistBuilder;
    type.Base<ChecklistWriter>()
        .Field("_failedChecks", &Self::_failedChecks)
        .Field("_passedChecks", &Self::_passedChecks)
        .Field("TaskLabels", &Self::TaskLabels)
        .Operation("BuildChecklist", &Self::BuildChecklist);
}

void ResultScreenChecklistBuilder::BuildChecklist() {
    struct Check {
        std::string name;
        DateTime time;
        bool isPassed;
    };
    std::vector<Check> checks;
    for (const auto& [name, time] : _failedChecks->ItemsWithTimestamp()) checks.push_back({name, time, false});
    for (const auto& [name, time] : _passedChecks->ItemsWithTimestamp()) checks.push_back({name, time, true});
    std::ranges::stable_sort(checks, {}, &Check::time);

    std::vector<Ref<ResultChecklistObject>> lines;
    lines.reserve(checks.size());
    for (const Check& check : checks) lines.push_back(AddLine(check.name, check.isPassed));
    TaskLabels = std::move(lines);
}

} // namespace Zelvo::Tasks
