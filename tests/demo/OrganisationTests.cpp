#include "demo/Organisation.h"
#include "demo/SamplePackage.h"
#include "device/desktop/packages/PackageStore.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Zelvo::Demo {
namespace {

class OrganisationTest : public testing::Test {
protected:
    // Members are initialised in the order of their declaration, so the folder must come first:
    // the paths and the store are built from it.
    Testing::TemporaryFolder folder;
    const std::string program = folder.Write("build/bin/zelvo-sample", "a program");
    const std::string scene = folder.Write("build/share/zelvo/sample/scenes/Exercise.yaml", "a scene");
    Devices::PackageStore store{folder / "installed"};
};

TEST_F(OrganisationTest, EveryBuildInstallsWithItsContentAsWhatTheCatalogueSays) {
    const Servers::Content content = Organisation(folder / "packages", program, "1.2.0");

    std::set<std::string> installed;
    for (const Servers::CatalogueEntry& entry : content.catalogue) {
        if (!entry.isVisible) continue;
        for (const Servers::Build& build : entry.builds) {
            EXPECT_EQ(store.Install(build.package.path, build.bundleId, "1.2.0").version, "1.2.0");
            const auto [manifest, root] = store.Find(build.bundleId).value();
            EXPECT_EQ(manifest.version, "1.2.0");
            EXPECT_EQ(Files::ReadText(Path::Join(root, manifest.program)), "a program");
            EXPECT_TRUE(Files::Exists(root + "/share/zelvo/sample/scenes/Exercise.yaml"));
            installed.insert(build.bundleId);
        }
    }
    // A set counts an id once, so the sum holds when one entry is hidden and each other entry adds
    // one id of its own.
    EXPECT_EQ(installed.size(), content.catalogue.size() - 1);
}

TEST_F(OrganisationTest, APackageIsWrittenAgainOnlyWhenItsSourcesChange) {
    const std::string package = folder / "sample.apk";
    PackageSample(package, program, "com.example.sample", "1.0.0");
    // A second call that wrote the package would destroy this text.
    Files::Replace(package, "left alone");
    PackageSample(package, program, "com.example.sample", "1.0.0");
    EXPECT_EQ(Files::ReadText(package), "left alone");

    Files::Replace(scene, "another scene");
    // Install can succeed only if this call has put a real archive in the text's place.
    PackageSample(package, program, "com.example.sample", "1.0.0");
    EXPECT_EQ(store.Install(package, "com.example.sample", "1.0.0").version, "1.0.0");
}

} // namespace
} // namespace Zelvo::Demo
