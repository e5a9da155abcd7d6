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
///     {"watches": ["Offline"], "blowsAt": 12, "lasts": 30, "error": "ENOSPC"}
///
/// It prints a line for each file operation on a path that holds a watched text. The one with that number, from 0,
/// fails; or the process is killed just before it, or so long after it has begun. Without a kill, so many operations
/// fail from that one on ("lasts", 1 by default, -1 for all that follow), with EIO, ENOSPC or EROFS: a disk that fills
/// up and is freed again, or one that becomes read-only.
class Fuse {
public:
    explicit Fuse(const char* plan) : _plan(Json::Parse(plan ? plan : R"({"watches": []})")) {}

private:
    int Pass(FileOperation operation, const std::string& path) {
        const auto isInPath = [&](const Json& text) { return Contains(path, text.AsText()); };
        if (std::ranges::none_of(_plan["watches"].Items(), isInPath)) return 0;

        const int number = _operations++, from = _plan["blowsAt"].AsInt();
        const int lasts = _plan.Find("lasts") ? _plan["lasts"].AsInt() : 1;
        const bool blows = number == from, fails = number >= from && from >= 0 && (lasts < 0 || number < from + lasts);
        fmt::print(stderr, "fuse {}: {} {}\n", blows ? "blows" : fails ? "fails" : "holds", EnumName(operation), path);
        if (!fails) return 0;
        if (!_plan["kills"].AsBool()) return Error();
        KillAfter(std::chrono::microseconds(_plan["afterMicroseconds"].AsInt()));
        return 0;
    }

    int Error() const {
        const std::string name = _plan.Find("error") ? _plan["error"].AsText() : "EIO";
        return name == "ENOSPC" ? ENOSPC : name == "EROFS" ? EROFS : EIO;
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
