// zelvo-fuzz --target=NAME [libFuzzer's options] [files to replay]

#include "Targets.h"
#include "base/files/Files.h"
#include "base/files/Path.h"
#include "device/desktop/DesktopDevice.h"
#include "engine/graphics/Screen.h"
#include "hub/RegisterTypes.h"
#include "support/TemporaryFolder.h"

// libFuzzer's entry point for programs that keep their own main. It takes the arguments by
// pointer, as it may change them.
extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*feed)(const std::uint8_t*, std::size_t));

namespace {

using namespace Zelvo;

constexpr std::string_view TargetOption = "--target=";

constexpr const char* Assets = R"(
pico: GadgetTag
Headset: { AssetObjectVariable: { _value: asset:pico } }
Catalogue: { AppInfoDataObject: { currentHeadset: asset:Headset } }
Words: StringDictionary
)";
constexpr const char* FirstScene = R"(
- components: [Canvas, VerticalLayout]
  children: [{ components: [Text] }, { components: [ShapingText] }]
)";

// Global because libFuzzer takes a plain function pointer, so the callback in main cannot capture
// the target.
const Fuzz::Target* chosen = nullptr;
std::optional<Testing::TemporaryFolder> folder; // libFuzzer leaves through exit, which destroys only statics

// `path` is relative to the temporary folder, which must have been emplaced before.
void Write(const std::string& path, std::string_view bytes) {
    Files::CreateFolder(Path::Parent(*folder / path));
    Files::Replace(*folder / path, bytes);
}

} // namespace

int main(int argc, char** argv) {
    for (const Fuzz::Target& target : Fuzz::Targets()) {
        // The target is recognized only as the first argument.
        if (argc > 1 && argv[1] == fmt::format("{}{}", TargetOption, target.name)) chosen = &target;
    }
    if (!chosen) {
        for (const Fuzz::Target& target : Fuzz::Targets()) fmt::print("{}\n", target.name);
        // Listing the names is a success when no argument was given, and a failure when the first
        // one names no target.
        return argc > 1;
    }

    folder.emplace();
    Write("content/assets/Assets.yaml", Assets);
    Write("content/scenes/First.yaml", FirstScene);
    Application application({.contentFolders = {*folder / "content"}, .echoLog = false},
                            std::make_shared<Devices::DesktopDevice>(*folder / "device", "fuzz"));
    Hub::RegisterTypes(application.Types());
    Screen::SetSize(160, 100);
    application.Scenes().LoadNow("First");
    // Written once the application runs, as some seeds need it: the package seed asks App() for
    // its data path.
    Write("corpus/seed", chosen->seed());

    std::string corpus = *folder / "corpus";
    std::vector<char*> arguments(argv, argv + argc);
    // Without a file or folder among the arguments, the run starts from the seed's folder.
    // Otherwise just the given ones are used. libFuzzer ignores options with two dashes, so the
    // target's option can stay in the list.
    if (std::all_of(argv + 1, argv + argc, [](const char* word) { return *word == '-'; })) {
        arguments.push_back(corpus.data());
    }
    argc = static_cast<int>(arguments.size());
    argv = arguments.data();
    return LLVMFuzzerRunDriver(&argc, &argv, [](const std::uint8_t* bytes, std::size_t size) {
        chosen->feed({bytes, bytes + size});
        return 0;
    });
}
