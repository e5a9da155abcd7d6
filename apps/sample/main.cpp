#include "records/RegisterTypes.h"
#include "sample/Marker.h"
#include "shell/Shell.h"
#include "xr/RegisterTypes.h"

int main(int argc, char** argv) {
    using namespace Zelvo;
    const auto registerOwnTypes = [](TypeRegistry& types) { types.Add<Sample::Marker>(); };
    return Shell::Run({.name = "zelvo-sample",
                       .title = "Zelvo sample simulation",
                       .description = "A short fire drill, and the example to start a simulation from.",
                       .identifier = "com.Zelvo.Sample",
                       .content = {"sample", "theme", "records", "xr"},
                       .firstScene = "Drill",
                       .libraries = {Records::RegisterTypes, Xr::RegisterTypes, registerOwnTypes}},
                      argc, argv);
}
