/*
 * Installs, updates and removes packages, both on a PackageStore and through the device's
 * enterprise service and system installer, and checks that a change happens whole or not at all.
 * Most packages go to one archive path, and their files hold their version as text, so what is
 * installed can be told by reading it. Trouble comes from edited archives, from hooks that fail,
 * kill or interfere at a chosen file operation, and from changes to the pointer file named
 * current. Changes asked of the device are reported during polls, which bring the result codes,
 * the focus events and the problems.
 */
#include "DeviceFixture.h"
#include "base/Sha256.h"
#include "base/files/FileFaults.h"
#include "base/text/Text.h"
#include "device/desktop/processes/Descriptor.h"
#include "faults/stories/SmallDisk.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <zip.h>

#include <atomic>
#include <csignal>
#include <future>

namespace Zelvo::Devices {
namespace {

// Keeps one archive path and the store of the fixture's own device. Each Write replaces the
// archive, while the installed version stays until the store is told to change it.
class Packages : public DeviceFixture {
protected:
    /// Every file of it holds its version, so that a mixture of two shows.
    std::string Write(const std::string& version, std::vector<PackageFile> more = {}) {
        more.push_back({"run", version});
        more.push_back({"content/scene.yaml", version});
        WritePackage(file, {"sim", version, "run"}, more);
        return file;
    }

    // Asks the store for sim and checks that both files hold the version its manifest names. It
    // gives "none" when the store finds no package.
    std::string WholeVersion() {
        const auto package = store.Find("sim");
        if (!package) return "none";
        for (const char* name : {"run", "content/scene.yaml"}) {
            EXPECT_EQ(Files::ReadBytes(Path::Join(package->folder, name)), package->manifest.version);
        }
        return package->manifest.version;
    }

    // Starts from a fresh version 2. libzip carries out the edits only in zip_close, so any buffer
    // that an edit hands over has to live until then.
    void Edit(const std::function<void(zip_t*)>& edit) {
        zip_t* archive = zip_open(Write("2").c_str(), 0, nullptr);
        edit(archive);
        ASSERT_EQ(zip_close(archive), 0);
    }

    // Changes the raw bytes of the archive and leaves its checksums as they are. Both texts must
    // be of equal length, as "sound bytes" and "wrong bytes" are, or the offsets inside the
    // archive would no longer fit.
    void Patch(std::string_view from, std::string_view to) {
        Files::Replace(file, ReplaceAll(Files::ReadBytes(file), from, to));
    }

