#pragma once

#include "engine/ui/drawing/Image.h"
#include "engine/ui/text/Text.h"
#include "state/collections/StringDictionary.h"
#include "state/sets/AssetSets.h"

namespace Zelvo::Tasks {

/// One line of a result screen's checklist: a translated label and a verdict. The verdict is shown either by one of
/// three objects, or by the sprite and colour of an icon.
class ResultChecklistObject : public Component {
public:
    static void Describe(Type<ResultChecklistObject>& type);

    /// Labels it with the translation of the prefix and this id, now and whenever the dictionary changes.
    void Setup(std::string id);
    void DisplayAsPassed() { Display(Verdict::Passed); }
    void DisplayAsFailed() { Display(Verdict::Failed); }
    void DisplayAsIncomplete() { Display(Verdict::Incomplete); }
    void EnableHighlight();
    void DisableHighlight() { _highlight->SetEnabled(false); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Verdict { Passed, Failed, Incomplete };

    void Relabel();
    void Display(Verdict verdict);

    bool _usingPreconfiguredObject = false;
    Ref<StringDictionary> _translationDictionary;
    Ref<Text> _labelText;
    Ref<Image> _evaluationIcon;
    Ref<Sprite> _correctEvaluationSprite, _incorrectEvaluationSprite;
    Color _correctColor = Color::White, _incorrectColor = Color::White;
    Ref<SceneObject> _correctEvaluationObject, _incorrectEvaluationObject, _incompleteEvaluationObject;
    std::string _databasePrefix = "RES_TXT_CHK_";
    Ref<Image> _highlight;
    Color _highlightColor = Color::White;
    SceneEvent<> _onLabelUpdate; ///< After each change of the verdict.
    OptionalText currentId;
};

/// Adds lines to a checklist. Nothing clears those that are there.
class ChecklistWriter : public Component {
public:
    static void Describe(Type<ChecklistWriter>& type);

protected:
    /// The line's id is the last two pieces of the name, between underscores; a name with fewer is its own id.
    Ref<ResultChecklistObject> AddLine(std::string_view itemName, bool isPassed) const;

private:
    Ref<ResultChecklistObject> _checklistTemplate;
    Ref<Transform> _checklistParent;
};

/// Makes a checklist of a set of bool variables, in the set's order.
class ResultChecklistGenerator : public ChecklistWriter {
public:
    static void Describe(Type<ResultChecklistGenerator>& type);

    void GenerateChecklist();

private:
    Ref<BoolVariableRuntimeSet> _checklistsToShow;
};

/// Makes a checklist of what failed and what passed, in the order in which that happened.
class ResultScreenChecklistBuilder : public ChecklistWriter {
public:
    static void Describe(Type<ResultScreenChecklistBuilder>& type);

    /// At equal times, failures come first.
    void BuildChecklist();

    std::vector<Ref<ResultChecklistObject>> TaskLabels; ///< The lines of the last build.

private:
    Ref<RuntimeSet> _failedChecks, _passedChecks;
};

} // namespace Zelvo::Tasks
