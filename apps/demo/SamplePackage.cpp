/*
 * Packs the sample program so that it can be installed under an id and version of the caller's
 * choice. PackageSample picks one of two recipes by the program's size, completes the manifest and
 * compares a fingerprint of the sources with the one recorded beside the package. It writes the
 * package only when they differ.
 */
#include "demo/SamplePackage.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "device/desktop/packages/PackageArchive.h"

#include <fmt/format.h>

#include <filesystem>

namespace Zelvo::Demo {
namespace {

namespace Fs = std::filesystem;
using Devices::PackageFile;

// This is 67,108,864 bytes. A program of exactly that size is still copied.
constexpr std::int64_t LargestCopiedProgram = std::int64_t{64} << 20;

struct Recipe {
    Devices::Manifest manifest;
    std::vector<PackageFile> files;
};

Recipe WithCopyOf(const std::string& program) {
    const std::string name = Path::Join("bin", Path::FileName(program));
    Recipe recipe{{.program = name}, {{.name = name, .sourcePath = program}}};
    // For /build/bin/zelvo-sample this is /build. The files are read from there but keep names
    // relative to it inside the package.
    const std::string prefix = Path::Parent(Path::Parent(program));
    for (const char* content : {"sample", "theme", "records", "xr"}) {
        const std::string folder = Path::Join("share/zelvo", content);
        if (!Files::FolderExists(Path::Join(prefix, folder))) continue;
        std::ranges::move(Devices::PackageFilesOf(Path::Join(prefix, folder), folder),
                          std::back_inserter(recipe.files));
    }
    return recipe;
}

Recipe WithScriptFor(const std::string& program) {
    // exec lets the program take the place of the shell, and the quotes keep a path with spaces in
    // one piece.
    return {{.program = "start", .arguments = {program}}, {{.name = "start", .bytes = "#!/bin/sh\nexec \"$@\"\n"}}};
}

/// Changes whenever the package would.
std::string FingerprintOf(const Recipe& recipe) {
    std::string lines = recipe.manifest.ToJson();
    for (const PackageFile& file : recipe.files) {
        // A file given by its bytes has no source on disk to measure.
        if (file.sourcePath.empty()) continue;
        lines += fmt::format("\n{} {} {}", file.sourcePath, Files::Size(file.sourcePath),
                             Fs::last_write_time(file.sourcePath).time_since_epoch().count());
    }
    return lines;
}

} // namespace

void PackageSample(const std::string& packagePath, const std::string& program, const std::string& id,
                   const std::string& version) {
    // The script needs a path that holds from any working folder.
    const std::string source = Fs::absolute(program).lexically_normal();
    Recipe recipe = Files::Size(source) > LargestCopiedProgram ? WithScriptFor(source) : WithCopyOf(source);
    recipe.manifest.id = id;
    recipe.manifest.version = version;

    const std::string fingerprint = FingerprintOf(recipe), record = packagePath + ".sources";
    if (Files::Exists(packagePath) && Files::Exists(record) && Files::ReadBytes(record) == fingerprint) return;
    Devices::WritePackage(packagePath, recipe.manifest, recipe.files);
    // The record comes last: if writing the package fails, the old record stays and the next call
    // tries again.
    Files::Replace(record, fingerprint);
}

} // namespace Zelvo::Demo
