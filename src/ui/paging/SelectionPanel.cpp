#include "ui/paging/SelectionPanel.h"

namespace Zelvo::Interfaces {
namespace {

Transform& EntryOf(Ref<Button> button) { return *button->GetTransform().Parent(); }

} // namespace

void SelectionPanel::Describe(Type<SelectionPanel>& type) {
    type.Field("_selectableButtons", &SelectionPanel::_selectableButtons)
        .Field("_selectedButtons", &SelectionPanel::_selectedButtons)
        .Field("_itemsSelected", &SelectionPanel::_itemsSelected)
        .Operation("Select", &SelectionPanel::Select)
        .Operation("Deselect", &SelectionPanel::Deselect);
}

void SelectionPanel::OnEnable() {
    _itemsSelected->SetValue(0);
    // What was picked before goes back on offer, or it would be in neither list.
    for (const int picked : std::exchange(_picked, {})) EntryOf(_selectableButtons[picked]).Owner().SetActive(true);
    for (int i = 0; i < std::ssize(_selectableButtons); ++i) {
        EntryOf(_selectedButtons.at(i)).Owner().SetActive(false);
        _clicks.Add(_selectableButtons[i]->OnClick, [this, i] { Select(i); });
        _clicks.Add(_selectedButtons[i]->OnClick, [this, i] { Deselect(i); });
    }
}

void SelectionPanel::OnDisable() {
    _clicks.Clear();
    for (const auto* buttons : {&_selectableButtons, &_selectedButtons}) {
        for (const Ref<Button>& button : *buttons) {
            if (button) button->OnClick.RemoveAll();
        }
    }
}

void SelectionPanel::SetPicked(int index, bool isPicked) {
    EntryOf(_selectableButtons.at(index)).Owner().SetActive(!isPicked);
    Transform& picked = EntryOf(_selectedButtons.at(index));
    picked.Owner().SetActive(isPicked);
    std::erase(_picked, index);
    if (isPicked) {
        picked.SetAsLastSibling();
        _picked.push_back(index);
    }
    _itemsSelected->ModifyValueBy(isPicked ? 1 : -1);
}

void StartButtonActivator::Describe(Type<StartButtonActivator>& type) {
    type.Field("_atLastPage", &StartButtonActivator::_atLastPage)
        .Field("_itemsSelected", &StartButtonActivator::_itemsSelected)
        .Field("_startButton", &StartButtonActivator::_startButton);
}

void StartButtonActivator::OnCreate() {
    _startButton->SetActive(false);
    _atLastPage->OnValueChanged.Add(this, &StartButtonActivator::Refresh);
    _itemsSelected->OnValueChanged.Add(this, &StartButtonActivator::Refresh);
}

} // namespace Zelvo::Interfaces
