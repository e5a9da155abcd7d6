#pragma once

#include "hub/library/AppButtons.h"
#include "hub/status/AppFilters.h"

#include <deque>

namespace Zelvo::Hub {

enum class FilterOperation { AND, OR };

/// Shows those of a list's buttons whose applications pass its filters.
class AppPlatformVisibilityController : public Component {
public:
    static void Describe(Type<AppPlatformVisibilityController>& type);

    /// Takes the buttons over, in place of any earlier ones. They stay as they are until Refresh.
    void Init(AppButtonList currentAppButtons);
    void Refresh();
    void RefreshButton(Ref<AppButton> button) const;

    /// Refresh raises one of these, by whether there are any buttons at all, shown or not.
    SceneEvent<> onNotProductsAvailableEvent, onProductsAvailableEvent;

private:
    /// Listens to the status of one button.
    struct Watcher : Tracked {
        void HandleStatusChanged() const { controller->RefreshButton(button); }

        Ref<AppPlatformVisibilityController> controller;
        Ref<AppButton> button;
    };

    bool Passes(const std::string& appName) const;

    std::vector<Ref<IAppFilter>> visibilityFilters; ///< With none, every button is hidden.
    FilterOperation filterOperation = FilterOperation::AND;
    bool subscribeToAppChanges = false; ///< Judges a button again at each change of its AppContext's state.

    AppButtonList _currentAppButtons = std::make_shared<std::vector<Ref<AppButton>>>();
    std::deque<Watcher> _watchers;
};

} // namespace Zelvo::Hub