    /// Whether a process that was to be killed at its nth file operation got through the change.
    static bool Survives(int operations, const std::function<void()>& change) {
        // The kill must take a process of its own and not the test. The child works on the same
        // files, so the parent can look at what it left.
        const pid_t child = fork();
        if (child == 0) {
            // Counts down at each operation: 0 kills at the first one and 3 at the fourth. Below
            // zero it never matches again, so a change with fewer operations runs to its end.
            const FileFaults kill([&](auto, auto&) { return operations-- == 0 ? raise(SIGKILL) : 0; });
            change();
            // Leaves without returning into the test, so that the child does not run the fixture's
            // cleanup and delete the folder its parent still uses.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // The status is 0 only after the _exit above; a death by signal gives another value.
        return status == 0;
    }

    const std::string file = folder / "sim.apk";
    PackageStore& store = device.Packages();
};

TEST_F(Packages, AnUpdateReplacesEveryFileAndAnUninstallLeavesNone) {
    folder.Write("extras/sounds/old.wav", "sound");
    store.Install(Write("1", PackageFilesOf(folder / "extras", "content")), "sim");
    EXPECT_EQ(Files::ReadBytes(store.Find("sim")->folder + "/content/sounds/old.wav"), "sound");

    store.Install(Write("2"), "sim");
    EXPECT_EQ(WholeVersion(), "2");
    // The search covers the whole root, so a copy left in the folder of the old version would show
    // as well.
    EXPECT_THAT(Files::ListRecursive(root, "old.wav"), testing::IsEmpty());

    // Read as a path this leads back to the package's own folder, but an id that is a path is
    // refused.
    EXPECT_FALSE(store.Uninstall("../Packages/sim"));
    EXPECT_TRUE(store.Uninstall("sim"));
    EXPECT_FALSE(store.Uninstall("sim"));
    EXPECT_THAT(Files::ListRecursive(root), testing::IsEmpty());
}

TEST_F(Packages, ABadArchiveIsRefusedAndNothingIsWritten) {
    const auto withManifest = [&](Manifest manifest) { WritePackage(file, manifest, {{"run", "2"}}); };
    const auto makeLink = [](zip_t* zip) {
        // The upper 16 bits of the attributes hold the Unix mode, and 0120777 is that of a
        // symbolic link.
        zip_file_set_external_attributes(zip, 2, 0, ZIP_OPSYS_UNIX, 0120777U << 16);
    };
    // Deflated, 64 MiB of zeros take some 64 KiB, as a zip bomb's do; no real package shrinks so far.
    static const std::string zeros(std::size_t{64} << 20, '\0');
    const auto addBomb = [](zip_t* zip) {
        // The last argument leaves the buffer with the caller. It is read when Edit closes the
        // archive, after this function has returned, which is why the zeros are static.
        const zip_int64_t index = zip_file_add(zip, "bomb", zip_source_buffer(zip, zeros.data(), zeros.size(), 0), 0);
        zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, 9);
    };
    // Each case leaves something at the archive's path that must be refused. Cutting at 200 bytes
    // loses the directory that a zip keeps at its end, and the changed bytes no longer match their
    // checksum.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"missing", [&] { Files::Delete(file); }},
        {"no zip", [&] { Files::Replace(file, "<html>Not found</html>"); }},
        {"cut short", [&] { Files::Replace(file, Files::ReadBytes(Write("2")).substr(0, 200)); }},
        {"changed bytes", [&] { Write("2", {{"data", "sound bytes"}}), Patch("sound bytes", "wrong bytes"); }},
        {"two manifests", [&] { Write("2", {{"manifest.copy", "{}"}}), Patch("manifest.copy", "manifest.json"); }},
        {"no manifest", [&] { Edit([](zip_t* zip) { zip_delete(zip, 0); }); }},
        {"link", [&] { Edit(makeLink); }},
        {"absolute path", [&] { Write("2", {{folder / "escaped", "x"}}); }},
        {"parent path", [&] { Write("2", {{"content/../../../../escaped", "x"}}); }},
        {"backslashes", [&] { Write("2", {{"..\\escaped", "x"}}); }},
        {"id is a path", [&] { withManifest({"../escaped", "2", "run"}); }},
        {"another id", [&] { withManifest({"hub", "2", "run"}); }},
        {"no version", [&] { withManifest({"sim", "", "run"}); }},
        {"program outside", [&] { withManifest({"sim", "2", "/bin/sh"}); }},
        {"program missing", [&] { withManifest({"sim", "2", "other"}); }},
        {"huge expansion", [&] { Edit(addBomb); }},
        {"no room to spare", [&] { Write("2"), store.limits.spareBytes = std::uint64_t{1} << 62; }},
        {"a FIFO", [&] { Files::Delete(file), mkfifo(file.c_str(), 0600); }}, // last, as nothing can replace it
    };
    store.Install(Write("1"), "sim");
    // Every refusal has to leave this list as it is, so half-unpacked folders would show too.
    const Texts before = Files::ListRecursive(root);

