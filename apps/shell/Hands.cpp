/*
 * Carries out clicks, typing and key presses in two ways behind one interface. One calls the
 * engine's event code directly within the process; the other runs xdotool once for each action and
 * waits until it has exited. The caller gets either as a Hands and awaits it the same way.
 */
#include "shell/Hands.h"

#include "device/desktop/processes/ChildProcess.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/UiDriver.h"

namespace Zelvo::Shell {
namespace {

class SimulatedHands final : public Hands {
    Async<> Click(Ref<SceneObject> target) override { co_return UiDriver::Click(target); }
    Async<> Fill(Ref<SceneObject> field, std::string text) override { co_return UiDriver::Fill(field, text); }
    Async<> PressEnter() override { co_return UiDriver::Press(Key::Enter); }
    void SetKey(Key letter, bool isDown) override {
        isDown ? EventSystem::Current().PressKey(letter) : EventSystem::Current().ReleaseKey(letter);
    }
};

class RealHands final : public Hands {
    Async<> Click(Ref<SceneObject> target) override {
        const glm::ivec2 at = UiDriver::Locate(target);
        return Xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y), "click", "1"});
    }

    Async<> Fill(Ref<SceneObject> field, std::string text) override {
        co_await Click(field);
        // Selects and deletes the old text first, since typing alone would add to it. The "--" in
        // the next call keeps a text such as "-5" from being read as an option.
        co_await Xdotool({"key", "ctrl+a", "BackSpace"});
        co_await Xdotool({"type", "--", text});
    }

    Async<> PressEnter() override { return Xdotool({"key", "Return"}); }

    void SetKey(Key letter, bool isDown) override {
        Devices::ChildProcess({"xdotool", {isDown ? "keydown" : "keyup", ToLower(EnumName(letter))}}).Wait();
    }

    static Async<> Xdotool(std::vector<std::string> arguments) {
        const Devices::ChildProcess tool({.program = "xdotool", .arguments = std::move(arguments)});
        co_await Until([&] { return tool.HasExited(); });
        // xdotool's exit means only that the input was sent, so one more frame passes.
        co_await NextFrame();
    }
};

} // namespace

std::unique_ptr<Hands> Hands::Simulated() { return std::make_unique<SimulatedHands>(); }
std::unique_ptr<Hands> Hands::Real() { return std::make_unique<RealHands>(); }

} // namespace Zelvo::Shell
