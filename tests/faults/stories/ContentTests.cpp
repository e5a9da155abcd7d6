#include "e2e/EndToEndTest.h"

#include <filesystem>

namespace Zelvo::Testing {
namespace {

/// The hub, run from a copy of the build whose own content can be damaged: a program looks for its content beside its
/// file.
struct BrokenContent : EndToEndTest {
    BrokenContent() {
        environment.insert(environment.end(), {"ZELVO_LOG=1", "LC_ALL=C.UTF-8"}); // whose language is English
        Files::CreateFolder(Path::Join(root, "bin"));
        Files::CreateFolder(Path::Join(root, "share/zelvo"));
        std::error_code error;
        std::filesystem::create_hard_link(Built("bin/zelvo-hub"), Path::Join(root, "bin/zelvo-hub"), error);
        if (error) std::filesystem::copy_file(Built("bin/zelvo-hub"), Path::Join(root, "bin/zelvo-hub"));
        std::filesystem::copy(std::filesystem::canonical(Built("share/zelvo/hub")), Path::Join(root, "share/zelvo/hub"),
                              std::filesystem::copy_options::recursive);
        for (const char* name : {"theme", "records"}) {
            std::filesystem::create_symlink(std::filesystem::canonical(Built(Path::Join("share/zelvo", name))),
                                            Path::Join(root, "share/zelvo", name));
        }
    }

    Outcome RunHub(const std::string& tour) const {
        Files::Replace(folder / "zelvo-hub.tour", tour);
        const std::string output = folder / "output.txt";
        const int exitCode =
            Devices::ChildProcess({"sh",
                                   {"-c", R"(exec "$@" >"$0" 2>&1)", output, Path::Join(root, "bin/zelvo-hub"),
                                    "--device", device, "--settings", settingsFile, "--headset", headset},
                                   {},
                                   environment})
                .Wait();
        return {exitCode, Files::ReadText(output)};
    }

    const std::string root = folder / "program";
    const std::string english = Path::Join(root, "share/zelvo/hub/streaming/Definitions/en.json");
};

// Without a single translation the screens would wait for them for ever, and stay black. They come up showing their
// keys, and the log names the file.
TEST_F(BrokenContent, TheHubShowsTheKeysWhenItsTranslationFileIsDamagedEmptyOrMissing) {
    const std::string whole = Files::ReadText(english);
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {whole.substr(0, whole.size() / 2), english + ": invalid JSON at position"},
        {"", english + ": invalid JSON at position 1"},
        {std::nullopt, "There is no file " + english},
    };
    for (const auto& [damaged, told] : cases) {
        SCOPED_TRACE(told);
        ReplaceOrDelete(english, damaged);
        const Outcome outcome = RunHub("see Form/Email\nsee \"SignInWithEmail\"\n");
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        EXPECT_THAT(outcome.output, HasSubstr(told));
        EXPECT_THAT(outcome.output, HasSubstr("no translations are loaded: the texts show their keys"));
    }
}

} // namespace
} // namespace Zelvo::Testing
