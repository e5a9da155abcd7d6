#include "ui/paging/IteratorIndexEnablerAction.h"

#include "state/logging/DebugManager.h"

namespace Zelvo::Utils::Iterator {

void IteratorIndexEnablerAction::OnCreate() {
    if (_entries.empty())
        DebugManager::LogWarning("No entries assigned in IteratorIndexEnablerAction on " + Name() + ".");
}

void IteratorIndexEnablerAction::Show(int index, bool isShown) {
    if (index < 0 || index >= std::ssize(_entries)) return;
    for (const Ref<SceneObject>& object : _entries[index].objects) {
        if (object) object->SetActive(isShown);
    }
}

} // namespace Zelvo::Utils::Iterator
