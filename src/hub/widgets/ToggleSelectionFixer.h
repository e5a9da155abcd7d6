#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/controls/Toggle.h"
#include "hub/Namespaces.h"

namespace Zelvo::Hub {

/// Keeps an animated toggle looking like its value, also after it has been hidden or set without its event. It does
/// nothing while the animator is not running.
class ToggleSelectionFixer : public Component {
public:
    static void Describe(Type<ToggleSelectionFixer>& type);

    /// Sets the animator's flag. Which trigger it fires goes by the toggle's own value.
    void SetToggleSelectedState(bool state) { Animate(state, _toggle && _toggle->IsOn()); }
    void ForceToggleReset() { Animate(false, false); }
    void ForceToggleSelect() { Animate(true, true); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Animate(bool flag, bool looksSelected);

    // By default, those on its own object.
    Ref<Animator> _animator;
    Ref<Toggle> _toggle;
    std::string parameterName = "ToggleSelected";                               ///< The flag.
    std::string normalStateName = "Normal", selectedParameterName = "Selected"; ///< The triggers.
    std::string highlightedStateName = "Highlighted";                           ///< Not used.
};

} // namespace Zelvo::Hub
