/*
 * Keeps a stack of fault rules, linked through _outer, whose innermost one answers Ask.
 */
#include "base/files/FileFaults.h"

#include <mutex>
#include <utility>

namespace Zelvo {
namespace {

// Recursive, because a rule that uses files enters Ask again on the thread that holds the lock.
std::recursive_mutex mutex;
FileFaults* active = nullptr;

} // namespace

FileFaults::FileFaults(Rule rule) : _rule(std::move(rule)) {
    const std::scoped_lock lock(mutex);
    _outer = std::exchange(active, this);
}

FileFaults::~FileFaults() {
    const std::scoped_lock lock(mutex);
    // Relies on destruction in reverse order of creation.
    active = _outer;
}

int FileFaults::Ask(FileOperation operation, const std::string& path) {
    const std::scoped_lock lock(mutex);
    // The rule itself may use files, unhindered.
    FileFaults* faults = std::exchange(active, nullptr);
    const int error = faults ? faults->_rule(operation, path) : 0;
    active = faults;
    return error;
}

} // namespace Zelvo
