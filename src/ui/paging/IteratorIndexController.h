#pragma once

#include "ui/paging/IteratorBase.h"

namespace Zelvo::Utils::Iterator {

/// What the IteratorIndexController of the same object does with its indices.
class IIteratorIndexAction {
public:
    virtual ~IIteratorIndexAction() = default;
    virtual void OnSelected(int index) = 0;
    virtual void OnUnselected(int index) = 0;
};

/// Steps through the indices below `_pageCount`, telling every action on its object.
class IteratorIndexController : public IteratorBase {
public:
    static void Describe(Type<IteratorIndexController>& type);

    void SetUp() override;
    int GetIterationCount() const override { return _pageCount; }
    void HideAllActions();

private:
    void UnselectAll() override { HideAllActions(); }
    void Announce(int item, bool isSelected) override;

    int _pageCount = 0;
    std::vector<Ref<IIteratorIndexAction>> _indexActions;
};

} // namespace Zelvo::Utils::Iterator
