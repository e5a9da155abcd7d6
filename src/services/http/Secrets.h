#pragma once

// Keeps secrets out of the log.

#include <string>

namespace Zelvo::Utils {

/// What a log line shows in place of a secret.
inline constexpr std::string_view SecretMask = "***";

/// The text with the values of its secret members masked: tokens, passwords, credentials, client codes and signatures.
/// It goes by the look of `"name": value` and `name=value`, so it also works on JSON that is broken, cut off or held
/// in a string, and on addresses. All else stays as it was written.
std::string MaskSecrets(std::string_view text);

/// What a log line shows of a body: masked, and past Limits::LoggedBodyBytes cut, with the body's length after it.
std::string ShownBody(std::string_view body);

/// The warning about a header that is set twice, without a full stop, and with secret values masked.
std::string DescribeReplacedHeader(std::string_view key, std::string_view oldValue, std::string_view newValue);

} // namespace Zelvo::Utils
