/*
 * Registers what a set offers without its item type being known: Add and Remove take a plain
 * Object here, and the typed set checks it on arrival.
 */
#include "state/sets/RuntimeSet.h"

namespace Zelvo::Utils::RuntimeSets {

void RuntimeSet::Describe(Type<RuntimeSet>& type) {
    type.Field("OnItemAdded", &RuntimeSet::OnItemAdded)
        .Field("OnItemListAdded", &RuntimeSet::OnItemListAdded)
        .Field("OnItemRemoved", &RuntimeSet::OnItemRemoved)
        .Property("ItemCount", &RuntimeSet::ItemCount)
        .Operation("Add", &RuntimeSet::Add)
        .Operation("Remove", &RuntimeSet::Remove)
        .Operation("Clear", &RuntimeSet::Clear);
}

} // namespace Zelvo::Utils::RuntimeSets
