/*
 * Adds the one integer-only operation to what the shared link base already describes.
 */
#include "state/references/LinkVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

void IntLink::Describe(Type<IntLink>& type) {
    type.Base<LinkVariable<int, IntVariable>>().Operation("ModifyValueBy", &IntLink::ModifyValueBy);
}

} // namespace Zelvo::Utils::ScriptableVariables
