#include "sandbox/server/LoopbackServer.h"

#include "sandbox/server/Connection.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace Zelvo::Servers {
namespace {

void SwitchOn(int socket, int level, int option) {
    const int on = 1;
    setsockopt(socket, level, option, &on, sizeof on);
}

[[noreturn]] void Refuse(int socket, int port) {
    const int error = errno;
    close(socket);
    throw std::system_error(error, std::generic_category(), fmt::format("Cannot listen on port {}", port));
}

int Bind(int port) {
    const int bound = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    SwitchOn(bound, SOL_SOCKET, SO_REUSEADDR);
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    if (bind(bound, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) Refuse(bound, port);
    return bound;
}

int PortOf(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

} // namespace

LoopbackServer::LoopbackServer(ServerOptions options)
    : _tls(options.usesTls ? std::make_optional<TlsIdentity>() : std::nullopt),
      _reservation(Bind(options.port)),
      _port(PortOf(_reservation)) {
    Start();
}

LoopbackServer::~LoopbackServer() {
    Stop();
    close(_reservation);
}

void LoopbackServer::Start() {
    if (_acceptor.joinable()) return;
    _listener = Bind(_port);
    if (listen(_listener, SOMAXCONN) != 0) Refuse(_listener, _port);
    SetClosing(false);
    _acceptor = std::thread(&LoopbackServer::AcceptClients, this);
}

void LoopbackServer::Stop() {
    if (!_acceptor.joinable()) return;
    shutdown(_listener, SHUT_RDWR);
    _acceptor.join();
    close(_listener);
    SetClosing(true);
    _clients.clear();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("{}://127.0.0.1:{}{}", _tls ? "https" : "http", _port, path);
}

std::string LoopbackServer::Certificate() const { return _tls ? _tls->Certificate() : std::string(); }

void LoopbackServer::AcceptClients() {
    while (true) {
        const int accepted = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (accepted < 0 && errno == EINVAL) return; // the listener was shut down
        _clients.remove_if([](const Client& client) { return client.isDone.load(); });
        if (accepted < 0) continue;

        SwitchOn(accepted, IPPROTO_TCP, TCP_NODELAY);
        Client& client = _clients.emplace_back(accepted);
        client.thread = std::thread([this, &client, number = ++_connections] {
            ServeConnection(client.socket, number, _tls ? &*_tls : nullptr, *this);
            client.isDone = true;
        });
    }
}

LoopbackServer::Client::~Client() {
    shutdown(socket, SHUT_RDWR);
    thread.join();
    close(socket);
}

} // namespace Zelvo::Servers
