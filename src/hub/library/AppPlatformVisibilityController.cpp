#include "hub/library/AppPlatformVisibilityController.h"

namespace Zelvo::Hub {

void AppPlatformVisibilityController::Describe(Type<AppPlatformVisibilityController>& type) {
    using Self = AppPlatformVisibilityController;
    type.Field("visibilityFilters", &Self::visibilityFilters)
        .Field("filterOperation", &Self::filterOperation)
        .Field("subscribeToAppChanges", &Self::subscribeToAppChanges)
        .Field("onNotProductsAvailableEvent", &Self::onNotProductsAvailableEvent)
        .Field("onProductsAvailableEvent", &Self::onProductsAvailableEvent)
        .Operation("Init", &Self::Init)
        .Operation("Refresh", &Self::Refresh);
}

void AppPlatformVisibilityController::Init(AppButtonList currentAppButtons) {
    _currentAppButtons = currentAppButtons ? currentAppButtons : std::make_shared<std::vector<Ref<AppButton>>>();
    _watchers.clear();
    if (!subscribeToAppChanges) return;
    for (const Ref<AppButton>& button : *_currentAppButtons) {
        if (!button || !button->GetAppStatus()) continue;
        Watcher& watcher = _watchers.emplace_back();
        watcher.controller = this;
        watcher.button = button;
        button->GetAppStatus()->OnStatusChanged.Add(&watcher, &Watcher::HandleStatusChanged);
    }
}

void AppPlatformVisibilityController::Refresh() {
    const AppButtonList buttons = _currentAppButtons;
    (buttons->empty() ? onNotProductsAvailableEvent : onProductsAvailableEvent).Invoke();
    for (const Ref<AppButton>& button : *buttons) RefreshButton(button);
}

void AppPlatformVisibilityController::RefreshButton(Ref<AppButton> button) const {
    if (button) button->Owner().SetActive(Passes(button->AppName()));
}

bool AppPlatformVisibilityController::Passes(const std::string& appName) const {
    const auto passes = [&](const Ref<IAppFilter>& filter) { return filter->Filter(appName); };
    if (filterOperation == FilterOperation::OR) return std::ranges::any_of(visibilityFilters, passes);
    return !visibilityFilters.empty() && std::ranges::all_of(visibilityFilters, passes);
}

} // namespace Zelvo::Hub
