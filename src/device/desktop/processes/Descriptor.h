#pragma once

#include <string>
#include <utility>

namespace Zelvo::Devices {

/// Owns a file descriptor; a negative one is none.
class Descriptor {
public:
    explicit Descriptor(int number) : _number(number) {}
    Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
    ~Descriptor() { Close(); }

    int Number() const { return _number; }
    bool IsOpen() const { return _number >= 0; }
    void Close();

private:
    int _number;
};

/// Waits until no other thread or process holds the folder, and holds it until the result is dropped or the process
/// dies. Creates the folder if need be.
[[nodiscard]] Descriptor LockFolder(const std::string& folder);

} // namespace Zelvo::Devices
