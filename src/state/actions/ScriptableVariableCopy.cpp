/*
 * Copies the value of one variable to another when both are present and of the same class.
 * CopyValue refreshes the permission, then offers the pair to one typed helper per supported kind.
 */
#include "state/actions/VariableModifiers.h"
#include "state/spatial/Vector3Variable.h"
#include "state/variables/FloatVariable.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Utils::ScriptableVariables::Modifiers {
namespace {

// Does nothing unless the source casts to Kind, so CopyValue can try the kinds in turn. The target
// needs no cast, as the types have been found identical by then.
template <class Kind>
void CopyIfOfKind(Ref<ScriptableVariable> from, Ref<ScriptableVariable> to) {
    if (const Ref<Kind> typed = from.As<Kind>()) typed->CopyTo(to);
}

} // namespace

void ScriptableVariableCopy::Describe(Type<ScriptableVariableCopy>& type) {
    type.Field("_copyFrom", &ScriptableVariableCopy::_copyFrom)
        .Field("_copyTo", &ScriptableVariableCopy::_copyTo)
        .Field("_copyAllowed", &ScriptableVariableCopy::_copyAllowed)
        .Operation("CopyValue", &ScriptableVariableCopy::CopyValue)
        .Operation("CheckIfCopyIsAllowed", &ScriptableVariableCopy::CheckIfCopyIsAllowed);
}

void ScriptableVariableCopy::CopyValue() {
    CheckIfCopyIsAllowed();
    // A missing variable ends up here too, not only a difference of types.
    if (!_copyAllowed) return DebugManager::LogError("Variables must be of the same type!");

    CopyIfOfKind<BoolVariable>(_copyFrom, _copyTo);
    CopyIfOfKind<StringVariable>(_copyFrom, _copyTo);
    CopyIfOfKind<IntVariable>(_copyFrom, _copyTo);
    CopyIfOfKind<FloatVariable>(_copyFrom, _copyTo);
    CopyIfOfKind<Vector3Variable>(_copyFrom, _copyTo);
}

} // namespace Zelvo::Utils::ScriptableVariables::Modifiers
