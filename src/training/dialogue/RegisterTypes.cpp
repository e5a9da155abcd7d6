/*
 * Adds the dialogue phase, its variable and the dialogue player to the given type registry.
 */
#include "training/RegisterTypes.h"

#include "training/dialogue/DialoguePlayer.h"

namespace Zelvo::Training {

void RegisterDialogueTypes(TypeRegistry& types) {
    using namespace Utils::Systems::DialogueSystem;
    types.Add<DialogueState, DialogueStateVariable, DialoguePlayer>();
}

} // namespace Zelvo::Training
