#include "base/files/FileFaults.h"
#include "base/json/Json.h"
#include "base/text/EnumText.h"
#include "base/text/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <thread>

namespace Zelvo::Testing {
namespace {

/// Brings a mishap on the program that it is linked into, as the variable ZELVO_FUSE says:
///
///     {"watches": ["Offline"], "blowsAt": 12, "kills": true, "afterMicroseconds": 0}
///
/// It prints a line for each file operation on a path that holds a watched text. The one with that number, from 0,
/// fails; or the process is killed just before it, or so long after it has begun.
class Fuse {
public:
    explicit Fuse(const char* plan) : _plan(Json::Parse(plan ? plan : R"({"watches": []})")) {}

private:
    int Pass(FileOperation operation, const std::string& path) {
        const auto isInPath = [&](const Json& text) { return Contains(path, text.AsText()); };
        if (std::ranges::none_of(_plan["watches"].Items(), isInPath)) return 0;

        const bool blows = _operations++ == _plan["blowsAt"].AsInt();
        fmt::print(stderr, "fuse {}: {} {}\n", blows ? "blows" : "holds", EnumName(operation), path);
        if (!blows) return 0;
        if (!_plan["kills"].AsBool()) return EIO;
        KillAfter(std::chrono::microseconds(_plan["afterMicroseconds"].AsInt()));
        return 0;
    }

    static void KillAfter(std::chrono::microseconds delay) {
        if (delay.count() == 0) raise(SIGKILL);
        std::thread([delay] {
            std::this_thread::sleep_for(delay);
            raise(SIGKILL);
        }).detach();
    }

    const Json _plan;
    int _operations = 0;
    FileFaults _faults{std::bind_front(&Fuse::Pass, this)};
};

Fuse fuse(std::getenv("ZELVO_FUSE"));

} // namespace
} // namespace Zelvo::Testing
