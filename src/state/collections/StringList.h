#pragma once

#include "state/variables/ScriptableVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

/// A variable whose list grows in place, so that everyone who holds the list sees the change.
template <class Item>
class ListVariable : public ScriptableVariableOf<SharedList<Item>> {
public:
    static void Describe(Type<ListVariable>& type) {
        type.template Base<ScriptableVariableOf<SharedList<Item>>>()
            .Operation("AddItem", &ListVariable::AddItem)
            .Operation("ClearList", &ListVariable::ClearList);
    }

    /// The held list; an empty one for none.
    const std::vector<Item>& Items() const {
        static const std::vector<Item> none;
        return this->Value() ? *this->Value() : none;
    }

    /// Raises the change events, even under a lock.
    void AddItem(Item newItem) {
        if (!EnsureList()) return;
        this->Value()->push_back(std::move(newItem));
        this->SetValueAndNotify(this->Value());
    }

    /// Raises no event, unless it first has to make the list.
    void ClearList() {
        if (EnsureList()) this->Value()->clear();
    }

private:
    /// False when a lock leaves the variable without a list.
    bool EnsureList() {
        if (!this->Value()) this->SetValue(std::make_shared<std::vector<Item>>());
        return this->Value() != nullptr;
    }
};

class StringList : public ListVariable<std::string> {};

/// A list of variables that reads as their texts, joined.
class StringVariableList : public ListVariable<Ref<ScriptableVariable>> {
public:
    static void Describe(Type<StringVariableList>& type);

    std::string ValueToString() const override;

    std::string separator;
};

} // namespace Zelvo::Utils::ScriptableVariables
