#include "device/desktop/processes/Doorbell.h"

#include "base/files/Files.h"
#include "base/files/Path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <tuple>

namespace Zelvo::Devices {
namespace {

Descriptor OpenPipe(const std::string& path, int access) {
    return Descriptor(open(path.c_str(), access | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW));
}

Descriptor CreatePipe(const std::string& path) {
    Files::CreateFolder(Path::Parent(path));
    if (mkfifo(path.c_str(), 0600) != 0 && errno != EEXIST) throw FileError("create", path, errno);
    Descriptor pipe = OpenPipe(path, O_RDWR);
    if (!pipe.IsOpen()) throw FileError("open", path, errno);
    return pipe;
}

} // namespace

Doorbell::Doorbell(const std::string& path) : _pipe(CreatePipe(path)) {}

bool Doorbell::HasRung() {
    std::array<char, 256> rings{};
    return read(_pipe.Number(), rings.data(), rings.size()) > 0;
}

// A pipe cannot be opened for writing alone while it has no reader.
bool Doorbell::IsAnswered(const std::string& path) { return OpenPipe(path, O_WRONLY).IsOpen(); }

void Doorbell::Ring(const std::string& path) {
    // Being a reader too, the caller gets no SIGPIPE when the owner has just gone.
    std::ignore = write(OpenPipe(path, O_RDWR).Number(), "!", 1);
}

} // namespace Zelvo::Devices
