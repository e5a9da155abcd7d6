#pragma once

#include "device/desktop/DesktopDevice.h"
#include "hub/RegisterTypes.h"
#include "sandbox/Paths.h"
#include "sandbox/Sandbox.h"
#include "state/variables/BoolVariable.h"
#include "state/variables/StringVariable.h"
#include "support/Testing.h"

namespace Zelvo::Testing {

using namespace Hub;
using Servers::Fault;
using Servers::Response;
namespace Paths = Servers::Paths;

/// A hub beside a sandbox, whose addresses and secrets are the hub's settings: content reads `setting:servers.login`.
struct HubTest : testing::Test {
    static constexpr const char* Email = "ana@example.org";
    static constexpr const char* Password = "s3cret-word";

    /// Ana's organisation. Its catalogue has a simulation for Pico, one for Windows only, and the hub itself.
    static Servers::Content Organisation() {
        return {
            .clientCode = "ORG-77",
            .accounts = {{42, Email, Password, "Ana", "Ruiz", "Group A", "2.0"}},
            .codes = {{"7", "CODE-A", "trainee", "Group A", "2.0"}, {"8", "CODE-B", "trainer", "Group A", "2.0"}},
            .catalogue =
                {
                    {.name = "Fire", .builds = {{"pico", "1.2", "com.zelvo.fire", {"Fire.apk", "fire package"}}}},
                    {.name = "Crane", .builds = {{"windows", "3.0", "Crane", {"Crane.exe", "crane installer"}}}},
                    {.name = "ZelvoPlatform",
                     .isVisible = false,
                     .builds = {{"pico", "2.3.0", "com.zelvo.hub", {"Hub.apk", "hub package"}}}},
                },
        };
    }

    /// A path in the hub's persistent folder.
    static std::string DataPath(std::string_view name) { return Path::Join(App().PersistentDataPath(), name); }
    /// Where the hub keeps a downloaded installer: a folder of their own, which this creates.
    static std::string InstallerPath(std::string_view name) {
        Files::CreateFolder(DataPath("Installers"));
        return Path::Join(DataPath("Installers"), name);
    }
    Ref<StringVariable> TextVariable(std::string_view path) const { return app.GetAsset<StringVariable>(path); }
    Ref<BoolVariable> Flag(std::string_view path) const { return app.GetAsset<BoolVariable>(path); }

    /// What the sandbox has been asked, as "GET /path".
    std::vector<std::string> RequestLines() const {
        std::vector<std::string> lines;
        for (const Servers::Request& request : sandbox.Requests()) lines.push_back(request.method + " " + request.path);
        return lines;
    }

    TemporaryFolder serverFolder;
    Servers::Sandbox sandbox{serverFolder.Path(), Organisation()};
    TestApp app{{Hub::RegisterTypes}, [this](Settings& settings) { settings.values = sandbox.ClientSettings(); }};
};

} // namespace Zelvo::Testing