    for (const auto& [name, write] : cases) {
        SCOPED_TRACE(name);
        // One case raises a limit; without this reset the cases after it would be refused for that
        // reason and not for their own.
        store.limits = {};
        write();
        EXPECT_THROW(store.Install(file, "sim"), PackageError);
        EXPECT_EQ(WholeVersion(), "1");
        EXPECT_EQ(Files::ListRecursive(root), before);
        // The list above covers the device's folder. This looks beside it, where the absolute path
        // leads.
        EXPECT_FALSE(Files::Exists(folder / "escaped"));
    }
    Files::Delete(file);
    // 64 MiB from some 64 KiB is an expansion of about a thousand, which 2000 allows. The same
    // archive was refused under the default.
    store.limits = {.largestExpansion = 2000};
    Edit(addBomb);
    EXPECT_EQ(store.Install(file, "sim").version, "2") << "the limit is a setting";
}

TEST_F(Packages, EveryEntryCountsAgainstTheLimitsHoweverSmall) {
    std::vector<PackageFile> empties;
    // These entries have a path and no content, so it is their number that counts and not their
    // bytes.
    for (int i = 0; i < 20'000; ++i) empties.push_back({fmt::format("content/{}", i)});
    Write("2", empties);
    EXPECT_THROW(store.Install(file, "sim"), PackageError) << "more entries than the default allows";
    EXPECT_NO_THROW(PackageArchive(file).RequireRoomIn(root, {.largestEntryCount = 30'000})) << "it is a setting";

    // On a disk of 64 MiB that must keep 32 free, their bytes would fit, but not the room that ten thousand files
    // take. A thousand of them do fit.
    const std::unique_ptr<Testing::SmallDisk> disk = Testing::SmallDisk::At(root + "/Packages", 64 * 1024);
    if (!disk) GTEST_SKIP() << "no disk of its own here, and the shared one's free room is no fixed figure";
    // This leaves 32 MiB to fill. If each file takes a block of 4 KiB, ten thousand need about 39
    // MiB and a thousand about 4.
    store.limits.spareBytes = std::uint64_t{32} << 20;
    empties.resize(10'000);
    Write("3", empties);
    EXPECT_THROW(store.Install(file, "sim"), PackageError);
    EXPECT_EQ(WholeVersion(), "none");
    empties.resize(1'000);
    Write("3", empties);
    EXPECT_EQ(store.Install(file, "sim").version, "3");
}

TEST_F(Packages, APackageIsInstalledOnlyWhenTheBytesThatAreUnpackedHaveTheDigestGiven) {
    device.Script().isBusinessHeadset = true;
    // Installs the archive with the digest given and polls until the answer comes. An answer that
    // never comes gives -1, which is none of the codes expected here.
    const auto codeOf = [&](const std::string& sha256) {
        std::optional<int> code;
        device.GetEnterpriseService().ControlAPPManager(PackageControl::SilentInstall, file, "sim", sha256,
                                                        [&](int result) { code = result; });
        EXPECT_TRUE(Eventually([&] { return Poll(), code.has_value(); }));
        return code.value_or(-1);
    };
    // The digest is that of version 1, while the archive holds version 2 by the time it is
    // installed.
    const std::string first = Sha256::Of(Files::ReadBytes(Write("1")));
    Write("2");
    EXPECT_EQ(codeOf(first), EnterpriseService::Failure);
    EXPECT_THAT(problems, testing::ElementsAre(testing::HasSubstr("is not the file that was downloaded")));
    EXPECT_EQ(VersionOf("sim"), "none");

    // Once the digest has been taken, as the unpacking begins, another version takes the file's place, by a rename or
    // in the same file. What is installed, if anything, is the version that was checked.
    const std::string other = folder / "other.apk";
    // A rename puts another file at the path, while a reader that has the old one open goes on
    // reading the old bytes. Writing in place changes the bytes beneath such a reader, so holding
    // the file open does not help there.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"renamed over it", [&] { std::ignore = rename(other.c_str(), file.c_str()); }},
        {"written in place",
         [&] {
             const std::string bytes = Files::ReadBytes(other);
             // Opened without truncation, so the file stays the same one and is overwritten from
             // its start. The two archives are equally long, so nothing of the old one remains at
             // the end.
             const Descriptor written(open(file.c_str(), O_WRONLY | O_CLOEXEC));
             std::ignore = pwrite(written.Number(), bytes.data(), bytes.size(), 0);
         }},
    };
    // Larger than what a reader holds of a file at once, so that the files that are checked come from the disk.
    const std::vector<PackageFile> large{{"large", std::string(std::size_t{4} << 20, 'x')}};
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Version 3 passes through the common path first and is copied aside. Version 2 is written
        // last, so that it is the one lying there when its digest is taken.
        const std::string third = Files::ReadBytes(Write("3", large));
        Files::Replace(other, third);
        const std::string checked = Sha256::Of(Files::ReadBytes(Write("2", large)));
        // Atomic because the hook runs on whichever thread does the file operation, and the
        // unpacking has a worker of its own.
        std::atomic<bool> isChanged = false;
        const std::string unpacking = root + "/Packages/sim/";
        const FileFaults racing([&](FileOperation operation, const std::string& path) {
            // The exchange gives back the former value, so only the first folder made for sim sets
            // off the change. It stands last in the condition, or any other operation would use it
            // up.
            if (operation == FileOperation::CreateFolder && path.starts_with(unpacking) && !isChanged.exchange(true)) {
                change();
            }
            // Zero lets the operation go ahead as usual.
            return 0;
        });
        const int code = codeOf(checked);
        EXPECT_TRUE(isChanged);
        EXPECT_TRUE(Files::ReadBytes(file) == third) << "the file was changed";
        // Both outcomes are allowed, but each must be true: success means version 2, any other
        // code means that nothing is installed. Version 3 fits neither.
        EXPECT_EQ(WholeVersion(), code == EnterpriseService::Success ? "2" : "none");
        // The next change must start without a package, or "none" could not be told from what this
        // round left.
        store.Uninstall("sim");
        problems.clear();
    }
    EXPECT_EQ(codeOf(Sha256::Of(Files::ReadBytes(Write("2")))), EnterpriseService::Success);
    EXPECT_EQ(VersionOf("sim"), "2");
}

TEST_F(Packages, UninstallingTheRunningApplicationsOwnPackageKeepsItsData) {
    Testing::InstallScriptPackage(device, "hub", "2.3.0");
    Testing::InstallScriptPackage(device, "sim", "1");
    // The path begins with the name of the device's folder, so the record lands in the data of hub
    // beneath the root.
    const std::string waiting = folder.Write("the device/Android/data/hub/files/Production/Sessions/a.json", "record");
    const std::string saved = folder.Write("the device/Android/data/sim/files/saved", "x");
    device.Script().isBusinessHeadset = true;
    for (const char* id : {"hub", "sim"}) {
        std::optional<int> code;
        device.GetEnterpriseService().ControlAPPManager(PackageControl::SilentUninstall, id, id, {},
                                                        [&](int result) { code = result; });
        ASSERT_TRUE(Eventually([&] { return Poll(), code.has_value(); }));
        EXPECT_EQ(code, EnterpriseService::Success) << id;
    }
    EXPECT_EQ(VersionOf("hub"), "none");
    // The fixture's device was made with the id hub, so hub is its own application, while sim is
    // another one and loses its data.
    EXPECT_EQ(Files::ReadBytes(waiting), "record");
    EXPECT_FALSE(Files::Exists(saved));
}

TEST_F(Packages, APointerThatLeadsOutOfThePackageFindsOnlyWhatIsUnpackedInIt) {
    store.Install(Write("1"), "sim");
    const std::string outside = folder / "outside", pointer = root + "/Packages/sim/current";
    const std::string installed = Files::ReadBytes(pointer);
    // This is a sound package with a version of its own, so if a pointer were followed out of the
    // store, 6.6 would be read in place of 1.
    WritePackage(folder / "outside.apk", {"sim", "6.6", "run"}, {{"run", "#!/bin/sh\ntouch ran"}});
    PackageArchive(folder / "outside.apk").Unpack(outside);
    // From Packages/sim the three steps up pass Packages and the device's folder and reach the
    // temporary folder, where outside lies. The second leads there by its full path, and the third
    // stops at Packages.
    for (const std::string& leading : {std::string("../../../outside"), outside, std::string("..")}) {
        SCOPED_TRACE(leading);
        Files::Replace(pointer, leading);
        EXPECT_EQ(WholeVersion(), "1");
        // Asking for the version has already put the right name back into the pointer.
        EXPECT_EQ(Files::ReadBytes(pointer), installed);
        EXPECT_TRUE(device.GetPackageManager().LaunchIntentFor("sim"));
    }
    EXPECT_FALSE(Files::Exists(outside + "/ran"));
}

// A pointer that is damaged loses no install: the one version that is unpacked is the installed one, and the damage is
// told and kept. Where that cannot be told, the package reads as not installed, and that is told once.
TEST_F(Packages, ADamagedPointerIsMendedFromWhatIsUnpackedOrElseTold) {
    store.Install(Write("1"), "sim");
    const std::string home = root + "/Packages/sim", pointer = home + "/current";
    const std::string installed = Files::ReadBytes(pointer);
    // The pointer is cut to ten characters, filled with bytes that are no name, emptied and, for
    // "sparse", made far too large.
    for (const std::string& damaged :
         {installed.substr(0, 10), std::string("\x01\xFFnot a name"), std::string(), std::string("sparse")}) {
        SCOPED_TRACE(damaged);
        Files::Replace(pointer, damaged);
        // Grows the file to 2 GiB as a hole, which takes next to no disk but would fill the memory
        // of a reader that took it in whole.
        if (damaged == "sparse") std::filesystem::resize_file(pointer, std::uintmax_t{2} << 30);
        EXPECT_EQ(VersionOf("sim"), "1");
        EXPECT_EQ(Files::ReadBytes(pointer), installed);
        // The damage was found and mended while the version was read; the poll is what brings the
        // report of it.
        Poll();
        ASSERT_THAT(problems, testing::SizeIs(1));
        EXPECT_THAT(problems[0], testing::StartsWith(pointer + " was damaged ("));
        const auto aside = Files::List(home, "current.corrupt-*");
        ASSERT_THAT(aside, testing::SizeIs(1));
        // The file set aside has its full length, 2147483648 bytes for the sparse one, so nothing
        // of the evidence is cut off.
        EXPECT_EQ(Files::Size(aside[0]), damaged == "sparse" ? std::int64_t{2} << 30 : std::ssize(damaged));
        EXPECT_THAT(problems[0], testing::HasSubstr("set aside as " + aside[0]));
        // The next round again expects exactly one file set aside and one problem.
        Files::Delete(aside[0]);
        problems.clear();
    }

    // The copy counts as a second unpacked version. With the pointer damaged as well, nothing
    // tells which of the two is the installed one.
    std::filesystem::copy(home + "/" + installed, home + "/" + std::string(32, 'a'),
                          std::filesystem::copy_options::recursive);
    Files::Replace(pointer, "damaged");
    EXPECT_EQ(VersionOf("sim"), "none");
    // Asked a second time on purpose: the problem may still be told only once.
    EXPECT_EQ(VersionOf("sim"), "none");
    Poll();
    ASSERT_THAT(problems, testing::SizeIs(1));
    EXPECT_THAT(problems[0], testing::HasSubstr("sim reads as not installed: 2 versions of it are unpacked"));
    // Where the choice cannot be made, the pointer and both folders stay as they were found.
    EXPECT_EQ(Files::ReadBytes(pointer), "damaged");
    EXPECT_THAT(Files::ListFolders(home), testing::SizeIs(2));
}

TEST_F(Packages, WhereverTheDiskFailsTheReportedOutcomeIsTheTrueOne) {
    store.Install(Write("1"), "sim");
    // Written before any fault is set, so that the failures hit the install and not the making of
    // the archive.
    Write("2");
    int failures = 0;
    int reported = 0;
    // Each round lets the disk fail one operation later than the round before, until an install
    // succeeds. Version 1 must still be whole at the start of every round.
    for (bool isInstalled = false; !isInstalled; ++failures) {
        ASSERT_EQ(WholeVersion(), "1");
        // A copy to count down, as failures must keep its value for the next round.
        int operations = failures;
        const FileFaults fullDisk([&](auto, auto&) { return operations-- == 0 ? ENOSPC : 0; });
        try {
            isInstalled = store.Install(file, "sim").version == "2";
        } catch (const FileError&) {
            ++reported;
        }
    }
    EXPECT_GT(failures, 1);
    // The round that succeeds is counted too: if rounds 0 to 11 fail and round 12 installs,
    // failures ends at 13 and reported at 12.
    EXPECT_EQ(reported, failures - 1) << "every install that did not happen said so";
    EXPECT_EQ(WholeVersion(), "2");
}

TEST_F(Packages, AKillAtAnyPointLeavesTheOldStateOrTheNew) {
    const std::pair<std::string, std::function<void()>> changes[] = {
        {"2", [&] { store.Install(Write("2"), "sim"); }},
        {"none", [&] { store.Uninstall("sim"); }},
    };
    for (const auto& [after, change] : changes) {
        std::set<std::string> statesAfterAKill;
        // The kill moves one operation later each time, and the loop ends at the first change that
        // gets through. The 200 is only a ceiling.
        for (int operations = 0; operations < 200; ++operations) {
            // Brings back version 1 whatever the last kill left, so each kill meets the same
            // state.
            store.Install(Write("1"), "sim");
            ASSERT_EQ(Files::ListRecursive(root).size(), 4U) << "what the last kill left is swept up";
            if (Survives(operations, change)) break;
            statesAfterAKill.insert(WholeVersion());
        }
        // Both states must have been seen, which shows that kills fell before as well as after the
        // point where the change takes effect. A third state would be in the set too.
        EXPECT_EQ(statesAfterAKill, (std::set<std::string>{"1", after}));
    }
}

TEST_F(Packages, TheSystemInstallerHoldsTheFocusUntilTheChangeIsMade) {
    InstallerPlugin& plugin = device.GetInstallerPlugin();
    PackageManager& manager = device.GetPackageManager();
    // There is no archive yet and sim is not installed, so both requests are turned down at once
    // and the focus does not move.
    EXPECT_FALSE(plugin.InstallApp(file, "sim"));
    EXPECT_FALSE(plugin.UninstallApp("sim"));

    // While answers are held the installer stays open, so the state in between can be looked at:
    // no focus, and nothing to launch.
    device.Script().holdsAnswers = true;
    EXPECT_TRUE(plugin.InstallApp(Write("1"), "sim"));
    EXPECT_EQ(Poll(), Texts{"no focus"});
    EXPECT_EQ(Poll(), Texts{});
    EXPECT_FALSE(manager.LaunchIntentFor("sim"));
    device.Script().holdsAnswers = false;
    EXPECT_EQ(NextChange(), Texts{"focus"});
    EXPECT_EQ(manager.VersionName("sim"), "1");
    // No package of hub is installed here, so this is the version that the device was made with.
    EXPECT_EQ(manager.VersionName("hub"), "2.3.0");

    const std::string saved = folder.Write("the device/Android/data/sim/files/saved", "x");
    // Declining comes first, as confirming removes the package. The focus goes and returns in both
    // cases, but the data goes only when the user confirms.
    for (const bool confirms : {false, true}) {
        device.Script().confirmsInstaller = confirms;
        EXPECT_TRUE(plugin.UninstallApp("sim"));
        EXPECT_EQ(Poll(), Texts{"no focus"});
        EXPECT_EQ(NextChange(), Texts{"focus"});
        EXPECT_EQ(Files::Exists(saved), !confirms);
    }
    EXPECT_THROW(manager.VersionName("sim"), DeviceError);
}

TEST_F(Packages, OnlyABusinessHeadsetBindsAndChangesPackagesSilently) {
    EnterpriseService& service = device.GetEnterpriseService();
    const auto binds = [&] {
        std::optional<bool> answer;
        service.BindEnterpriseService([&](bool isBound) { answer = isBound; });
        // The answer must not come within the call itself; it is the next poll that brings it.
        EXPECT_FALSE(answer);
        Poll();
        return answer.value();
    };
    // Waits for a code or for any event. If the focus moved, the wait would end without a code,
    // and the -1 would fail the comparison.
    const auto codeOf = [&](PackageControl control, const std::string& target) {
        std::optional<int> code;
        service.ControlAPPManager(control, target, "sim", {}, [&](int result) { code = result; });
        EXPECT_FALSE(code);
        EXPECT_TRUE(Eventually([&] { return !Poll().empty() || code; })) << "and the focus stays";
        return code.value_or(-1);
    };
    service.InitEnterpriseService();
    EXPECT_FALSE(binds());
    // A device that is no business headset answers 2 and changes nothing, which differs from the 1
    // of a change that was tried and failed.
    EXPECT_EQ(codeOf(PackageControl::SilentInstall, Write("1")), 2);
    EXPECT_EQ(VersionOf("sim"), "none");

    device.Script().isBusinessHeadset = true;
    EXPECT_TRUE(binds());
    // The archive is still the version 1 that was written for the refused install.
    EXPECT_EQ(codeOf(PackageControl::SilentInstall, file), 0);
    EXPECT_EQ(codeOf(PackageControl::SilentInstall, folder.Write("bad.apk", "bad")), 1);
    EXPECT_THAT(device.Record().refusals, testing::ElementsAre(testing::HasSubstr("bad.apk")));
    EXPECT_THAT(problems, testing::ElementsAre(testing::HasSubstr("bad.apk"))) << "the reason is told";
    EXPECT_EQ(VersionOf("sim"), "1");
    EXPECT_EQ(codeOf(PackageControl::SilentUninstall, "sim"), 0);
    EXPECT_EQ(codeOf(PackageControl::SilentUninstall, "sim"), 1);
}

TEST_F(Packages, OnlyAPackageOfTheIdAskedForIsInstalled) {
    device.Script().isBusinessHeadset = true;
    const std::string hub = Testing::WriteScriptPackage(folder / "hub.apk", "hub", "9");
    const std::string other = Testing::WriteScriptPackage(folder / "other.apk", "other", "9");
    // A list and not a single value, so that a second answer to the one request would show.
    std::vector<int> codes;
    device.GetEnterpriseService().ControlAPPManager(PackageControl::SilentInstall, hub, "sim", {},
                                                    [&](int code) { codes.push_back(code); });
    EXPECT_FALSE(device.GetInstallerPlugin().InstallApp(other, "sim")) << "the system installer cannot take it";
    ASSERT_TRUE(Eventually([&] { return Poll(), !codes.empty(); }));

    EXPECT_EQ(codes, std::vector{EnterpriseService::Failure});
    EXPECT_THAT(problems, testing::ElementsAre(testing::HasSubstr("is 'hub', not 'sim'")));
    EXPECT_THAT(device.Record().refusals, testing::Contains(testing::HasSubstr("another id")));
    EXPECT_THAT(Files::ListRecursive(root), testing::IsEmpty()) << "nothing is installed under any id";
    // Still the version the running hub was made with, although the archive held version 9 of it.
    EXPECT_EQ(device.GetPackageManager().VersionName("hub"), "2.3.0");
    EXPECT_TRUE(device.Record().ownReplacements.empty());
}

TEST_F(Packages, TheFramesGoOnWhileAPackageUnpacks) {
    device.Script().isBusinessHeadset = true;
    // 256 MiB make the unpacking long enough to be seen going on.
    const std::string large(std::size_t{256} << 20, 'x');
    WritePackage(file, {"sim", "1", "run"}, {{"run", "#!/bin/sh"}, {"data", large}});
    std::optional<int> code;
    device.GetEnterpriseService().ControlAPPManager(PackageControl::SilentInstall, file, "sim", {},
                                                    [&](int result) { code = result; });
    {
        // While another holds the store, as a second process may, the change waits on its worker. A poll that waited
        // for it would wait until the hold is let go, after a minute, and then find it made.
        Descriptor hold = LockFolder(Path::Join(root, "Packages"));
        std::promise<void> polled;
        // Lets go of the store once the polls have returned. The limit of a minute means that a
        // poll that blocks makes the test fail and not hang.
        std::thread letGo([&hold, isPolled = polled.get_future()] {
            isPolled.wait_for(std::chrono::minutes(1));
            hold.Close();
        });
        for (int frame = 0; frame < 3; ++frame) Poll();
        polled.set_value();
        // The thread uses the hold, so it must be over before the hold goes out of scope.
        letGo.join();
    }
    EXPECT_FALSE(code);
    EXPECT_FALSE(store.Find("sim")) << "the polls that began the unpacking returned before it ended";

    // No poll drives it: it goes on by itself, on another thread, and its end waits for the next poll.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    // Looks at the store and does not poll, since a poll would deliver the answer that is checked
    // to be still outstanding below.
    while (!store.Find("sim") && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(store.Find("sim")) << "the unpacking never ended";
    // The package is there already, but its answer is not given without a poll.
    EXPECT_FALSE(code);
    EXPECT_TRUE(Eventually([&] {
        Poll();
        return code.has_value();
    }));
    EXPECT_EQ(code, EnterpriseService::Success);
    EXPECT_EQ(Files::Size(store.Find("sim")->folder + "/data"), large.size());
}

TEST_F(Packages, ReplacingTheRunningApplicationsOwnPackageEndsIt) {
    Testing::WriteScriptPackage(file, "hub", "2.4.0");
    // The hub that is replaced runs a device, and its threads, in a process of its own.
    const std::string program = REPLACED_HUB;
    // posix_spawn wants pointers to writable characters and a null at the end. The program is
    // given the device's folder and the archive that replaces it.
    std::vector<char*> arguments{const_cast<char*>(program.c_str()), const_cast<char*>(root.c_str()),
                                 const_cast<char*>(file.c_str()), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The process must have been ended by the kill; one that returned from its main by itself
    // would not count.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    // The new device is made with 2.3.0 and yet reports 2.4.0, so the installed package outweighs
    // the version it was given.
    EXPECT_EQ(DesktopDevice(root, "hub", "2.3.0").GetPackageManager().VersionName("hub"), "2.4.0")
        << "the next start is the new version";

    // From here the hub that is replaced is this test's own device, which has to live on for its
    // record and its focus to be checked.
    device.Script().endsWhenReplaced = false;
    device.GetInstallerPlugin().InstallApp(Testing::WriteScriptPackage(file, "hub", "2.5.0"), "hub");
    EXPECT_EQ(NextChange(), Texts{"no focus"});
    EXPECT_EQ(NextChange(), Texts{"focus"});
    EXPECT_THAT(device.Record().ownReplacements, testing::ElementsAre(file));
    EXPECT_EQ(VersionOf("hub"), "2.5.0");
}

} // namespace
} // namespace Zelvo::Devices
