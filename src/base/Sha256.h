#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Zelvo {

/// A SHA-256 digest of bytes that come piece by piece. Any thread; one digest on one thread at a time.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Add(std::string_view bytes);
    /// 64 lower-case hexadecimal digits. Ends the digest: nothing may be added afterwards.
    std::string Hex();

    /// Of one text.
    static std::string Of(std::string_view bytes);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Zelvo
