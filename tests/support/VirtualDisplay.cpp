/*
 * Runs a private Xvfb and drives it through xdotool, each as a child process under a small shell
 * wrapper. What a program prints comes back through one named pipe: ToPipe builds the command, and
 * Run reads until the writer closes. Capture goes another way and decodes the screen image that
 * the server keeps as a file in the temporary folder.
 */
#include "support/VirtualDisplay.h"

#include <sys/stat.h>

#include <fstream>

namespace Zelvo::Testing {

VirtualDisplay::VirtualDisplay(int width, int height) {
    if (mkfifo(_pipe.c_str(), 0600) != 0) throw std::runtime_error("No pipe can be made at " + _pipe);
    // With "-displayfd 1" the server prints the number it took to standard output, here the pipe.
    // Without "-noreset" it would reset whenever its last client left, as each xdotool call does.
    _server.emplace(
        ToPipe(R"(exec "$@")", {"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-nocursor", "-fbdir",
                                _folder.Path(), "-screen", "0", fmt::format("{}x{}x24", width, height)}));
    std::string number;
    if (std::ifstream output(_pipe); !std::getline(output, number)) throw std::runtime_error("Xvfb did not start.");
    _name = ":" + number;

    if (const char* former = std::getenv("DISPLAY")) _formerDisplay = former;
    setenv("DISPLAY", _name.c_str(), true);
    // A fresh pipe, as the server may hold on to the first.
    Files::Delete(_pipe);
    mkfifo(_pipe.c_str(), 0600);
    Press("Shift_L"); // wakes the keyboard that xdotool types on, so that it takes the layout too
    Run("setxkbmap", {"es"});
}

VirtualDisplay::~VirtualDisplay() {
    _formerDisplay ? setenv("DISPLAY", _formerDisplay->c_str(), true) : unsetenv("DISPLAY");
}

void VirtualDisplay::MoveMouse(Vector2 position) const {
    Xdotool({"mousemove", std::to_string(RoundToInt(position.x)), std::to_string(RoundToInt(position.y))});
}

void VirtualDisplay::Click(Vector2 position) const {
    MoveMouse(position);
    Xdotool({"click", "1"});
}

void VirtualDisplay::Type(const std::string& text) const { Xdotool({"type", "--", text}); }

Devices::Command VirtualDisplay::ToPipe(const std::string& script, std::vector<std::string> arguments) const {
    // After -c and the script, sh takes the next argument as $0, here the pipe, and the rest as
    // $@, so text with spaces or quotes stays whole.
    arguments.insert(arguments.begin(), {"-c", R"(exec >"$0"; )" + script, _pipe});
    return {.program = "sh", .arguments = std::move(arguments), .environment = {"LC_ALL=C.UTF-8"}};
}

std::string VirtualDisplay::Run(const std::string& program, std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), program);
    // The plus is printed only after an exit status of zero, which tells a failure from a success
    // without output.
    const Devices::ChildProcess process(ToPipe(R"("$@" && printf +)", std::move(arguments)));
    std::ifstream pipe(_pipe);
    std::string output(std::istreambuf_iterator<char>(pipe), {});
    if (!output.ends_with('+')) throw std::runtime_error(program + " failed.");
    output.pop_back();
    return output;
}

Bitmap VirtualDisplay::Capture() const {
    // The X window dump format: a header of big-endian words, a colour table, then rows of blue, green, red and a gap.
    const std::string dump = Files::ReadBytes(_folder / "Xvfb_screen0");
    const auto word = [&](int index) {
        int value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(dump.at(4 * index + i));
        return value;
    };
    const int start = word(0) + 12 * word(19), bytesPerRow = word(12);

    Bitmap bitmap{word(4), word(5)};
    bitmap.rgba.resize(std::size_t{4} * bitmap.width * bitmap.height, 255);
    for (int pixel = 0; pixel < bitmap.width * bitmap.height; ++pixel) {
        // At a width of 1280, pixel 1281 is row 1, column 1. The copy then turns blue, green, red
        // around and leaves alpha at 255.
        const char* from = &dump.at(start + pixel / bitmap.width * bytesPerRow + pixel % bitmap.width * 4);
        std::reverse_copy(from, from + 3, &bitmap.rgba[std::size_t{4} * pixel]);
    }
    return bitmap;
}

} // namespace Zelvo::Testing
