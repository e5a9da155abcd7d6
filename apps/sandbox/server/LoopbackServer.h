#pragma once

#include "sandbox/server/Router.h"
#include "sandbox/server/TlsIdentity.h"

#include <atomic>
#include <list>
#include <thread>

namespace Zelvo::Servers {

struct ServerOptions {
    int port = 0; ///< 0 takes a free one.
    bool usesTls = false;
};

/// An HTTP server on 127.0.0.1, on threads of its own. It listens from its construction on.
class LoopbackServer : public Router {
public:
    /// Throws std::system_error when the port is taken.
    explicit LoopbackServer(ServerOptions options = {});
    LoopbackServer(const LoopbackServer&) = delete;
    ~LoopbackServer();

    /// Cuts every connection at once, and refuses new ones. The port stays reserved for Start.
    void Stop();
    /// Listens again, with the routes, faults and requests that it had.
    void Start();

    int Port() const { return _port; }
    /// "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(std::string_view path = {}) const;
    /// The self-signed certificate in PEM form; empty without TLS.
    std::string Certificate() const;

private:
    struct Client {
        explicit Client(int accepted) : socket(accepted) {}
        ~Client();

        int socket;
        std::atomic<bool> isDone = false;
        std::thread thread;
    };

    void AcceptClients();

    std::optional<TlsIdentity> _tls;
    int _reservation; ///< Bound but never listening, so that nobody is handed the port while the server is stopped.
    int _port;
    int _listener = -1;
    std::thread _acceptor;
    std::list<Client> _clients; ///< The acceptor's while it runs.
    int _connections = 0;
};

} // namespace Zelvo::Servers
