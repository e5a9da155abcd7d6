#pragma once

#include "engine/scene/events/Closures.h"
#include "engine/ui/controls/Selectable.h"
#include "state/variables/BoolVariable.h"
#include "state/variables/IntVariable.h"

namespace Zelvo::Interfaces {

/// Two lists of buttons, entry i of each standing for item i. A click moves an item to the other list, by showing and
/// hiding the buttons' parents; picked items stand in the order they were picked.
class SelectionPanel : public Component {
public:
    static void Describe(Type<SelectionPanel>& type);

    void Select(int buttonIndex) { SetPicked(buttonIndex, true); }
    void Deselect(int buttonIndex) { SetPicked(buttonIndex, false); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetPicked(int index, bool isPicked);

    std::vector<Ref<Button>> _selectableButtons, _selectedButtons;
    Ref<IntVariable> _itemsSelected;
    std::vector<int> _picked;
    Closures _clicks;
};

/// Shows the start button only when something is picked and the last page is reached.
class StartButtonActivator : public Component {
public:
    static void Describe(Type<StartButtonActivator>& type);

protected:
    void OnCreate() override;

private:
    void Refresh() { _startButton->SetActive(_itemsSelected->Value() > 0 && _atLastPage->Value()); }

    Ref<BoolVariable> _atLastPage;
    Ref<IntVariable> _itemsSelected;
    Ref<SceneObject> _startButton;
};

} // namespace Zelvo::Interfaces
