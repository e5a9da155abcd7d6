#pragma once

#include "sandbox/server/TlsIdentity.h"

namespace Zelvo::Servers {

class Router;

/// Answers the requests of one accepted socket until either side hangs up. Shutting the socket down from another
/// thread ends it. `tls` may be null.
void ServeConnection(int socket, int number, const TlsIdentity* tls, Router& router);

} // namespace Zelvo::Servers
