#pragma once

#include "engine/ui/events/Keys.h"

namespace Zelvo::Shell {

/// How a tour's clicks and keys reach the application. Each is over when the application has had the input.
class Hands {
public:
    /// Feeds the engine's event system, and so needs no window.
    static std::unique_ptr<Hands> Simulated();
    /// Moves the X server's own pointer and presses its keys, through xdotool. The window is at the screen's corner.
    static std::unique_ptr<Hands> Real();

    virtual ~Hands() = default;
    virtual Async<> Click(Ref<SceneObject> target) = 0;
    /// Clicks a field, and types over what it holds.
    virtual Async<> Fill(Ref<SceneObject> field, std::string text) = 0;
    virtual Async<> PressEnter() = 0;
    /// A letter's key. No frame passes meanwhile, so what the key steers does not run on.
    virtual void SetKey(Key letter, bool isDown) = 0;
};

} // namespace Zelvo::Shell
