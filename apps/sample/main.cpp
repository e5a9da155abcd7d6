#include "records/RegisterTypes.h"
#include "shell/Shell.h"

int main(int argc, char** argv) {
    using namespace Zelvo;
    return Shell::Run({.name = "zelvo-sample",
                       .title = "Zelvo sample simulation",
                       .description = "A short fire drill, and the example to start a simulation from.",
                       .identifier = "com.Zelvo.Sample",
                       .content = {"sample", "theme", "records"},
                       .firstScene = "Drill",
                       .libraries = {Records::RegisterTypes}},
                      argc, argv);
}
