#include "base/files/Files.h"
#include "sandbox/Sandbox.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>

namespace {

using namespace Zelvo;

struct Arguments {
    std::string folder, content, settings;
    int port = 0;
};

void ServeUntilInterrupted(const Arguments& arguments) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, ending);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    auto content = arguments.content.empty() ? Servers::Content() : Servers::LoadContent(arguments.content);
    Servers::Sandbox sandbox(arguments.folder, std::move(content), {.port = arguments.port});
    sandbox.StopRecording();
    if (!arguments.settings.empty()) {
        Files::Replace(arguments.settings, sandbox.ClientSettings().Dump(JsonStyle::Indented),
                       Files::Access::OwnerOnly);
    }
    fmt::print("The sandbox listens on {}\n", sandbox.Url());
    std::fflush(stdout);

    int received = 0;
    sigwait(&endings, &received);
}

} // namespace

int main(int argc, char** argv) try {
    Arguments arguments;
    CLI::App line("Stands in, on this machine only, for the servers that the hub and the simulations talk to.");
    line.set_version_flag("--version", ZELVO_VERSION);
    line.add_option("--folder", arguments.folder, "Where to keep the uploaded blobs and the key")->required();
    line.add_option("--content", arguments.content, "A JSON file with the accounts, codes and catalogue");
    line.add_option("--write-settings", arguments.settings, "A file to write the addresses and secrets to, once ready");
    line.add_option("--port", arguments.port, "The port; a free one by default")->check(CLI::Range(0, 65535));
    CLI11_PARSE(line, argc, argv);

    ServeUntilInterrupted(arguments);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "zelvo-sandbox: {}\n", error.what());
    return 1;
}
