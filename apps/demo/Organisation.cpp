/*
 * Turns a fixed table of simulations into the content that a sandbox serves. Organisation starts a
 * thread for each row, where Publish writes the package to disk, draws the pictures and returns a
 * finished catalogue entry. The threads work on their own copies of the arguments, so nothing here
 * is locked. The entries are collected in the order of the table, and the hub's own comes last.
 */
#include "demo/Organisation.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "demo/SamplePackage.h"
#include "demo/pictures/Illustration.h"

#include <fmt/format.h>

#include <future>

namespace Zelvo::Demo {
namespace {

const std::string Company = "Zelvo", Group = "Trainees", HubName = "ZelvoPlatform", HubVersion = "1.0.0";
const std::vector<std::string> Headsets = {"pico", "quest"};

struct Simulation {
    // The name must be unique: the package id, the package file and the picture files are made
    // from it, and two rows with one name would have two threads write the same package.
    std::string name, displayName, description;
    Illustration illustration;
    // A row that names no platforms gets both headsets. A list in the row replaces them, so
    // CraneOperation is built for windows alone.
    std::vector<std::string> platforms = Headsets;
};

std::vector<Simulation> Simulations() {
    using namespace Props;
    return {
        {"FireSafety",
         "Fire safety",
         "A fire breaks out in the workshop. Raise the alarm, choose the right extinguisher and leave by the safe "
         "route, against the clock.",
         {0x7a2e3a, {Extinguisher, Flame, AlarmBell}}},
        {"FirstAid",
         "First aid",
         "A colleague collapses beside you. Make the area safe, call for help and keep them alive until the "
         "ambulance arrives.",
         {0x14666b, {FirstAidKit, Heartbeat, MedicineBottle}}},
        {"ForkliftDriving",
         "Forklift driving",
         "Check the truck, lift a pallet and take it through a busy warehouse without putting anyone at risk.",
         {0x3b4a7a, {Forklift, Crates, TrafficCone}}},
        {"WorkingAtHeight",
         "Working at height",
         "Inspect your harness, find a sound anchor point and climb the scaffold, secured at every step.",
         {0x1d5f94, {Scaffold, HardHat, CraneHook}}},
        {"ElectricalLockout",
         "Electrical lockout",
         "Isolate a switchboard, lock and tag it, and prove that it is dead before the maintenance begins.",
         {0x54398a, {Switchboard, Padlock, Multimeter}}},
        {"ChemicalHandling",
         "Chemical handling",
         "Read the labels, put on the right protection and contain a spill before it reaches the drain.",
         {0x26663f, {Flask, Drum, WarningSign}}},
        {"CraneOperation",
         "Crane operation",
         "Plan a lift, sling the load and follow the signaller's instructions from the cab. For desktop computers.",
         {0x70502a, {CraneHook, Crates, HardHat}},
         {"windows"}},
    };
}

std::vector<Servers::Build> BuildsOf(const std::string& name, const std::vector<std::string>& platforms,
                                     const std::string& version, const Servers::Download& package) {
    std::vector<Servers::Build> builds;
    builds.reserve(platforms.size());
    for (const std::string& platform : platforms) builds.push_back({platform, version, PackageIdOf(name), package});
    return builds;
}

std::string PackageNameOf(const std::string& name, const std::string& version) {
    // FireSafety at 1.0.0 gives FireSafety_1.0.0.apk, so another version gets a file of its own.
    return fmt::format("{}_{}.apk", name, version);
}

std::vector<Servers::Picture> PicturesOf(const Simulation& simulation) {
    std::vector<Servers::Picture> pictures;
    const auto add = [&](const std::string& key, std::string png) {
        pictures.push_back({key, {.name = fmt::format("{}_{}.png", simulation.name, key), .bytes = std::move(png)}});
    };
    const std::string cover = simulation.illustration.Cover();
    // The cover is drawn once and used under three keys, each with its own file name, such as
    // FireSafety_library.png.
    for (const char* key : {"platform", "library", "simulation1"}) add(key, cover);
    add("simulation2", simulation.illustration.CloseUp(1));
    add("simulation3", simulation.illustration.CloseUp(2));
    return pictures;
}

Servers::CatalogueEntry Publish(const Simulation& simulation, const std::string& folder, const std::string& program,
                                const std::string& version) {
    const std::string file = PackageNameOf(simulation.name, version);
    const Servers::Download package{.name = file, .path = Path::Join(folder, file)};
    // The package is written before the entry that names it is returned.
    PackageSample(package.path, program, PackageIdOf(simulation.name), version);
    return {.name = simulation.name,
            .displayName = simulation.displayName,
            .description = simulation.description,
            .company = Company,
            .builds = BuildsOf(simulation.name, simulation.platforms, version, package),
            .pictures = PicturesOf(simulation)};
}

/// The hub runs from its build folder, so its entry names a version and offers no package.
Servers::CatalogueEntry HubEntry() {
    return {.name = HubName,
            .company = Company,
            .isVisible = false,
            .builds = BuildsOf(HubName, Headsets, HubVersion, {.name = PackageNameOf(HubName, HubVersion)})};
}

} // namespace

// Goes into both the package's manifest and the catalogue's builds, so the two agree: FireSafety
// gives com.Zelvo.FireSafety.
std::string PackageIdOf(const std::string& appName) { return "com.Zelvo." + appName; }

Servers::Content Organisation(const std::string& workFolder, const std::string& sampleProgram,
                              const std::string& version) {
    // Must come before the threads start, since they write their packages into it.
    Files::CreateFolder(workFolder);
    std::vector<std::future<Servers::CatalogueEntry>> entries;
    for (const Simulation& simulation : Simulations()) {
        // std::async copies its arguments, so a thread may outlive the table, which is gone when
        // the loop ends. The explicit policy keeps the work from being put off until get().
        entries.push_back(std::async(std::launch::async, Publish, simulation, workFolder, sampleProgram, version));
    }

    Servers::Content content;
    content.accounts = {{AccountId, Email, Password, "Ana", "Romero", Group, HubVersion}};
    content.codes = {{.id = std::to_string(CodeId), .code = Code, .group = Group, .platformVersion = HubVersion}};
    // get() waits for its thread and throws again what Publish threw. The futures that are left
    // then wait for their threads as they are destroyed.
    for (auto& entry : entries) content.catalogue.push_back(entry.get());
    content.catalogue.push_back(HubEntry());
    return content;
}

} // namespace Zelvo::Demo
