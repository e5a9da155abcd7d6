#include "device/desktop/packages/PackageArchive.h"
#include "faults/stories/MishapTest.h"

namespace Zelvo::Testing {
namespace {

/// Installers that the hub has downloaded, damaged where they wait to be installed: by a download that the server cut
/// short, a disk that failed, or a program that wrote over them.
struct DamagedInstallers : MishapTest {
    enum class Damage { Cut, Empty, NoZip };

    static const char* NameOf(Damage damage) {
        return damage == Damage::Cut ? "cut in half" : damage == Damage::Empty ? "empty" : "no zip";
    }

    static void Spoil(const std::string& path, Damage damage) {
        const std::string bytes = Files::ReadBytes(path);
        Files::Replace(path, damage == Damage::Cut     ? bytes.substr(0, bytes.size() / 2)
                             : damage == Damage::Empty ? std::string()
                                                       : std::string("<html>Not found</html>"));
    }

    /// The hub's own copy of the installer of that name; the one that a silent install shares is made from it.
    std::string Installer(std::string_view pattern) const {
        Texts found = OnDevice(pattern);
        std::erase_if(found, [](const std::string& path) { return !Contains(path, "/Installers/"); });
        EXPECT_THAT(found, testing::SizeIs(1)) << pattern;
        return found.empty() ? std::string() : found.front();
    }

    std::string Served(const std::string& name) const {
        return Files::ReadBytes(Path::Join(folder / "packages", name));
    }

    const std::string fireSafety = "FireSafety_1.0.0.apk";
};

// The page offered to install the same damaged file for ever. It is removed, the page offers the download again, and
// that installs.
TEST_F(DamagedInstallers, OfASimulationAreRemovedSoThatThePageOffersTheDownloadAgain) {
    const std::string uninstall = "click About/Uninstall\nclick ConfirmUninstall\nsee About/Install\n";
    const std::string tryAgain = "click About/Install\nlogged did not install, and is removed, to be downloaded again\n"
                                 "see About/Download\nclick About/Download\nsee About/Start\n";
    std::vector<std::pair<const char*, Damage>> cases = {{"picobusiness", Damage::Cut}, {"quest", Damage::Cut}};
    if (IsLongForm()) {
        for (const char* on : {"picobusiness", "quest"}) {
            for (const Damage damage : {Damage::Empty, Damage::NoZip}) cases.emplace_back(on, damage);
        }
    }
    ASSERT_TRUE(Walks(LogIn + Install));
    for (const auto& [on, damage] : cases) {
        SCOPED_TRACE(fmt::format("{} on {}", NameOf(damage), on));
        headset = on;
        // Uninstalled, the installer stays, and the page offers to install it.
        ASSERT_TRUE(Walks(LogIn + OpenDetails + uninstall));
        const std::string installer = Installer(fireSafety);
        Spoil(installer, damage);

        EXPECT_TRUE(Walks(LogIn + OpenDetails + tryAgain));
        EXPECT_EQ(Files::ReadBytes(installer), Served(fireSafety));
        EXPECT_TRUE(Files::FolderExists(Path::Join(device, "Packages", Demo::PackageIdOf("FireSafety"))));
    }
}

// The hub offered the same damaged update at every start, and failed to install it each time. It is removed, and the
// next start fetches it afresh and can install it.
TEST_F(DamagedInstallers, OfTheHubItselfAreFetchedAfresh) {
    const std::string name = "ZelvoPlatform_Release_1.1.0.apk";
    Devices::WritePackage(Path::Join(folder / "packages", name), {Demo::PackageIdOf("ZelvoPlatform"), "1.1.0", "run"},
                          {{"run", "#!/bin/sh"}});
    for (Servers::CatalogueEntry& entry : content.catalogue) {
        if (entry.name != "ZelvoPlatform") continue;
        for (Servers::Build& build : entry.builds) {
            build.version = "1.1.0";
            build.package = {.name = name, .path = Path::Join(folder / "packages", name)};
        }
    }
    sandbox.SetContent(content);
    const std::string downloaded = "logged download finished with result -> True\n";
    const std::string offer =
        "see \"It has been downloaded. To install it, Zelvo closes, and is then started again.\"\n"
        "click InstallHub\n";
    ASSERT_TRUE(Walks(LogIn + downloaded));
    const std::string installer = Installer(name);
    Spoil(installer, Damage::Cut);

    // The offer stands in front of the library.
    const auto offered = [&](const std::string& then) { return ReplaceAll(LogIn, "see Grid/Add\n", offer + then); };
    EXPECT_TRUE(Walks(offered("logged did not install, and is removed, to be downloaded again\n")));
    EXPECT_FALSE(Files::Exists(installer));
    EXPECT_TRUE(Walks(LogIn + "logged Update available for hub, proceeding with download\n" + downloaded));
    EXPECT_EQ(Files::ReadBytes(installer), Served(name));

    // It ends this hub, and the next start is the new version.
    Files::Replace(folder / "zelvo-hub.tour", offered("rest 60\n"));
    const Outcome ended = Run("zelvo-hub", {"--device", device, "--settings", settingsFile, "--headset", headset});
    EXPECT_EQ(ended.exitCode, 128 + SIGKILL) << ended.output;
    EXPECT_TRUE(Walks("see \"1.1.0\"\n" + LogIn + "logged No update available for hub\n"));
}

} // namespace
} // namespace Zelvo::Testing
