/*
 * Hands the type registry the variables, collections and links, grouped by the kind of value they
 * hold.
 */
#include "state/collections/SerializableStringDictionary.h"
#include "state/collections/StringDictionary.h"
#include "state/collections/StringList.h"
#include "state/references/LinkVariable.h"
#include "state/registration/Topics.h"
#include "state/spatial/TransformDataVariable.h"
#include "state/spatial/TransformVariable.h"
#include "state/variables/EnumVariable.h"
#include "state/variables/GraphicsVariables.h"
#include "state/variables/ObjectVariables.h"
#include "state/variables/TimestampVariable.h"

namespace Zelvo::State {

void RegisterVariables(TypeRegistry& types) {
    types.Add<BoolVariable, IntVariable, FloatVariable, StringVariable, EnumVariable, TimestampVariable>();
    types.Add<AssetObjectVariable, ObjectList, MaterialVariable, MeshVariable>();
    types.Add<Vector3Variable, TransformVariable, TransformDataVariable>();
    types.Add<StringList, StringVariableList, StringDictionary, SerializableStringDictionary>();
    // LinkVariable is a template and does not appear itself, only the five kinds built on it. A
    // link for another value type needs a class of its own in LinkVariable.h and a place in this
    // list.
    types.Add<BoolLink, FloatLink, IntLink, StringLink, Vector3Link>();
}

} // namespace Zelvo::State
