#pragma once

#include "ui/paging/IteratorIndexController.h"

namespace Zelvo::Utils::Iterator {

/// Shows the objects of the selected index's entry, and hides those of the one before.
class IteratorIndexEnablerAction : public Component, public IIteratorIndexAction {
public:
    struct IndexEntry {
        static void Describe(Type<IndexEntry>& type) { type.Field("objects", &IndexEntry::objects); }

        std::vector<Ref<SceneObject>> objects;
    };

    static void Describe(Type<IteratorIndexEnablerAction>& type) {
        type.Field("_entries", &IteratorIndexEnablerAction::_entries);
    }

    void OnSelected(int index) override { Show(index, true); }
    void OnUnselected(int index) override { Show(index, false); }

protected:
    void OnCreate() override;

private:
    void Show(int index, bool isShown);

    std::vector<IndexEntry> _entries;
};

} // namespace Zelvo::Utils::Iterator
