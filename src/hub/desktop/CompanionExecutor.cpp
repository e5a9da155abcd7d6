#include "hub/desktop/CompanionExecutor.h"

#include "base/files/Path.h"
#include "device/Device.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Database {
namespace {

std::shared_ptr<Devices::Process>& CompanionProcess() {
    struct Statics {
        std::shared_ptr<Devices::Process> _companionProcess;
    };
    return App().Shared<Statics>()._companionProcess;
}

std::string LanguageArgument() {
    const auto currentLanguage = LoadAsset<StringVariable>("CurrentLanguage");
    const std::string id = currentLanguage ? currentLanguage->Text() : "";
    return id == "es" || id == "ca" || id == "eu" || id == "es-lt" ? "es" : "en";
}

} // namespace

void CompanionExecutor::Describe(Type<CompanionExecutor>& type) {
    using Self = CompanionExecutor;
    type.Operation("LaunchZelvoCompanion", [](Self&, std::string dataPath) { LaunchZelvoCompanion(dataPath); })
        .Operation("LaunchZelvoCompanion", [](Self&) { LaunchZelvoCompanion(App().GetSettings().dataFolder); })
        .Operation("BringToFront", [](Self&, std::string title) { BringToFront(title); })
        .Operation("QuitCompanion", [](Self&) { QuitCompanion(); });
}

std::string CompanionExecutor::CompanionPath() {
    const Json* executable = App().GetSettings().Find("companion.executable");
    return Path::Join("Companion", executable ? executable->Scalar() : "ZelvoCompanion.exe");
}

void CompanionExecutor::LaunchZelvoCompanion(const std::string& dataPath) {
    std::shared_ptr<Devices::Process>& companion = CompanionProcess();
    if (companion && !companion->HasExited()) {
        BringToFront(companion->Name());
        return;
    }
    companion = nullptr;

    const Devices::ProcessStart start{.program = Path::Join(dataPath, CompanionPath()),
                                      .arguments = LanguageArgument()};
    Log::Info("Opening Companion: " + start.program);
    Devices::Processes& processes = App().GetDevice().GetProcesses();
    if (processes.FindByName(Path::Stem(start.program)).empty()) {
        companion = processes.Start(start, {});
    } else {
        Log::Info("The process is already running. Returning without starting a new one.");
    }
}

void CompanionExecutor::BringToFront(const std::string& title) {
    Devices::WindowManager& windows = App().GetDevice().GetWindowManager();
    const Devices::WindowHandle window = windows.FindWindow(title);
    if (window != Devices::WindowHandle::None) windows.SetForegroundWindow(window);
}

void CompanionExecutor::QuitCompanion() {
    const auto companion = std::exchange(CompanionProcess(), nullptr);
    if (!companion || companion->HasExited()) return;
    companion->CloseMainWindow();
    if (!companion->HasExited()) companion->Kill();
}

} // namespace Zelvo::Database
