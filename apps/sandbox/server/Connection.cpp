#include "sandbox/server/Connection.h"

#include "sandbox/server/Router.h"

#include <httplib.h>

#include <filesystem>

namespace Zelvo::Servers {
namespace {

constexpr std::size_t BlockSize = 256UL * 1024;

/// A blocking socket, plain or under TLS.
class SocketStream final : public httplib::Stream {
public:
    SocketStream(int socket, const TlsIdentity* tls) : _socket(socket) {
        if (!tls) return;
        _session.reset(SSL_new(tls->Context()));
        SSL_set_fd(_session.get(), socket);
        SSL_set_accept_state(_session.get());
    }

    void HangUp() const { shutdown(_socket, SHUT_RDWR); }

    ssize_t read(char* data, size_t size) override {
        return _session ? SSL_read(_session.get(), data, static_cast<int>(size)) : recv(_socket, data, size, 0);
    }

    ssize_t write(const char* data, size_t size) override {
        if (!_session) return send(_socket, data, size, MSG_NOSIGNAL);
        const int written = SSL_write(_session.get(), data, static_cast<int>(size));
        return written > 0 ? written : -1;
    }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return _socket; }

private:
    int _socket;
    std::unique_ptr<SSL, void (*)(SSL*)> _session{nullptr, SSL_free};
};

/// The bytes of an answer, read block by block.
struct Body {
    explicit Body(Response& response) {
        if (response.file.empty()) {
            size = response.body.size();
            source = std::make_unique<std::istringstream>(std::move(response.body));
        } else {
            size = std::filesystem::file_size(response.file);
            source = std::make_unique<std::ifstream>(response.file, std::ios::binary);
        }
        block.resize(std::min<std::uint64_t>(size, BlockSize));
    }

    bool SendUpTo(std::uint64_t end, httplib::DataSink& sink) {
        while (sent < end) {
            const auto count = std::min<std::uint64_t>(end - sent, block.size());
            if (!source->read(block.data(), static_cast<std::streamsize>(count))) return false;
            if (!sink.write(block.data(), count)) return false;
            sent += count;
        }
        return true;
    }

    std::unique_ptr<std::istream> source;
    std::string block;
    std::uint64_t size = 0, sent = 0;
};

} // namespace

/// Speaks HTTP on one socket. The library's own listening loop is left unused: it can neither be stopped while a
/// client keeps a connection open, nor hang up on purpose.
class Connection final : private httplib::Server {
public:
    Connection(int socket, int number, const TlsIdentity* tls, Router& router)
        : _stream(socket, tls), _number(number), _router(router) {
        svr_sock_ = socket; // bodies are streamed only while this is valid
        const Handler answer = [this](const httplib::Request& in, httplib::Response& out) { Answer(in, out); };
        Get("/", answer).Post("/", answer).Put("/", answer).Delete("/", answer);
    }

    void Run() {
        const auto takeHead = [this](httplib::Request& in) { TakeHead(in); };
        for (bool isOver = false; !isOver && process_request(_stream, false, isOver, takeHead);) {
        }
        _stream.HangUp();
    }

private:
    /// Keeps the head as it came, and leaves the library nothing to route, decode or compress by.
    void TakeHead(httplib::Request& in) {
        const auto mark = std::min(in.target.find('?'), in.target.size());
        _request = {.method = in.method,
                    .path = in.target.substr(0, mark),
                    .query = in.target.substr(std::min(mark + 1, in.target.size())),
                    .headers = {in.headers.begin(), in.headers.end()},
                    .connection = _number};
        in.path = "/";
        in.ranges.clear();
        in.headers.erase("Content-Type");
        in.headers.erase("Accept-Encoding");
        if (!in.has_header("Content-Length") && !in.has_header("Transfer-Encoding"))
            in.set_header("Content-Length", "0");
    }

    void Answer(const httplib::Request& in, httplib::Response& out) {
        _request.body = in.body;
        _admission = _router.Admit(_request);
        if (Suffers(Fault::Kind::Stall) && !_router.Stall(_admission)) return _stream.HangUp();
        if (Suffers(Fault::Kind::Fail)) return Fill(out, {.status = _admission.fault->status});

        Response response = _router.Serve(std::move(_request));
        if (Suffers(Fault::Kind::Drop)) return _stream.HangUp();
        if (!response.file.empty() && !std::filesystem::is_regular_file(response.file)) response = {.status = 404};
        Fill(out, std::move(response));
    }

    void Fill(httplib::Response& out, Response response) {
        out.status = response.status;
        for (const auto& [name, value] : response.headers) out.set_header(name, value);

        const auto body = std::make_shared<Body>(response);
        if (!response.statesLength) {
            out.set_chunked_content_provider(response.contentType, [this, body](size_t, httplib::DataSink& sink) {
                if (!Send(*body, sink)) return false;
                sink.done();
                return true;
            });
        } else if (body->size > 0) {
            out.set_content_provider(
                body->size, response.contentType,
                [this, body](size_t, size_t, httplib::DataSink& sink) { return Send(*body, sink); });
        }
    }

    bool Send(Body& body, httplib::DataSink& sink) {
        const bool isCut = Suffers(Fault::Kind::CutShort);
        if (isCut || Suffers(Fault::Kind::StallAfter)) {
            if (!body.SendUpTo(std::min(body.size, _admission.fault->bytes), sink)) return false;
            if (isCut || !_router.Stall(_admission)) return false;
        }
        return body.SendUpTo(body.size, sink);
    }

    bool Suffers(Fault::Kind kind) const { return _admission.fault && _admission.fault->kind == kind; }

    SocketStream _stream;
    int _number;
    Router& _router;
    Request _request;
    Router::Admission _admission;
};

void ServeConnection(int socket, int number, const TlsIdentity* tls, Router& router) {
    Connection(socket, number, tls, router).Run();
}

} // namespace Zelvo::Servers
